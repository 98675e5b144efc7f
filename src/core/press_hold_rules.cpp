/*
 * Decides whether a held press may stand for the right button, from the device type and the
 * whiteboard flag, and when a moving pointer ends the hold.
 */
#include "core/press_hold_rules.h"

bool Tenuta_Attiva(QInputDevice::DeviceType dispositivo, bool lavagna)
{
    switch (dispositivo) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return true;
    default:
        return lavagna;
    }
}

bool Oltre_Tenuta(QPointF inizio, QPointF ora)
{
    const QPointF d = ora - inizio;
    // Compared squared; exactly eight pixels away still counts as held.
    return d.x() * d.x() + d.y() * d.y() > RAGGIO_TENUTA * RAGGIO_TENUTA;
}
