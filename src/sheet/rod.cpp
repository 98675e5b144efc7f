/*
 * A rod control that paints a black border around its colour on whole screen pixels, and reports
 * its presses, moves, releases and a cancelled touch as signals carrying its index.
 */
#include "sheet/rod.h"

#include "core/device_pixels.h"
#include "core/input_codes.h"
#include "core/rod_catalogue.h"

#include <QMouseEvent>
#include <QPainter>

Bastello::Bastello(QWidget* genitore, int indice) : QWidget(genitore), m_indice(indice)
{
}

void Bastello::setBackColor(const QColor& colore)
{
    m_colore = colore;
    update();
}

QString Bastello::Tag() const
{
    return TAG_BASTELLO;
}

void Bastello::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QTransform schermo = p.deviceTransform();
    // The border is worked out from the control's rectangle in device pixels and the scale m11, so
    // its thickness and edges fall on whole screen pixels.
    const ContornoSchermo contorno = Contorno_Su_Schermo(schermo.mapRect(QRectF(rect())), schermo.m11());
    // From here on one unit is one pixel of the screen.
    p.setWorldTransform(schermo.inverted() * p.worldTransform());
    const int s = contorno.spessore;
    p.fillRect(contorno.esterno, Qt::black);
    // The colour fills the border's rectangle inset by its thickness on every side: 100×40 with a
    // thickness of 2 leaves 96×36.
    p.fillRect(contorno.esterno.adjusted(s, s, -s, -s), m_colore);
}

bool Bastello::event(QEvent* e)
{
    if (e->type() == QEvent::TouchCancel) {
        emit Presa_Annullata(m_indice);
        return true;
    }
    return QWidget::event(e);
}

void Bastello::mousePressEvent(QMouseEvent* e)
{
    // Set before the signal, so handlers of MouseDown already read the new value through Al_Tocco.
    m_al_tocco = e->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    emit MouseDown(m_indice, Codice_Pulsante(e->button()), Codice_Maiuscole(e->modifiers()), e->position(),
                   e->globalPosition().toPoint());
}

void Bastello::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(m_indice, Codice_Pulsanti(e->buttons()), Codice_Maiuscole(e->modifiers()), e->position(),
                   e->globalPosition().toPoint());
}

void Bastello::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(m_indice, Codice_Pulsante(e->button()), Codice_Maiuscole(e->modifiers()), e->position(),
                 e->globalPosition().toPoint());
}
