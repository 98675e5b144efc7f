#pragma once

#include "core/palette.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <array>

// The grid unit: one square on screen, in pixels, on the sheet and in the rod box alike; rods snap
// to it and are made of it.
constexpr int LATO = 25;
constexpr int LUNGHEZZA_MAX = 10;

// Marks a control as a rod everywhere in the program.
inline const QString TAG_BASTELLO = QStringLiteral("BASTELLO");

using TabellaColori = std::array<QColor, LUNGHEZZA_MAX>;

// Entry i is the colour of the rod of length i + 1.
TabellaColori Crea_Colori_Bastelli();

// The longer side divided by the shorter one; 1 for a square or a degenerate size.
int Lunghezza_Bastello(int larghezza, int altezza);

// A rod of that length in pixels, lying or standing.
QSize Dimensione_Bastello(int lunghezza, bool verticale);

// The rod a label of that size stands for: same orientation and length, squares of LATO pixels.
QSize Dimensione_Da_Sorgente(const QSize& sorgente);
