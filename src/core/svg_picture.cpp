/*
 * Draws SVG resources into transparent, premultiplied ARGB images at a given pixel density, and
 * packs the single- and double-density renders into one icon.
 */
#include "core/svg_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QImage Immagine_Svg(const QString& risorsa, QSize dimensione, qreal densita)
{
    QSvgRenderer disegno(risorsa);
    if (!disegno.isValid())
        return {};
    if (dimensione.isEmpty())
        dimensione = disegno.defaultSize();
    // The pixel size is the logical size times the density: 32x32 at 2.0 gives 64x64 pixels, and
    // setDevicePixelRatio below makes it draw at 32x32 again.
    QImage immagine(dimensione * densita, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    pittore.end();
    immagine.setDevicePixelRatio(densita);
    return immagine;
}

QIcon Icona_Svg(const QString& risorsa, QSize dimensione)
{
    QIcon icona;
    for (const qreal densita : {1.0, 2.0}) {
        const QImage immagine = Immagine_Svg(risorsa, dimensione, densita);
        // If either density fails, the result is a null icon rather than a partial one.
        if (immagine.isNull())
            return {};
        icona.addPixmap(QPixmap::fromImage(immagine));
    }
    return icona;
}
