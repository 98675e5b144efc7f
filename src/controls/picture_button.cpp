/*
 * A Qt button that paints its own back colour, a bevel or flat outline, and a centred icon or else
 * centred text, and reports each mouse release over it through MouseUp with the button and
 * modifier codes.
 */
#include "controls/picture_button.h"

#include "core/edges.h"
#include "core/window_style.h"

#include "core/input_codes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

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

void PictureButton::mouseReleaseEvent(QMouseEvent* evento)
{
    // Read before the base handler, after which the button may no longer exist.
    const bool sopra = hitButton(evento->position().toPoint());
    const int pulsante = Codice_Pulsante(evento->button());
    const int maiuscole = Codice_Maiuscole(evento->modifiers());
    // The click it may end can close the window that holds the button.
    const QPointer<PictureButton> vivo(this);
    QAbstractButton::mouseReleaseEvent(evento);
    if (vivo && sopra)
        emit MouseUp(pulsante, maiuscole);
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
    // A checked two-state button is drawn pressed, like a held one.
    const bool giu = isDown() || isChecked();

    // The outline is shrunk by one pixel so its right and bottom edges fall inside the widget.
    if (property(PROPRIETA_BORDO_PIATTO).toBool()) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        const QColor luce = palette().color(QPalette::Light);
        const QColor ombra = palette().color(QPalette::Dark);
        Disegna_Bordo_3D(p, r, giu ? Bordo_Smussato(ombra, luce) : Bordo_Smussato(luce, ombra));
    }

    // While pressed, the content moves one pixel right and down, matching the sunken bevel.
    const QRect contenuto = r.translated(giu ? 1 : 0, giu ? 1 : 0);
    if (!icon().isNull()) {
        const QSize lato = iconSize();
        // A 16x16 icon on a 75x27 button: centre (37,13) minus (8,8) gives a top-left corner of
        // (29,5).
        const QRect posto(contenuto.center() - QPoint(lato.width() / 2, lato.height() / 2), lato);
        icon().paint(&p, posto);
    } else {
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Mid));
        p.setFont(font());
        p.drawText(contenuto, Qt::AlignCenter, text());
    }
}
