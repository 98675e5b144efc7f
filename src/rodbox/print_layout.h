#pragma once

#include "core/rod_catalogue.h"

#include <QRect>
#include <QSizeF>
#include <array>
#include <vector>

// On paper one square is 10 mm: a rod of length n is 10·n by 10 mm.
constexpr int LATO_STAMPA_MM = 10;

// Entry i: how many rods of length i + 1 to print.
using ConteggiBastelli = std::array<int, LUNGHEZZA_MAX>;

// Whole millimetres from the top-left corner of the page's printable area.
struct PosizioneStampa
{
    int x = 1;
    int y = 1;
    friend bool operator==(const PosizioneStampa&, const PosizioneStampa&) = default;
};

struct BastelloStampato
{
    int lunghezza = 1;
    QRect mm; // left, top, width and height in millimetres
    friend bool operator==(const BastelloStampato&, const BastelloStampato&) = default;
};

using PaginaBastelli = std::vector<BastelloStampato>;
using PagineBastelli = std::vector<PaginaBastelli>;

// The farthest a rod may reach: the printable size less 1 mm, rounded to whole millimetres.
struct LimitiStampa
{
    int destra = 0;
    int basso = 0;
};
LimitiStampa Limiti_Stampa(QSizeF area_mm);

// Staircase: exactly one rod of every length, each length on a row of its own.
bool Modo_Scala(const ConteggiBastelli& conteggi);

// Lays out `conteggio` rods of one length from `posizione`, breaking rows and pages within the
// limits, onto the last page of `pagine` (the first page is made when there is none). Returns
// where the next length begins.
PosizioneStampa Stampa_Bastelli(PagineBastelli& pagine, PosizioneStampa posizione, int lunghezza, int conteggio,
                                bool scala, int intervallo, const LimitiStampa& limiti);

// Every length with a count above 0, shortest first, from (1, 1); `intervallo` is the gap in mm
// between rods and between rows. No pages when every count is 0.
PagineBastelli Impagina_Bastelli(const ConteggiBastelli& conteggi, int intervallo, QSizeF area_mm);
