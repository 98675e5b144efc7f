#include "core/input_codes.h"

namespace {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// X11 keymaps give the Alt key Meta_L as its shifted symbol: with Shift held, Alt goes down and
// up as Key_Meta (and MetaModifier instead of AltModifier), so a chord that takes Alt last would
// never see Alt.
constexpr int TASTO_ALT_CON_MAIUSC = Qt::Key_Meta;
#else
// Elsewhere Key_Meta is the Windows key or, on macOS, Control.
constexpr int TASTO_ALT_CON_MAIUSC = Qt::Key_Alt;
#endif
} // namespace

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
    else if (tasto == Qt::Key_Alt || tasto == TASTO_ALT_CON_MAIUSC)
        proprio = ALT;
    return premuto ? (codice | proprio) : (codice & ~proprio);
}
