/*
 * Lays out rods on pages in whole millimetres. Impagina_Bastelli turns the printable area into
 * limits, decides the staircase mode once, then hands each length with a count above 0, shortest
 * first, to Stampa_Bastelli. It feeds the position each call returns into the next one, so lengths
 * follow one another on the same page, always added to the last page.
 */
#include "rodbox/print_layout.h"

#include "core/rounding.h"

#include <algorithm>

LimitiStampa Limiti_Stampa(QSizeF area_mm)
{
    // Example: an area of 190 by 277 mm gives limits 189 and 276, so a rod whose end lands exactly
    // on 189 still fits.
    return {Arrotonda(area_mm.width() - 1), Arrotonda(area_mm.height() - 1)};
}

bool Modo_Scala(const ConteggiBastelli& conteggi)
{
    // Any count other than 1, such as a 0 in an all-zero array, rules the staircase out.
    return std::all_of(conteggi.begin(), conteggi.end(), [](int c) { return c == 1; });
}

PosizioneStampa Stampa_Bastelli(PagineBastelli& pagine, PosizioneStampa posizione, int lunghezza, int conteggio,
                                bool scala, int intervallo, const LimitiStampa& limiti)
{
    // Only the first call makes a page; later lengths keep adding to the page the previous length
    // ended on.
    if (pagine.empty() && conteggio > 0)
        pagine.emplace_back();
    const int L = LATO_STAMPA_MM * lunghezza;
    int x = posizione.x;
    int y = posizione.y;
    for (int i = 0; i < conteggio; ++i) {
        // Example: a rod of length 3 (30 mm) at x 170 with a right limit of 189 would end at 200,
        // so it moves to x 1, one row of 10 mm plus the gap lower.
        if (x + L > limiti.destra) {
            x = 1;
            y += intervallo + LATO_STAMPA_MM;
        }
        // The row break comes first, so a wrapped row that falls below the bottom limit opens a
        // new page at (1, 1).
        if (y + LATO_STAMPA_MM > limiti.basso) {
            pagine.emplace_back();
            x = 1;
            y = 1;
        }
        pagine.back().push_back({lunghezza, QRect(x, y, L, LATO_STAMPA_MM)});
        x += L + intervallo;
    }
    // The staircase starts every length on a row of its own, back at the incoming left edge.
    if (scala)
        return {posizione.x, y + intervallo + LATO_STAMPA_MM};
    // Outside the staircase the next length goes on in the same row, right after the last rod.
    return {x, y};
}

PagineBastelli Impagina_Bastelli(const ConteggiBastelli& conteggi, int intervallo, QSizeF area_mm)
{
    PagineBastelli pagine;
    const LimitiStampa limiti = Limiti_Stampa(area_mm);
    const bool scala = Modo_Scala(conteggi);
    PosizioneStampa posizione;
    for (int n = 1; n <= LUNGHEZZA_MAX; ++n) {
        const int c = conteggi[n - 1];
        if (c > 0)
            posizione = Stampa_Bastelli(pagine, posizione, n, c, scala, intervallo, limiti);
    }
    return pagine;
}
