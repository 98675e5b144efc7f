/*
 * A movable, resizable strip framed around a one-line text area. The area's geometry comes from
 * Area_Testo and the frame from Bordo_Maniglia, while the strip handles the mouse itself. A left
 * press records a PresaLinea with the start geometry, the pointer in parent coordinates and
 * whether the resize zone or the body was grabbed. Moves past that point start a drag that resets
 * the geometry through Rettangolo_Trascinato, and fine_presa ends it. The area's MouseMove and
 * KeyUp are forwarded as the strip's own.
 */
#include "controls/text_line.h"

#include "controls/text_line_area.h"
#include "core/input_codes.h"

#include <QMouseEvent>
#include <QPainter>

Info::Info(QWidget* genitore) : QWidget(genitore)
{
    m_text1 = new AreaTesto(this);
    // Clicks on the strip hand focus to the text area.
    setFocusProxy(m_text1);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setMinimumWidth(LARGHEZZA_MINIMA_LINEA);
    setCursor(Qt::SizeAllCursor);
    connect(m_text1, &AreaTesto::MouseMove, this, &Info::MouseMove);
    connect(m_text1, &AreaTesto::KeyUp, this, &Info::KeyUp);
    Aggiorna();
}

QString Info::Text() const
{
    return m_text1->toPlainText();
}

void Info::setText(const QString& testo)
{
    m_text1->setPlainText(Testo_Su_Una_Riga(testo));
}

QColor Info::BackColor() const
{
    return m_text1->palette().color(QPalette::Active, QPalette::Base);
}

void Info::setBackColor(const QColor& colore)
{
    QPalette colori = m_text1->palette();
    // Base is set in all three groups, so a disabled line keeps its back colour.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colori.setColor(gruppo, QPalette::Base, colore);
    m_text1->setPalette(colori);
}

QColor Info::ForeColor() const
{
    return m_text1->palette().color(QPalette::Active, QPalette::Text);
}

void Info::setForeColor(const QColor& colore)
{
    QPalette colori = m_text1->palette();
    // Text is left alone in the Disabled group, so disabled text keeps the palette's disabled
    // colour.
    colori.setColor(QPalette::Active, QPalette::Text, colore);
    colori.setColor(QPalette::Inactive, QPalette::Text, colore);
    m_text1->setPalette(colori);
}

bool Info::Numbers() const
{
    return m_text1->numeri;
}

void Info::setNumbers(bool solo_numeri)
{
    m_text1->numeri = solo_numeri;
}

void Info::setRegole(RegoleInserimento regole)
{
    m_text1->regole = std::move(regole);
}

void Info::Aggiorna()
{
    // The minimum width already keeps the line at 50 pixels or more.
    m_text1->setGeometry(Area_Testo(size()));
    update();
}

void Info::resizeEvent(QResizeEvent*)
{
    Aggiorna();
}

void Info::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& colori = palette();
    // The system colours of an active title bar and of a 3-D edge.
    p.fillRect(rect(), colori.color(QPalette::Active, QPalette::Highlight));
    for (const TrattoBordo& tratto : Bordo_Maniglia(size())) {
        // Light for the lit edge, Midlight for the shaded one, black for any other.
        const QColor colore = tratto.colore == ColoreBordo::Luce    ? colori.color(QPalette::Light)
                              : tratto.colore == ColoreBordo::Ombra ? colori.color(QPalette::Midlight)
                                                                    : QColor(Qt::black);
        const QRect& r = tratto.contorno;
        // Four 1-pixel bands trace each rectangle's outline inside it, since bottom() and right()
        // are its last row and column.
        p.fillRect(r.left(), r.top(), r.width(), 1, colore);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, colore);
        p.fillRect(r.left(), r.top(), 1, r.height(), colore);
        p.fillRect(r.right(), r.top(), 1, r.height(), colore);
    }
}

std::optional<QPoint> Info::puntatore_nel_genitore(const QMouseEvent* e) const
{
    // Measured from the parent, since the line itself moves under the pointer.
    if (!parentWidget())
        return std::nullopt;
    // Global coordinates are mapped, since positions local to the strip shift as it moves.
    return parentWidget()->mapFromGlobal(e->globalPosition()).toPoint();
}

void Info::mousePressEvent(QMouseEvent* e)
{
    // A second press during a drag changes nothing.
    if (e->button() != Qt::LeftButton || m_trascinamento)
        return;
    const auto puntatore = puntatore_nel_genitore(e);
    if (!puntatore)
        return;
    const ZonaLinea zona = Zona_Linea(int(e->position().x()), width());
    // Any zone other than the resize zone grabs the body for moving.
    m_presa = PresaLinea{geometry(), *puntatore, zona == ZonaLinea::Ridimensiona ? zona : ZonaLinea::Sposta};
}

void Info::mouseMoveEvent(QMouseEvent* e)
{
    // A left button no longer down ends what its press began, also when its release went elsewhere.
    if (m_presa && !e->buttons().testFlag(Qt::LeftButton))
        fine_presa();
    // The pointer keeps the shape of what a press grabbed until the release.
    if (!m_presa) {
        setCursor(Zona_Linea(int(e->position().x()), width()) == ZonaLinea::Ridimensiona ? Qt::SizeHorCursor
                                                                                       : Qt::SizeAllCursor);
        return;
    }
    const auto puntatore = puntatore_nel_genitore(e);
    if (!puntatore)
        return;
    if (!m_trascinamento) {
        // A drag starts only with the left button alone and once the pointer has left the press
        // point; a press without movement stays a click.
        if (e->buttons() != Qt::LeftButton || *puntatore == m_presa->puntatore)
            return;
        m_trascinamento = true;
    }
    // The parent's size goes along as the space the new rectangle is fitted into.
    setGeometry(Rettangolo_Trascinato(*m_presa, *puntatore, parentWidget()->size()));
}

void Info::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_trascinamento) {
        // The release that ends a drag is the drag's own.
        if (e->button() == Qt::LeftButton)
            fine_presa();
        return;
    }
    if (e->button() == Qt::LeftButton)
        fine_presa();
    // Reached only outside a drag, for any button, so a release that ends a drag never emits
    // MouseUp.
    emit MouseUp(Codice_Pulsante(e->button()), Codice_Maiuscole(e->modifiers()), e->position());
}

void Info::fine_presa()
{
    // A finished drag lays out the text area and repaints once more.
    if (m_trascinamento)
        Aggiorna();
    m_trascinamento = false;
    m_presa.reset();
}
