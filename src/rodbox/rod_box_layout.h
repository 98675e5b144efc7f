#pragma once

#include <QRect>
#include <QString>
#include <vector>

// The rod box's client area with the print panel closed; the panel only widens it.
constexpr int LARGHEZZA_BOX = 282;
constexpr int ALTEZZA_BOX = 246;
constexpr int NUMERO_BASTELLI_BOX = 10;

// The task editor's toggle and its new-task button, under the print panel's toggle.
constexpr QRect POSTO_CHECK3{253, 25, 27, 27};
constexpr QRect POSTO_CHECK4{253, 50, 27, 25};

// Label1(0..9): the rods, one pixel of overlap so their borders make single lines;
// Label1(10..19): their vertical twins, sharing each rod's top-left corner.
QRect Posto_Label1(int indice);

// Label2(0..9): the numbers "1" .. "10" beside the rods, each sized to its text.
QRect Posto_Label2(int indice);
QString Testo_Label2(int indice);

// The faint grid behind the rods: columns on the rods' squares, rows on the rods' edges.
struct Griglia_Box
{
    std::vector<int> verticali;   // x of each full-height line
    std::vector<int> orizzontali; // y of each full-width line
};
Griglia_Box Linee_Griglia_Box(int larghezza_client);
