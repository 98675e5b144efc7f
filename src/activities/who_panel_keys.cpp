/*
 * Decides which keys still act while the panel asks: Esc always, F4 only with Alt, the choosing
 * keys only when the panel has the keyboard.
 */
#include "activities/who_panel_keys.h"

bool Tasto_Durante_Chi_Sei(int tasto, Qt::KeyboardModifiers modificatori, bool sul_pannello)
{
    switch (tasto) {
    case Qt::Key_Escape:
        return true;
    case Qt::Key_F4:
        // The keypad flag is masked out, so Ctrl+Alt+F4 or Shift+Alt+F4 is dropped.
        return (modificatori & ~Qt::KeypadModifier) == Qt::AltModifier;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return sul_pannello;
    default:
        return false;
    }
}
