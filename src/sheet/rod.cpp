#include "sheet/rod.h"

#include "core/input_codes.h"
#include "core/rod_catalogue.h"

#include <QMouseEvent>
#include <QPainter>

Bastello::Bastello(QWidget* genitore, int indice) : QWidget(genitore), m_indice(indice)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    p.fillRect(rect(), m_colore);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Bastello::mousePressEvent(QMouseEvent* e)
{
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
