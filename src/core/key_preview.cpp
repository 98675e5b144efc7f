#include "core/key_preview.h"

#include "core/input_codes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

AnteprimaTasti::AnteprimaTasti(QWidget& finestra, Gestore KeyDown, Gestore KeyUp)
    : m_finestra(finestra), m_key_down(std::move(KeyDown)), m_key_up(std::move(KeyUp))
{
    qApp->installEventFilter(this);
}

AnteprimaTasti::~AnteprimaTasti()
{
    qApp->removeEventFilter(this);
}

bool AnteprimaTasti::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return false;
    auto* bersaglio = qobject_cast<QWidget*>(oggetto);
    if (!bersaglio || bersaglio->window() != &m_finestra)
        return false;
    // Only the first delivery counts, not the copies that propagate to the parents.
    QWidget* primo = QApplication::focusWidget() ? QApplication::focusWidget() : &m_finestra;
    if (bersaglio != primo)
        return false;
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const bool premuto = evento->type() == QEvent::KeyPress;
    if (!premuto && tasto->isAutoRepeat())
        return false;
    // A key let go here that went down in another window is that window's: the Esc or Enter that
    // closed a message, say, must not act again on the window the keyboard went back to.
    if (premuto)
        m_giu.insert(tasto->key());
    else if (!m_giu.remove(tasto->key()))
        return false;
    const int maiuscole = Codice_Maiuscole_Tasto(tasto->key(), tasto->modifiers(), premuto);
    const Gestore& gestore = premuto ? m_key_down : m_key_up;
    if (gestore)
        gestore(tasto->key(), maiuscole);
    return false;
}
