/*
 * Rod colours by length, and conversion between a label's pixel size and a rod's length and
 * orientation, in squares of LATO pixels.
 */
#include "core/rod_catalogue.h"

TabellaColori Crea_Colori_Bastelli()
{
    return {Colore_BGR(0xFFFFFF), Colore_BGR(0x0000FF), Colore_BGR(0x00FF00), Colore_BGR(0xFF00FF),
            Colore_BGR(0x00FFFF), Colore_BGR(0x008000), Colore_BGR(0x000000), Colore_BGR(0x0087C1),
            Colore_BGR(0xCC5400), Colore_BGR(0x42C7FF)};
}

QSize Dimensione_Bastello(int lunghezza, bool verticale)
{
    return verticale ? QSize(LATO, LATO * lunghezza) : QSize(LATO * lunghezza, LATO);
}

QSize Dimensione_Da_Sorgente(const QSize& sorgente)
{
    // A square counts as lying: the rod of length 1.
    return Dimensione_Bastello(Lunghezza_Bastello(sorgente.width(), sorgente.height()),
                               sorgente.height() > sorgente.width());
}

int Lunghezza_Bastello(int larghezza, int altezza)
{
    if (larghezza <= 0 || altezza <= 0)
        return 1;
    // Integer division truncates: 60 by 25 gives 2, and 25 by 25 gives 1.
    return larghezza > altezza ? larghezza / altezza : altezza / larghezza;
}
