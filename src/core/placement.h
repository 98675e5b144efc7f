#pragma once

#include "core/rod_catalogue.h"

#include <QRect>
#include <vector>

// Left, top, right, bottom: the four numbers the sheet's rules compare, edges included.
struct Rettangolo
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const Rettangolo&, const Rettangolo&) = default;
};

// Nearest grid line: a remainder above half a square (12) rounds up; the remainder keeps the sign of v.
int Allinea_Coordinata(int v);

// Where a rod lying at `posto` comes to rest when it is snapped: on the grid, then pulled
// inside a container of the given inner size (the right and bottom clamps do not keep the grid).
QPoint Posizione_Allineata(const QRect& posto, const QSize& contenitore);

// The control lies wholly inside the rectangle; edges count as inside.
bool Contenuto_In(const QRect& controllo, const Rettangolo& r);
bool Punto_In(const Rettangolo& r, double x, double y);

// The rectangle moved as little as it takes to lie wholly on a surface of that size; one larger than
// the surface keeps its left or top edge at 0.
QRect Dentro(const QRect& r, QSize superficie);

// Where a picture wanted at `voluto` goes so that it covers none of `da_lasciare` (lines of text a
// child must still read): `voluto` itself when it covers none; else the place on the surface that
// covers none and lies nearest to it (its corner moved the shortest way; on a tie the higher, then
// the further left); `voluto` again when no place covers none.
QRect Posto_Libero(const QRect& voluto, QSize superficie, const std::vector<QRect>& da_lasciare);

// At the whiteboard a pen is coarser than a mouse: a press this close to a rod's edge takes it.
constexpr int MARGINE_PRESA = 6;

// Of the rectangles (in stacking order, the last on top), the one whose edge lies nearest `p`, and
// within `margine`: one that holds `p` is at distance 0; on a tie the upper one. -1 when none.
int Rettangolo_Vicino(const std::vector<QRect>& rettangoli, QPoint p, int margine);

// The bin grown by `lato` on every side that lies inside the surface (its free sides), so a
// coarse pen finds it; the sides at the surface's edge stay.
Rettangolo Cestino_Allargato(const Rettangolo& cestino, QSize superficie, int lato);
