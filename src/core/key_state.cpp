/*
 * Two accounts kept from the application's own key events: StatoTastieraQt records which keys are
 * down, and AccordoSblocco whether the unlock chord is held. Each installs itself as an
 * application-wide event filter when constructed, so a QCoreApplication must exist by then, and
 * removes itself on destruction only while the application still exists. Both filters only watch
 * and return false, so every event still reaches its target.
 */
#include "core/key_state.h"

#include "core/input_codes.h"
#include "core/key_chords.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

StatoTastieraQt::StatoTastieraQt()
{
    QCoreApplication::instance()->installEventFilter(this);
}

StatoTastieraQt::~StatoTastieraQt()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool StatoTastieraQt::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
        m_giu.insert(static_cast<QKeyEvent*>(evento)->key());
        break;
    case QEvent::KeyRelease: {
        // A held key repeats as pairs of release and press: it stays down throughout.
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!tasto->isAutoRepeat())
            m_giu.remove(tasto->key());
        break;
    }
    case QEvent::ApplicationStateChange:
        // Any state but active, such as inactive or hidden, drops every key at once.
        if (static_cast<QApplicationStateChangeEvent*>(evento)->applicationState() != Qt::ApplicationActive)
            m_giu.clear();
        break;
    default:
        break;
    }
    return false;
}

AccordoSblocco::AccordoSblocco()
{
    QCoreApplication::instance()->installEventFilter(this);
}

AccordoSblocco::~AccordoSblocco()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool AccordoSblocco::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // The key going down counts as held: Ctrl and Shift already down with Alt going down give
        // 2 | 1 | 4 = 7, the chord. Equality demands all three, not a subset.
        if (Codice_Maiuscole_Tasto(tasto->key(), tasto->modifiers(), true) == ACCORDO_SBLOCCO)
            m_tenuto = true;
        break;
    }
    case QEvent::KeyRelease:
        m_tenuto = false;
        break;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(evento)->applicationState() != Qt::ApplicationActive)
            m_tenuto = false;
        break;
    default:
        break;
    }
    return false;
}
