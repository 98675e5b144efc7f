#pragma once

#include "rodbox/rod_box_layout.h"

#include <QRect>

// The print panel's places in the rod box, in client pixels.
constexpr QRect POSTO_CHECK1{253, 1, 27, 27};
constexpr QRect POSTO_CHECK2{255, 123, 24, 24};
constexpr QRect POSTO_CHECK5{255, 153, 24, 24}; // the worksheet button, below the print button
constexpr QRect POSTO_LABEL3{185, 55, 101, 23};
constexpr QRect POSTO_INTER{237, 76, 45, 21};
constexpr int MAX_INTER = 10;
constexpr int MAX_UDBOX = 100;

// UDBox(i), the count of rods of length i + 1: 10 px right of Check1, 2 px below the top of its rod.
QRect Posto_UDBox(int indice);

// The panel widens the window by the difference of its two designed outer widths, 288 and 344 px;
// so the closed box keeps its client width and the open one shows the count boxes whole.
constexpr int LARGHEZZA_BOX_STAMPA = LARGHEZZA_BOX + (344 - 288);

// Where the widened window's outer rectangle goes: left so that its right edge stands 9 px inside
// the screen's when it would reach beyond it, else where it is. Only x changes.
QRect Posto_Box_Allargato(const QRect& esterno, const QRect& schermo);
