#include "controls/picture_button.h"

#include "core/edges.h"
#include "core/window_style.h"

#include <QPainter>

PictureButton::PictureButton(const QString& testo, QWidget* genitore) : QAbstractButton(genitore)
{
    setText(testo);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setBackColor(const QColor& colore)
{
    m_colore = colore;
    update();
}

QSize PictureButton::sizeHint() const
{
    return {75, 27};
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_colore);
    const bool giu = isDown() || isChecked();

    if (property(PROPRIETA_BORDO_PIATTO).toBool()) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        const QColor luce = palette().color(QPalette::Light);
        const QColor ombra = palette().color(QPalette::Dark);
        Disegna_Bordo_3D(p, r, giu ? Bordo_Smussato(ombra, luce) : Bordo_Smussato(luce, ombra));
    }

    const QRect contenuto = r.translated(giu ? 1 : 0, giu ? 1 : 0);
    if (!icon().isNull()) {
        const QSize lato = iconSize();
        const QRect posto(contenuto.center() - QPoint(lato.width() / 2, lato.height() / 2), lato);
        icon().paint(&p, posto);
    } else {
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
        p.setFont(font());
        p.drawText(contenuto, Qt::AlignCenter, text());
    }
}
