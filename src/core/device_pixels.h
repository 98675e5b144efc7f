#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

// With the interface scaled, a program pixel covers 1.25 or 1.5 pixels of the screen. Images
// kept for painting hold the screen's pixels (`densita` of them to a program pixel), so they are
// copied to the screen one to one and stay sharp.

// An image for a widget of `logica` program pixels at that density.
QImage Immagine_Per_Schermo(QSize logica, qreal densita, QImage::Format formato);
bool Adatta_Allo_Schermo(const QImage& immagine, QSize logica, qreal densita);

// The pixels of the screen (or of an image at that density) that cover `logico`, and where they
// lie in program pixels.
QRect Pixel_Coperti(const QRectF& logico, qreal densita);
QRectF In_Pixel_Programma(const QRect& pixel, qreal densita);

// One pixel of the screen in program pixels: a line that wide is one sharp pixel at any factor.
constexpr qreal Un_Pixel(qreal densita) { return 1.0 / densita; }
