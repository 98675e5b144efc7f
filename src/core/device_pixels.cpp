#include "core/device_pixels.h"

#include <algorithm>
#include <cmath>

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

ContornoSchermo Contorno_Su_Schermo(const QRectF& schermo, qreal densita)
{
    // Halves always up, whatever the sign: the same edge must land on the same pixel from either rod.
    const auto pixel = [](qreal v) { return static_cast<int>(std::floor(v + 0.5)); };
    // Whole pixels only, never more than the screen gives a program pixel, so the outline stays
    // inside the pixels the control covers.
    const int spessore = std::max(1, static_cast<int>(std::floor(densita)));
    const int sinistra = pixel(schermo.left());
    const int alto = pixel(schermo.top());
    const int destra = pixel(schermo.right() - densita) + spessore;
    const int basso = pixel(schermo.bottom() - densita) + spessore;
    return {QRect(QPoint(sinistra, alto), QPoint(destra - 1, basso - 1)), spessore};
}
