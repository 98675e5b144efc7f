/*
 * Keeps windows within the available area of the screen under a point. Dentro_Schermo clamps a
 * frame rectangle; Tieni_Sullo_Schermo applies it once, and SpostamentoFinestra applies it on
 * every pointer move while it drags the window itself. A drag is Premi, then Segui calls, then
 * Rilascia. The first Segui hands the move to the window system when startSystemMove succeeds;
 * otherwise it follows the pointer by hand for the rest of the drag.
 */
#include "core/window_move.h"

#include "core/input_codes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
QRect Area_Di_Lavoro(const QWidget& finestra, QPoint punto)
{
    // The screen under the point comes first, then the window's own; with no screen at all the
    // empty rectangle leaves the frame unclamped.
    const QScreen* schermo = QGuiApplication::screenAt(punto);
    if (!schermo)
        schermo = finestra.screen();
    return schermo ? schermo->availableGeometry() : QRect();
}
}

QPoint Dentro_Schermo(const QRect& cornice, const QRect& schermo)
{
    if (schermo.isEmpty())
        return cornice.topLeft();
    // QRect's right() is inclusive, hence the +1. On an 800-wide screen from 0, a 300-wide frame
    // at left 700 gives min(700, 500) = 500; a frame wider than the screen makes the outer max
    // win, keeping its left edge on the screen.
    const int x = std::max(schermo.left(), std::min(cornice.left(), schermo.right() + 1 - cornice.width()));
    const int y = std::max(schermo.top(), std::min(cornice.top(), schermo.bottom() + 1 - cornice.height()));
    return {x, y};
}

void Tieni_Sullo_Schermo(QWidget& finestra)
{
    const QRect cornice = finestra.frameGeometry();
    const QPoint dentro = Dentro_Schermo(cornice, Area_Di_Lavoro(finestra, cornice.center()));
    if (dentro != cornice.topLeft())
        finestra.move(dentro);
}

void SpostamentoFinestra::Premi(QPoint globale)
{
    // The press's offset from the window's position, kept so the window does not jump under the
    // pointer.
    m_presa = globale - m_finestra.pos();
    m_manuale = false;
    m_di_sistema = false;
}

void SpostamentoFinestra::Segui(int pulsanti, QPoint globale)
{
    if (!(pulsanti & PULSANTE_SINISTRO) || m_di_sistema)
        return;
    if (!m_manuale) {
        QWindow* finestra = m_finestra.windowHandle();
        // Once the system move has started, later Segui calls return at once until the next Premi
        // or Rilascia.
        if (finestra && finestra->startSystemMove()) {
            m_di_sistema = true;
            return;
        }
        // No window manager to move it: follow the pointer ourselves.
        m_manuale = true;
    }
    // A window's position is its frame's.
    const QRect cornice(globale - m_presa, m_finestra.frameGeometry().size());
    m_finestra.move(Dentro_Schermo(cornice, Area_Di_Lavoro(m_finestra, globale)));
}

void SpostamentoFinestra::Rilascia()
{
    m_manuale = false;
    m_di_sistema = false;
}
