#include "core/svg_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <vector>

QImage Immagine_Svg(const QString& risorsa, QSize dimensione, qreal densita)
{
    QSvgRenderer disegno(risorsa);
    if (!disegno.isValid())
        return {};
    if (dimensione.isEmpty())
        dimensione = disegno.defaultSize();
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
    // The scaled screen's own density too: the icon then has a picture of just its pixels.
    const qreal schermo = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    std::vector<qreal> densita_tutte{1.0, 2.0};
    if (schermo != 1.0 && schermo != 2.0)
        densita_tutte.push_back(schermo);
    for (const qreal densita : densita_tutte) {
        const QImage immagine = Immagine_Svg(risorsa, dimensione, densita);
        if (immagine.isNull())
            return {};
        icona.addPixmap(QPixmap::fromImage(immagine));
    }
    return icona;
}
