#include "core/window_move.h"

#include "core/input_codes.h"

#include <QWidget>
#include <QWindow>

void SpostamentoFinestra::Premi(QPoint globale)
{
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
        if (finestra && finestra->startSystemMove()) {
            m_di_sistema = true;
            return;
        }
        // No window manager to move it: follow the pointer ourselves.
        m_manuale = true;
    }
    m_finestra.move(globale - m_presa);
}

void SpostamentoFinestra::Rilascia()
{
    m_manuale = false;
    m_di_sistema = false;
}
