#include "core/device_pixels.h"

QImage Immagine_Per_Schermo(QSize logica, qreal densita, QImage::Format formato)
{
    QImage immagine(logica * densita, formato);
    immagine.setDevicePixelRatio(densita);
    return immagine;
}

bool Adatta_Allo_Schermo(const QImage& immagine, QSize logica, qreal densita)
{
    return !immagine.isNull() && immagine.size() == logica * densita && immagine.devicePixelRatio() == densita;
}

QRect Pixel_Coperti(const QRectF& logico, qreal densita)
{
    const qreal d = densita;
    return QRectF(logico.x() * d, logico.y() * d, logico.width() * d, logico.height() * d).toAlignedRect();
}

QRectF In_Pixel_Programma(const QRect& pixel, qreal densita)
{
    return {pixel.x() / densita, pixel.y() / densita, pixel.width() / densita, pixel.height() / densita};
}
