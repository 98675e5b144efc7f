#pragma once

#include <QSize>
#include <QString>
#include <functional>

// How the "Chi sei?" buttons stand in the panel: as large as they can be, in as many columns as
// it takes for all of them to fit.
struct GrigliaNomi
{
    int colonne = 1;
    int righe = 1;
    QSize pulsante;
};

inline constexpr int ALTEZZA_TITOLO_NOMI = 70; // "Chi sei?" above the buttons
inline constexpr int SPAZIO_NOMI = 10;         // between buttons and around them
inline constexpr int ALTEZZA_NOME_MAX = 64;
inline constexpr int ALTEZZA_NOME_MIN = 24;
inline constexpr int LARGHEZZA_NOME_MAX = 260;

// `voci` buttons in a panel of that size: the tallest height from ALTEZZA_NOME_MAX down whose grid
// fits; below ALTEZZA_NOME_MIN the buttons shrink with the panel rather than leave it.
GrigliaNomi Griglia_Nomi(int voci, QSize pannello);

// A name as its button shows it: whole, on one line at the largest letters up to `massimo` pixels
// that fit `spazio`, or on two lines when that lets the letters be larger (broken at the blank
// that best halves it, or in its middle when it has none).
struct TestoNome
{
    QString testo; // the name, with a line break where it goes on
    int pixel = 1;
};
// The size of a text (its lines under one another) at letters of that many pixels.
using MisuraTesto = std::function<QSize(const QString& testo, int pixel)>;
TestoNome Testo_Nome(const QString& nome, QSize spazio, int massimo, const MisuraTesto& misura);
