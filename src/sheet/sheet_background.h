#pragma once

#include "core/placement.h"

#include <QSize>

class Foglio;
class QPainter;

// Grid lines at every multiple of LATO up to and including the surface's width and height.
void Disegna_Griglia(QPainter& superficie, const QSize& dimensione);

// Clears the sheet and draws the gradient and the grid into its persistent image.
void Disegna_Sfondo(Foglio& foglio);

// The bin's hot rectangle: two picture sizes in from the sheet's corner, out to the window's edges.
Rettangolo Rettangolo_Cestino(const QSize& foglio, const QSize& finestra);

// Draws the bin picture and its dotted corner; returns the new bin rectangle.
Rettangolo Disegna_Cestino(Foglio& foglio, const QSize& finestra);
