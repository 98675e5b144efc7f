/*
 * Carries a finger's drag without the system drag. Avvia makes an object that owns the MIME data,
 * plus a frameless label that passes input through and shows the picture cut to the shape. The
 * object filters every application event. Mouse moves on widgets move the label, and a release on
 * a widget hides the label, ends the drag and sends enter, move and drop in turn to the widget
 * under the point. A touch cancel ends the drag without a drop. After fine(), the filter lets
 * everything through until deleteLater frees the object, whose destructor closes the label.
 */
#include "rodbox/finger_drag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

void TrascinamentoDito::Avvia(std::unique_ptr<QMimeData> dati, const QPixmap& immagine, const QRegion& sagoma,
                              QPoint presa, QPoint globale)
{
    // Owned by no one: it frees itself through fine().
    auto* trascinamento = new TrascinamentoDito(std::move(dati), presa);
    auto* finestra = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                                             | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
    finestra->setAttribute(Qt::WA_ShowWithoutActivating);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setPixmap(immagine);
    // The window is sized in device-independent pixels: a 64x40 pixmap with ratio 2 gives a 32x20
    // window.
    finestra->resize(immagine.deviceIndependentSize().toSize());
    finestra->setMask(sagoma);
    trascinamento->m_immagine = finestra;
    // Placed before it is shown, so it first appears under the finger.
    trascinamento->segui(globale);
    finestra->show();
}

TrascinamentoDito::TrascinamentoDito(std::unique_ptr<QMimeData> dati, QPoint presa)
    : m_dati(std::move(dati)), m_presa(presa)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TrascinamentoDito::~TrascinamentoDito()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_immagine)
        m_immagine->close();
}

bool TrascinamentoDito::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Between fine() and deletion, events pass untouched.
    if (m_finito)
        return false;
    switch (evento->type()) {
    case QEvent::TouchCancel:
        fine();
        return false;
    case QEvent::MouseMove:
        // The control's copy only: each mouse event also reaches its window first.
        if (oggetto->isWidgetType())
            segui(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        // The widget's move is consumed so controls under the finger do not react to it.
        return oggetto->isWidgetType();
    case QEvent::MouseButtonRelease:
        if (!oggetto->isWidgetType())
            return false;
        lascia(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        // The release is consumed, and the drop is delivered from the position it carries.
        return true;
    default:
        return false;
    }
}

void TrascinamentoDito::segui(QPoint globale)
{
    // With presa (10,5) and the finger at (300,200), the label's corner goes to (290,195).
    if (m_immagine)
        m_immagine->move(globale - m_presa);
}

void TrascinamentoDito::lascia(QPoint globale)
{
    // Out of the way first, so it is not the control found under the finger.
    if (m_immagine)
        m_immagine->hide();
    // deleteLater only frees the object later, so m_dati is still alive for the events sent below.
    fine();
    // Outside this application's widgets there is nothing to send to, and the drop is lost.
    QWidget* sotto = QApplication::widgetAt(globale);
    if (!sotto)
        return;
    const QPoint qui = sotto->mapFromGlobal(globale);
    QDragEnterEvent entra(qui, Qt::CopyAction, m_dati.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(sotto, &entra);
    // As with a system drag, a widget that refuses the enter or the move gets no drop.
    if (!entra.isAccepted())
        return;
    QDragMoveEvent muovi(qui, Qt::CopyAction, m_dati.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(sotto, &muovi);
    if (!muovi.isAccepted())
        return;
    QDropEvent caduta(QPointF(qui), Qt::CopyAction, m_dati.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(sotto, &caduta);
}

void TrascinamentoDito::fine()
{
    m_finito = true;
    deleteLater();
}
