/*
 * Draws and drives the two arrow buttons. meta splits the widget into an upper half for +1 and a
 * lower half for -1. paintEvent fills each half and draws a triangle from whole-pixel rows. A left
 * press records the half that is down, repaints it shifted by a pixel and emits Passo once.
 */
#include "controls/spin_arrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

FrecceSpin::FrecceSpin(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("ucBar"));
    setFocusPolicy(Qt::NoFocus);
}

int FrecceSpin::larghezza_standard() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QRect FrecceSpin::meta(int direzione) const
{
    // An odd height gives the extra pixel to the lower half: 21 splits into 10 and 11.
    const int alta = height() / 2;
    return direzione > 0 ? QRect(0, 0, width(), alta) : QRect(0, alta, width(), height() - alta);
}

void FrecceSpin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& colori = palette();
    const QColor segno = isEnabled() ? colori.color(QPalette::ButtonText) : colori.color(QPalette::Mid);
    for (const int direzione : {1, -1}) {
        const QRect r = meta(direzione);
        const bool premuta = m_premuta == direzione;
        p.fillRect(r, premuta ? colori.color(QPalette::Mid) : colori.color(QPalette::Button));
        p.fillRect(r.left(), r.top(), 1, r.height(), colori.color(QPalette::Dark));
        if (direzione < 0)
            p.fillRect(r.left(), r.top(), r.width(), 1, colori.color(QPalette::Dark));

        // A triangle built of whole-pixel rows stays sharp at every size.
        const int mezza_base = std::max(1, (r.width() - 6) / 4);
        const int righe = mezza_base + 1;
        const int cx = r.left() + 1 + (r.width() - 1) / 2 + (premuta ? 1 : 0);
        // Centres the rows vertically; a pressed arrow shifts one pixel right and down.
        const int y0 = r.top() + (r.height() - righe + 1) / 2 + (premuta ? 1 : 0);
        for (int i = 0; i < righe; ++i) {
            // The up arrow widens downward from its tip, the down arrow narrows.
            const int mezza = direzione > 0 ? i : righe - 1 - i;
            p.fillRect(cx - mezza, y0 + i, 2 * mezza + 1, 1, segno);
        }
    }
}

void FrecceSpin::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Any press outside the upper half counts as the lower arrow.
    m_premuta = meta(1).contains(e->position().toPoint()) ? 1 : -1;
    update();
    emit Passo(m_premuta);
}

void FrecceSpin::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_premuta = 0;
    update();
}
