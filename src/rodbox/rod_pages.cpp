/*
 * Paints pages of rods in millimetres, and wraps a list of such pages as a page count plus a
 * function that paints any one of them.
 */
#include "rodbox/rod_pages.h"

#include <QPainter>

void Disegna_Pagina_Bastelli(QPainter& pittore, const PaginaBastelli& pagina, const TabellaColori& colori)
{
    // Cosmetic: one device dot whatever the millimetre scale.
    QPen contorno(Qt::black);
    contorno.setCosmetic(true);
    contorno.setWidth(1);
    for (const BastelloStampato& b : pagina) {
        const QRectF r(b.mm);
        // A rod of length n takes entry n - 1 of the colour table.
        pittore.fillRect(r, colori.at(b.lunghezza - 1));
        if (b.lunghezza == 1) {
            pittore.setPen(contorno);
            pittore.setBrush(Qt::NoBrush);
            pittore.drawRect(r);
        }
    }
}

PagineStampa Pagine_Bastelli(PagineBastelli pagine, const TabellaColori& colori)
{
    const int numero = static_cast<int>(pagine.size());
    // The pages are moved into the painting function and the colours copied, so it keeps working
    // after the caller's arguments are gone.
    return {numero, [pagine = std::move(pagine), colori](QPainter& pittore, int pagina) {
                Disegna_Pagina_Bastelli(pittore, pagine.at(pagina), colori);
            }};
}
