/*
 * Paints laid-out pages onto a printer or PDF writer, with the painter scaled so that each page
 * draws in millimetres.
 */
#include "rodbox/print_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {
constexpr double MM_PER_POLLICE = 25.4;
}

void Imposta_Millimetri(QPainter& pittore, const QPaintDevice& dispositivo)
{
    // The reset keeps repeated calls from compounding; at 600 dpi the scale is 600 / 25.4, about
    // 23.6 device units per mm.
    pittore.resetTransform();
    pittore.scale(dispositivo.logicalDpiX() / MM_PER_POLLICE, dispositivo.logicalDpiY() / MM_PER_POLLICE);
}

bool Dipingi_Pagine(QPagedPaintDevice& dispositivo, const PagineStampa& pagine)
{
    // No blank sheet: a device painted on at all puts out at least one page.
    if (pagine.numero <= 0)
        return false;
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return false;
    for (int pagina = 0; pagina < pagine.numero; ++pagina) {
        // A new page comes before every page but the first; on failure the painter is ended before
        // returning.
        if (pagina > 0 && !dispositivo.newPage()) {
            pittore.end();
            return false;
        }
        // Save and restore keep one page's painter changes out of the next.
        pittore.save();
        Imposta_Millimetri(pittore, dispositivo);
        pagine.disegna(pittore, pagina);
        pittore.restore();
    }
    return pittore.end();
}
