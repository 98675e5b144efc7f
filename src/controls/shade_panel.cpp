/*
 * Turns the shading settings into a painted surface. Each property setter writes through the rules
 * in shade_panel_rules, emits its notify signal and calls Ridisegna, which drops the cached
 * picture and schedules a repaint. paintEvent either paints straight onto the widget or, under
 * AutoRedraw, paints once into a pixmap and blits that until Ridisegna or a resize clears it. The
 * stripe pen width is carried in m_penna from one painting to the next, so a painting whose step
 * yields no width of its own reuses the last one.
 */
#include "controls/shade_panel.h"

#include "core/input_codes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

// The back colour starts as the application palette's button colour, read once as plain RGB, so
// later palette changes do not reach it.
ShadePanel::ShadePanel(QWidget* genitore)
    : QWidget(genitore), m_back_color(Colore_RGB(QApplication::palette().color(QPalette::Button)))
{
    // Tracking lets moves with no button held reach mouseMoveEvent, so MouseMove fires on plain
    // hover too.
    setMouseTracking(true);
    // Qt may skip erasing first because dipingi fills the whole rect before drawing lines.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShadePanel::setColor1(const QColor& colore)
{
    m_impostazioni.Color1 = Colore_RGB(colore);
    emit Color1Changed();
    Ridisegna();
}

void ShadePanel::setColor2(const QColor& colore)
{
    m_impostazioni.Color2 = Colore_RGB(colore);
    emit Color2Changed();
    Ridisegna();
}

void ShadePanel::setEffect(int effetto)
{
    // The old step is kept so StepWidthChanged fires only when Scrivi_Effect moved it, as when a
    // smooth effect forces a step of 2 down to 1.
    const qint16 passo = m_impostazioni.StepWidth;
    Scrivi_Effect(m_impostazioni, effetto);
    emit EffectChanged();
    if (m_impostazioni.StepWidth != passo)
        emit StepWidthChanged();
    Ridisegna();
}

void ShadePanel::setStepWidth(qint16 passo)
{
    Scrivi_StepWidth(m_impostazioni, passo);
    emit StepWidthChanged();
    Ridisegna();
}

void ShadePanel::setBackColor(const QColor& colore)
{
    m_back_color = Colore_RGB(colore);
    emit BackColorChanged();
    Ridisegna();
}

void ShadePanel::setAutoRedraw(bool persistente)
{
    m_auto_redraw = persistente;
    emit AutoRedrawChanged();
    Ridisegna();
}

void ShadePanel::Ridisegna()
{
    // A null pixmap is what paintEvent reads as the sign to recompute under AutoRedraw.
    m_immagine = QPixmap();
    update();
}

void ShadePanel::paintEvent(QPaintEvent*)
{
    if (!m_auto_redraw) {
        QPainter pittore(this);
        dipingi(pittore);
        return;
    }
    if (m_immagine.isNull()) {
        // Sized in device pixels and tagged with the ratio: on a ratio of 2, a 100x50 panel gets a
        // 200x100 pixmap drawn at logical size.
        m_immagine = QPixmap(size() * devicePixelRatioF());
        m_immagine.setDevicePixelRatio(devicePixelRatioF());
        QPainter su_immagine(&m_immagine);
        dipingi(su_immagine);
    }
    QPainter(this).drawPixmap(0, 0, m_immagine);
}

void ShadePanel::dipingi(QPainter& pittore)
{
    const QSize interno = size();
    const DisegnoSfumatura disegno = Disegno_Sfumatura(m_impostazioni, interno, m_penna);
    // Stored so the next painting can fall back to this width when its step gives none.
    m_penna = disegno.penna;
    pittore.fillRect(rect(), m_back_color);
    QPen penna(Qt::SolidLine);
    penna.setWidth(disegno.penna);
    // Flat caps end each line exactly at the panel's edges instead of past them.
    penna.setCapStyle(Qt::FlatCap);
    for (const LineaSfumatura& linea : disegno.linee) {
        penna.setColor(linea.colore);
        pittore.setPen(penna);
        // A pen wider than one pixel lies centred on the row or column.
        if (disegno.verso == Qt::Horizontal)
            pittore.drawLine(0, linea.posizione, interno.width(), linea.posizione);
        else
            pittore.drawLine(linea.posizione, 0, linea.posizione, interno.height());
    }
}

void ShadePanel::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The step count depends on the size, so a resize must discard the cached picture.
    Ridisegna();
}

void ShadePanel::mouseMoveEvent(QMouseEvent* evento)
{
    // Moves over a child that takes no mouse of its own arrive here too; they are not the panel's.
    const QPoint punto = evento->position().toPoint();
    if (!childAt(punto))
        emit MouseMove(Codice_Pulsanti(evento->buttons()), Codice_Maiuscole(evento->modifiers()), punto.x(), punto.y());
    QWidget::mouseMoveEvent(evento);
}

void ShadePanel::changeEvent(QEvent* evento)
{
    // QWidget's enabled state has no signal of its own, so the Enabled property's notify signal is
    // raised from here.
    if (evento->type() == QEvent::EnabledChange)
        emit EnabledChanged();
    QWidget::changeEvent(evento);
}
