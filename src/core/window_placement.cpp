/*
 * Centres windows on their screen by their frame size. PostoFinestra is a child of the window and
 * filters its Show, Move and Resize events. It sizes and centres the window again only when the
 * frame margins differ from the ones it last recorded, so a user's move or resize that leaves the
 * frame unchanged is kept.
 */
#include "core/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QMargins Cornice(const QWidget* finestra)
{
    // Each margin is the frame's edge less the client area's; all four are zero until the window
    // manager adds a frame.
    const QRect fuori = finestra->frameGeometry();
    const QRect dentro = finestra->geometry();
    return {dentro.left() - fuori.left(), dentro.top() - fuori.top(), fuori.right() - dentro.right(),
            fuori.bottom() - dentro.bottom()};
}
} // namespace

void Centra_Finestra(QWidget* finestra)
{
    QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->geometry();
    const QSize fuori = finestra->frameGeometry().size();
    // Uses the whole screen, panels included. On a 1024-wide screen, a 300-wide frame goes to left
    // (1024 - 300) / 2 = 362.
    finestra->move(area.left() + (area.width() - fuori.width()) / 2, area.top() + (area.height() - fuori.height()) / 2);
}

PostoFinestra::PostoFinestra(QWidget* finestra, std::optional<QSize> esterna)
    : QObject(finestra), m_finestra(finestra), m_esterna(esterna)
{
    applica();
    finestra->installEventFilter(this);
}

bool PostoFinestra::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_finestra) {
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (Cornice(m_finestra) != m_cornice)
                applica();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

void PostoFinestra::applica()
{
    // Recorded before the resize, so the Resize event that the resize itself causes finds equal
    // margins and does not apply again.
    m_cornice = Cornice(m_finestra);
    if (m_esterna)
        m_finestra->resize(m_esterna->shrunkBy(m_cornice));
    Centra_Finestra(m_finestra);
}
