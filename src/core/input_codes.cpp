#include "core/input_codes.h"

int Codice_Pulsante(Qt::MouseButton pulsante)
{
    switch (pulsante) {
    case Qt::LeftButton:
        return PULSANTE_SINISTRO;
    case Qt::RightButton:
        return PULSANTE_DESTRO;
    case Qt::MiddleButton:
        return PULSANTE_CENTRALE;
    default:
        return 0;
    }
}

int Codice_Pulsanti(Qt::MouseButtons pulsanti)
{
    return (pulsanti.testFlag(Qt::LeftButton) ? PULSANTE_SINISTRO : 0)
         | (pulsanti.testFlag(Qt::RightButton) ? PULSANTE_DESTRO : 0)
         | (pulsanti.testFlag(Qt::MiddleButton) ? PULSANTE_CENTRALE : 0);
}

int Codice_Maiuscole(Qt::KeyboardModifiers modificatori)
{
    return (modificatori.testFlag(Qt::ShiftModifier) ? MAIUSC : 0)
         | (modificatori.testFlag(Qt::ControlModifier) ? CTRL : 0)
         | (modificatori.testFlag(Qt::AltModifier) ? ALT : 0);
}

int Codice_Maiuscole_Tasto(int tasto, Qt::KeyboardModifiers modificatori, bool premuto)
{
    int codice = Codice_Maiuscole(modificatori);
    int proprio = 0;
    if (tasto == Qt::Key_Shift)
        proprio = MAIUSC;
    else if (tasto == Qt::Key_Control)
        proprio = CTRL;
    else if (tasto == Qt::Key_Alt)
        proprio = ALT;
    return premuto ? (codice | proprio) : (codice & ~proprio);
}
