// The keyboard commands: every key of the main window reaches these first, whichever control has
// the focus (the key preview is set up with the window).
#include "activities/main_window.h"

#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/state.h"

void Form1::Form_KeyDown(int, int Shift)
{
    if (Shift == ACCORDO_SBLOCCO)
        m_stato.Sblocco = true;
}

void Form1::Form_KeyUp(int KeyCode, int Shift)
{
    m_stato.Sblocco = false;
    switch (KeyCode) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_stato.Figura_Corrente.Modo_Edit)
            Scelta(m_stato.Attivita_Corrente, false);
        break;
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_F4:
        if (Shift == ALT)
            close();
        break;
    case Qt::Key_F1:
        Mostra_Guida_Attivita();
        break;
    default:
        break;
    }
}
