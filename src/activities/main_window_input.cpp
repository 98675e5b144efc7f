// What the main window's buttons, keys and sheet gestures do: every key of the window reaches
// `Form_KeyUp` first, whichever control has the focus (the key preview is set up with the window).
#include "activities/main_window.h"

#include "activities/activity_choice.h"
#include "activities/activity_tabs.h"
#include "activities/class_session.h"
#include "activities/scatter.h"
#include "activities/task_activity.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/pacing.h"
#include "core/palette.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/window_move.h"
#include "help/guide_text.h"
#include "help/help_desk.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"
#include "tasks/task_editor.h"

#include <QCursor>
#include <QScreen>

void Form1::Opzione_Click(int Index)
{
    if (m_box)
        m_box->Chiudi_Pannello();
    m_servizi.pacing.lascia_scorrere();
    m_scelta->Scelta(Index, true);
}

// "Box": shows or hides the rod box.
void Form1::Check1_Click()
{
    const bool giu = m_check1->isChecked();
    if (m_box) {
        m_box->setVisible(giu);
        // Its frame is known only once it has been shown: place it again then.
        if (giu && !m_box_collocato) {
            colloca_box();
            m_box_collocato = true;
        }
        // Wherever it was left, or on a screen since made smaller, it comes back where it is seen.
        if (giu)
            Tieni_Sullo_Schermo(*m_box);
    }
    m_check1->setBackColor(giu ? AZZURRO : BIANCO);
    Dai_Fuoco(m_foglio);
}

// The help button pops up the box's help menu.
void Form1::Help_Click()
{
    if (m_box)
        m_box->Mostra_Menu_Aiuto(QCursor::pos());
}

// "Chiudi": closing the main window ends the program.
void Form1::Command1_Click()
{
    close();
}

void Form1::Form_KeyUp(int KeyCode, int Shift)
{
    switch (KeyCode) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The same activity again, subject to the lock; its own release has already let the
        // override chord go, so Enter never lifts the lock. The Enter that answers "Chi sei?" is
        // the panel's.
        if (!m_stato.Figura_Corrente.Modo_Edit && !m_classe->Pannello_Aperto())
            m_scelta->Scelta(m_stato.Attivita_Corrente, false);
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
    case Qt::Key_S:
        if (Shift == CTRL && m_stato.Figura_Corrente.Modo_Edit) {
            m_editor->Salva_Figura();
            // Whatever came of the save.
            m_servizi.suoni.Suona(QStringLiteral("mattone"), Suoni::NON_ATTENDERE);
        }
        break;
    default:
        break;
    }
}

// F1: the guide at the current activity's heading.
void Form1::Mostra_Guida_Attivita()
{
    if (const PictureButton* scheda = Opzione(m_stato.Attivita_Corrente))
        m_aiuto.Mostra_Guida(this, Intestazione_Scheda(scheda->text()));
    else
        m_aiuto.Mostra_Guida(this);
}

// The hidden gestures on the sheet.
void Form1::Foglio_MouseUp(int Button, int Shift, QPointF pos)
{
    if (Shift == GESTO_MOVIMENTO_LIBERO && m_stato.Tipo_Attivita == COSTRUISCI) {
        m_stato.Movimento_Libero = !m_stato.Movimento_Libero;
        m_servizi.suoni.Suona(QStringLiteral("cambio"), Suoni::NON_ATTENDERE);
    }
    if (Button == PULSANTE_CENTRALE) {
        if (Shift != GESTO_SPARPAGLIO && Shift != GESTO_LANCIO)
            return;
        const QSize schermo = screen() ? screen()->geometry().size() : size();
        if (Shift == GESTO_SPARPAGLIO)
            Sparpaglia_Bastelli(m_stato, m_servizi.pacing, *m_bastelli, schermo, 15);
        else
            Lancia_Bastelli(m_stato, m_servizi.pacing, *m_bastelli, schermo, 25);
        Opzione_Click(m_stato.Attivita_Corrente);
    } else if (Button == PULSANTE_DESTRO && m_stato.Tipo_Attivita == COMPITI) {
        m_compiti->Clic_Destro(m_foglio->mapToGlobal(pos).toPoint());
    }
}
