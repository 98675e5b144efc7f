#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

// What a press on rod `Index` of the box starts.
struct Presa_Box
{
    bool trascina = false;         // false: the press starts no drag at all
    int indice = -1;               // the Label1 element carried: the rod, or its vertical twin (+10)
    QSize dimensione;              // that element's size
    QPoint Punto_Presa;            // where the pointer lies inside the carried element
    bool sposta_puntatore = false; // the pointer first jumps sideways onto the rod's first square
};

// 12.5 px, half a square, rounded half to even.
constexpr int X_PRIMO_QUADRATO = 12;

// `pos` is the press inside the rod; `Button` a single button code (1 left, 2 right, 4 middle).
Presa_Box Decidi_Presa(int Tipo_Attivita, bool Modo_Edit, int Index, int Button, QPointF pos);
