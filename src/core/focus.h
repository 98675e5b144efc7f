#pragma once

class QWidget;

// Hands the keyboard to a control of one of the program's windows, making that window the active
// one, so the keys typed next reach it. Every place that gives the keyboard back to a window (after
// a drop, the smile, a toggle, a refused change) goes through here, so what that takes is decided
// once.
void Dai_Fuoco(QWidget* controllo);
