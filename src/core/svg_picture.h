#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// An SVG of the resources drawn at the given size (its own size when empty) and pixel density,
// on a transparent ground; a null image when it cannot be read.
QImage Immagine_Svg(const QString& risorsa, QSize dimensione = {}, qreal densita = 1.0);

// The same as a button's picture of that size, sharp on ordinary and on double-density screens;
// a null icon when it cannot be read.
QIcon Icona_Svg(const QString& risorsa, QSize dimensione);
