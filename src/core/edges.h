#pragma once

#include "core/palette.h"

#include <QColor>
#include <QRect>

class QPainter;

// A two-line 3-D edge, by the colour of each line's top and left side and of its bottom and
// right side: lit on top for a raised edge, shaded on top for a sunken one.
struct Colori_Bordo
{
    QColor esterno_alto_sinistra;
    QColor esterno_basso_destra;
    QColor interno_alto_sinistra;
    QColor interno_basso_destra;
};

// The classic sunken edge of a well or a text box.
constexpr Colori_Bordo BORDO_INCASSATO{GRIGIO, BIANCO, Colore_BGR(0x404040), Colore_BGR(0xE3E3E3)};

// The same colours on both lines: a bevel.
constexpr Colori_Bordo Bordo_Smussato(const QColor& alto_sinistra, const QColor& basso_destra)
{
    return {alto_sinistra, basso_destra, alto_sinistra, basso_destra};
}

// Draws the edge inside `r`: the outer line from r's top-left corner to one pixel short of its
// right and bottom edges, the inner line one pixel further in.
void Disegna_Bordo_3D(QPainter& p, const QRect& r, const Colori_Bordo& colori);
