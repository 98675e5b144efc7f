#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// An SVG of the resources drawn at the given size (its own size when empty) and pixel density,
// on a transparent ground; a null image when it cannot be read.
QImage Immagine_Svg(const QString& risorsa, QSize dimensione = {}, qreal densita = 1.0);
