#include "activities/tally.h"

#include "core/rod_catalogue.h"

#include <algorithm>

int Capacita_Riga(int sinistra_cestino)
{
    return std::max(1, (sinistra_cestino - 2 * LATO) / LATO + 1);
}

std::vector<QPoint> Posizioni_Punteggio(int voci, int altezza_foglio, int sinistra_cestino)
{
    std::vector<QPoint> posti;
    posti.reserve(static_cast<size_t>(std::max(voci, 0)));
    int x = LATO;
    int y = altezza_foglio - LATO - altezza_foglio % LATO;
    for (int i = 0; i < voci; ++i) {
        if (x + LATO > sinistra_cestino) {
            y -= LATO;
            x = LATO;
        }
        posti.emplace_back(x, y);
        x += LATO;
    }
    return posti;
}

bool Punteggio_Completo(int voci, int sinistra_cestino)
{
    // At least, not exactly: a bin that moved left between activities must not let it grow for ever.
    return voci >= 2 * Capacita_Riga(sinistra_cestino);
}
