/*
 * Renders an SVG into a transparent premultiplied ARGB image at a device pixel ratio.
 */
#include "help/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

QImage Immagine_Svg(const QString& risorsa, QSize dimensione, qreal densita)
{
    QSvgRenderer disegno(risorsa);
    if (!disegno.isValid())
        return {};
    if (dimensione.isEmpty())
        dimensione = disegno.defaultSize();
    // For example, a 16x16 SVG at density 2 gives 32x32 pixels, and setting the ratio lays it out
    // at 16x16.
    QImage immagine(dimensione * densita, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    pittore.end();
    immagine.setDevicePixelRatio(densita);
    return immagine;
}
