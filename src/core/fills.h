#pragma once

#include <QColor>
#include <QRect>

class QImage;

class QPainter;

// The painter's image, when pixels may be written to it directly with the same result as painting
// opaque colours: a 32-bit image, no transform, no clip, plain source-over. Its pixels are the
// screen's: devicePixelRatio() of them to a program pixel.
QImage* Immagine_Diretta(QPainter& superficie);

enum class ModoSfumatura { Orizzontale = 0, Verticale = 1 };

// Linear two-colour gradient: first row (or column) in the start colour, last in the end colour.
void Sfumatura(QPainter& superficie, const QRect& rettangolo, const QColor& inizio, const QColor& fine,
               ModoSfumatura modo);

// Fills with one of the four 8 x 8 patterns; 1 bits take the background colour, 0 bits the
// foreground; the pattern is anchored to the surface's origin. Any other kind is plain foreground.
void Pennello_Retinato(QPainter& superficie, const QRect& rettangolo, int tipo, const QColor& primo_piano,
                       const QColor& sfondo);
