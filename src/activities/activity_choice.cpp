#include "activities/activity_choice.h"

#include "activities/activity_tabs.h"
#include "activities/answer_box.h"
#include "activities/lock.h"
#include "activities/sheet_setup.h"
#include "activities/squares_exercise.h"
#include "activities/task_activity.h"
#include "core/activity_kinds.h"
#include "core/palette.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "tasks/task_editor.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"

namespace {
const QString TESTO_COSTRUISCI = QStringLiteral("COSTRUISCI QUELLO CHE VUOI CON I BASTELLI");
}

SceltaAttivita::SceltaAttivita(Stato& stato, Servizi& servizi, Parti parti)
    : m_stato(stato), m_servizi(servizi), m_parti(parti)
{
}

bool SceltaAttivita::Scelta(int Index, bool Canc)
{
    if (m_stato.Occupato)
        return false;
    if (!m_parti.blocco.Permesso()) {
        m_stato.Occupato = true;
        m_parti.blocco.Rifiuta_Cambio();
        m_stato.Occupato = false;
        return false;
    }
    if (!m_parti.editor.Puo_Lasciare())
        return false;
    return m_parti.preparazione.Imposta(Index, Canc, [this, Index] { imposta_attivita(Index); });
}

void SceltaAttivita::Tipo_Click(int Index)
{
    if (!m_parti.blocco.Permesso()) {
        // The refusal below leaves the task on the sheet.
        m_parti.schede.Deseleziona_Tipo(Index);
        Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
    }
    // A change the teacher called off leaves the type that was chosen.
    if (!Scelta(m_stato.Attivita_Corrente, false) && m_stato.Figura_Corrente.Modo_Edit)
        m_parti.schede.Ripristina_Tipo();
}

void SceltaAttivita::imposta_attivita(int Index)
{
    Foglio& foglio = m_parti.foglio;
    switch (Index) {
    case COSTRUISCI:
        Disegna_Cestino(foglio, foglio.window()->size());
        emit Box_Richiesto();
        m_stato.Tipo_Attivita = COSTRUISCI;
        // Nothing to solve here: an unsolved exercise left with the override chord locks no more.
        m_stato.Compito_Risolto = true;
        foglio.setAutoRedraw(true);
        // Grey for good: every later text typed on the sheet is grey too.
        foglio.setForeColor(GRIGIO);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, foglio, TESTO_COSTRUISCI, 25,
                       50 - foglio.Altezza_Testo(QStringLiteral("A")), 10, false, 0);
        foglio.setAutoRedraw(false);
        // As the other activities do with their answer box: whatever window took the keyboard
        // while the text was typed, the keys go to the main window again.
        Dai_Fuoco_Alla_Risposta(m_parti.Text1, foglio);
        break;
    case QUADRATI_1:
    case QUADRATI_2:
        m_stato.Tipo_Attivita = Index;
        Disegna_Cestino(foglio, foglio.window()->size());
        m_parti.quadrati.Quadrati_Potenze();
        break;
    case COMPITI:
        m_parti.compiti.Imposta();
        break;
    default:
        break;
    }
}
