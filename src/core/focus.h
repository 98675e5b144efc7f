#pragma once

class QWidget;

// Hands the keyboard to a control of one of the program's windows, making that window the active
// one, so the keys typed next reach it. Every place that gives the keyboard back to a window (after
// a drop, the smile, a toggle, a refused change) goes through here, so what that takes is decided
// once.
void Dai_Fuoco(QWidget* controllo);

// A window of ours has closed over the one that opened it: that window takes the keyboard again, at
// the control that had it. Without a window manager nobody else would hand it back.
void Ridai_Fuoco(QWidget* proprietario);
