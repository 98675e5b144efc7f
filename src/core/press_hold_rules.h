#pragma once

#include <QInputDevice>
#include <QPointF>

// A press that stays within this many program pixels of where it began ...
constexpr int RAGGIO_TENUTA = 8;
// ... for this many milliseconds acts as the right button there.
constexpr int DURATA_TENUTA = 600;

// A pen or a finger has one button: for them a held press stands in for the right one. A mouse
// gets it only at the whiteboard, whose pens often present themselves as a mouse; at a PC a child
// who holds a rod still must not see it turn.
bool Tenuta_Attiva(QInputDevice::DeviceType dispositivo, bool lavagna);

// The pointer has left the hold's circle: the press is a drag.
bool Oltre_Tenuta(QPointF inizio, QPointF ora);
