/*
 * The hold ring as a widget: the constructor fixes its size and hides it, Mostra moves its centre
 * onto a point and sets the filled fraction, and paintEvent draws a faint full circle with a
 * coloured arc over it for that fraction.
 */
#include "core/hold_ring.h"

#include <QPainter>
#include <QPen>

namespace {
constexpr int SPESSORE_ANELLO = 5;
const QColor COLORE_VUOTO(0, 0, 0, 60);
const QColor COLORE_PIENO(20, 90, 200, 220);
}

AnelloTenuta::AnelloTenuta(QWidget* finestra) : QWidget(finestra)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The square holds the ring's outer edge: 2 * (22 + 5) = 54 pixels a side.
    const int lato = 2 * (RAGGIO_ANELLO + SPESSORE_ANELLO);
    resize(lato, lato);
    hide();
}

void AnelloTenuta::Mostra(QPoint centro, double parte)
{
    m_parte = qBound(0.0, parte, 1.0);
    move(centro - rect().center());
    if (isHidden()) {
        show();
        raise();
    }
    update();
}

void AnelloTenuta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cerchio = QRectF(rect()).adjusted(SPESSORE_ANELLO, SPESSORE_ANELLO, -SPESSORE_ANELLO, -SPESSORE_ANELLO);
    p.setPen(QPen(COLORE_VUOTO, SPESSORE_ANELLO));
    p.drawEllipse(cerchio);
    p.setPen(QPen(COLORE_PIENO, SPESSORE_ANELLO, Qt::SolidLine, Qt::FlatCap));
    // Clockwise from the top, as a clock's hand.
    p.drawArc(cerchio, 90 * 16, -static_cast<int>(m_parte * 360 * 16));
}
