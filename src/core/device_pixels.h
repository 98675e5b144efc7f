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

// A rod's black outline on the screen, on whole screen pixels: `esterno` holds the outline and the
// colour inside it, `spessore` is the outline's width on every side. Each edge goes on the screen
// pixels where the program pixel line it stands for begins, by one rounding for every rod, so two
// rods that share an edge line draw it on the same pixels and no side is wider than another.
struct ContornoSchermo
{
    QRect esterno;
    int spessore = 1;
};
// `schermo`: the control's rectangle in screen pixels, where its edges fall between them.
ContornoSchermo Contorno_Su_Schermo(const QRectF& schermo, qreal densita);
