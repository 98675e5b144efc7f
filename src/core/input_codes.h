#pragma once

#include <Qt>

// Button codes (1 left, 2 right, 4 middle) and shift states (1 Shift, 2 Ctrl, 4 Alt, added),
// the numbers every mouse and key rule of the program compares.
constexpr int PULSANTE_SINISTRO = 1;
constexpr int PULSANTE_DESTRO = 2;
constexpr int PULSANTE_CENTRALE = 4;
constexpr int MAIUSC = 1;
constexpr int CTRL = 2;
constexpr int ALT = 4;

int Codice_Pulsante(Qt::MouseButton pulsante);
int Codice_Pulsanti(Qt::MouseButtons pulsanti);
int Codice_Maiuscole(Qt::KeyboardModifiers modificatori);
// The modifiers held while a key goes down or up: a modifier key counts while it is down.
int Codice_Maiuscole_Tasto(int tasto, Qt::KeyboardModifiers modificatori, bool premuto);
