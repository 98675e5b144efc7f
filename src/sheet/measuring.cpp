/*
 * Measures a left drag on the sheet in whole squares of LATO pixels and shows the count in a
 * floating label beside the pointer. Righello is armed by a key press whose modifier code holds
 * MISURA_QUADRATI and takes the start on mouse down. On each left-button move it runs
 * Aggiorna_Misura, Testo_Misura and Posizione_Etichetta in that order, and any key release clears
 * it. The free functions hold the arithmetic apart from the widget.
 */
#include "sheet/measuring.h"

#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/rounding.h"
#include "core/placement.h"
#include "sheet/sheet.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <cstdlib>

Conteggio_Misura Aggiorna_Misura(Misura& misura, int Shift, QPointF pos)
{
    const int dx = Arrotonda(pos.x() - misura.Inizio_X);
    const int dy = Arrotonda(pos.y() - misura.Inizio_Y);

    const int x = Arrotonda(pos.x());
    const int y = Arrotonda(pos.y());
    // Travel is added only when the rounded pointer has left the last pixel: from (10, 10), a move
    // to (13, 8) adds 3 across and 2 down.
    if (x != misura.Ultimo_X || y != misura.Ultimo_Y) {
        misura.Somma_X += Arrotonda(std::abs(pos.x() - misura.Ultimo_X));
        misura.Somma_Y += Arrotonda(std::abs(pos.y() - misura.Ultimo_Y));
        misura.Ultimo_X = x;
        misura.Ultimo_Y = y;
    }

    // C++ % keeps the dividend's sign, so both counts are cut towards zero.
    Conteggio_Misura conteggio{dx - dx % LATO, dy - dy % LATO};
    if (Contiene(Shift, MISURA_PERCORSO))
        conteggio = {misura.Somma_X - misura.Inizio_X, misura.Somma_Y - misura.Inizio_Y};
    return conteggio;
}

QString Testo_Misura(Conteggio_Misura conteggio)
{
    // Integer division also cuts towards zero: with a side of 20, cx = -47 gives -2.
    return QStringLiteral(" X= ") + QString::number(conteggio.cx / LATO) + QStringLiteral("   Y= ")
         + QString::number(conteggio.cy / LATO) + QStringLiteral(" ");
}

QPoint Posizione_Etichetta(QPointF pos, QSize etichetta, int larghezza_foglio)
{
    int left = Arrotonda(pos.x() + LATO);
    int top = Arrotonda(pos.y() - LATO);
    // Flipped to the left when the label would run past the sheet's right edge, and below the
    // pointer when it would start above the top.
    if (left + etichetta.width() > larghezza_foglio)
        left = Arrotonda(pos.x() - etichetta.width());
    if (top < 0)
        top = Arrotonda(pos.y() + LATO);
    return {left, top};
}

Righello::Righello(Foglio& foglio) : QObject(&foglio), m_foglio(foglio), m_label2(new QLabel(&foglio))
{
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_label2->setLineWidth(1);
    m_label2->setAutoFillBackground(true);
    // The system's tooltip colours in every state: disabled only so it never takes the mouse,
    // its text must not turn grey.
    const QPalette sistema = QGuiApplication::palette();
    QPalette colori = m_label2->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colori.setColor(gruppo, QPalette::Window, sistema.color(QPalette::Active, QPalette::ToolTipBase));
        colori.setColor(gruppo, QPalette::WindowText, sistema.color(QPalette::Active, QPalette::WindowText));
    }
    m_label2->setPalette(colori);
    m_label2->setEnabled(false);
    m_label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No caption yet: each measure gives it one and sizes it, so its font is loaded at the first
    // measure, not at start.
    m_label2->hide();
}

void Righello::Foglio_KeyDown(int, int Shift)
{
    // A later key press without the chord disarms the tool.
    m_misura_attiva = Contiene(Shift, MISURA_QUADRATI);
}

void Righello::Foglio_KeyUp(int, int)
{
    Cancella_Misura();
}

void Righello::Cancella_Misura()
{
    m_misura_attiva = false;
    m_misura = {};
    m_label2->hide();
    m_label2->clear();
}

void Righello::Foglio_MouseDown(int, int, QPointF pos)
{
    // A drag begun before the tool was armed keeps the zeroed start.
    if (!m_misura_attiva)
        return;
    m_misura.Inizio_X = Arrotonda(pos.x());
    m_misura.Inizio_Y = Arrotonda(pos.y());
}

void Righello::Foglio_MouseMove(int Button, int Shift, QPointF pos)
{
    if (Button != PULSANTE_SINISTRO || !m_misura_attiva)
        return;
    m_label2->setText(Testo_Misura(Aggiorna_Misura(m_misura, Shift, pos)));
    // Sized before it is placed, since the placement reads its new size; raised above the rods it
    // may cover.
    m_label2->adjustSize();
    m_label2->show();
    m_label2->raise();
    m_label2->move(Posizione_Etichetta(pos, m_label2->size(), m_foglio.width()));
}
