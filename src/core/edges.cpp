#include "core/edges.h"

#include <QPainter>

void Disegna_Bordo_3D(QPainter& p, const QRect& r, const Colori_Bordo& colori)
{
    const auto linea = [&p](const QRect& b, const QColor& alto_sinistra, const QColor& basso_destra) {
        p.setPen(alto_sinistra);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(basso_destra);
        // Bottom and right are drawn last, so the bottom-left and top-right corner pixels take the
        // shaded colour.
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    linea(r.adjusted(0, 0, -1, -1), colori.esterno_alto_sinistra, colori.esterno_basso_destra);
    linea(r.adjusted(1, 1, -2, -2), colori.interno_alto_sinistra, colori.interno_basso_destra);
}
