#pragma once

#include <QKeyEvent>

// Whether a key press types its text rather than giving a command. Ctrl with a letter is a
// shortcut whatever text the platform puts in the event (a control character or the letter
// itself); Ctrl together with Alt is AltGr on some keyboards, which types.
inline bool Tasto_Scrive(const QKeyEvent* e)
{
    const QString testo = e->text();
    if (testo.isEmpty() || !testo.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers m = e->modifiers();
    return !(m.testFlag(Qt::ControlModifier) && !m.testFlag(Qt::AltModifier)) && !m.testFlag(Qt::MetaModifier);
}
