/*
 * An application-wide event filter watches window state changes. When a top-level window becomes
 * minimised, it queues one Ripristina call, and m_in_attesa makes it drop further reports until
 * that call runs. Ripristina clears the flag, maximises and raises the main window if it is
 * visible, un-minimises and raises every other visible top-level window, and gives the keyboard
 * back to the main window.
 */
#include "core/window_guard.h"

#include "core/focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

GuardiaFinestre::GuardiaFinestre(QWidget& principale) : m_principale(principale)
{
    // Installed on the application, so it sees the events of every object; the destructor removes
    // it.
    qApp->installEventFilter(this);
}

GuardiaFinestre::~GuardiaFinestre()
{
    qApp->removeEventFilter(this);
}

bool GuardiaFinestre::eventFilter(QObject* oggetto, QEvent* evento)
{
    // While a restore is queued, further reports are ignored, so one minimise that takes many
    // windows along queues only one restore.
    if (evento->type() != QEvent::WindowStateChange || m_in_attesa)
        return false;
    const auto* finestra = qobject_cast<QWidget*>(oggetto);
    if (finestra && finestra->isWindow() && finestra->isMinimized()) {
        // Queued: the window system is still reporting the change, and every window it took
        // along is minimised by the time this runs.
        m_in_attesa = true;
        QMetaObject::invokeMethod(this, &GuardiaFinestre::Ripristina, Qt::QueuedConnection);
    }
    return false;
}

void GuardiaFinestre::Ripristina()
{
    // Cleared first, so a window minimised again after this point queues a fresh restore.
    m_in_attesa = false;
    if (m_principale.isVisible()) {
        m_principale.setWindowState((m_principale.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        m_principale.show();
        m_principale.raise();
    }
    // The other windows are raised after the main one, so they stay in front of it.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra == &m_principale || !finestra->isVisible())
            continue;
        if (finestra->isMinimized()) {
            finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
            finestra->show();
        }
        finestra->raise();
    }
    if (m_principale.isVisible())
        Ridai_Fuoco(&m_principale);
}
