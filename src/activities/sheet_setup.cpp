/*
 * PreparaFoglio clears and redraws the sheet before an activity sets itself up on it. Imposta
 * guards the work with `Stato::Occupato`, so a set-up asked for while events run inside another
 * returns false with nothing done. Pulisci_Foglio resets the state each activity starts from,
 * redraws the background, colours the tabs and chooses the task folder. m_impostazioni counts each
 * set-up.
 */
#include "activities/sheet_setup.h"

#include "activities/activity_tabs.h"
#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "activities/squares_exercise.h"
#include "core/activity_kinds.h"
#include "core/pacing.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_editor.h"
#include "tasks/task_types.h"

PreparaFoglio::PreparaFoglio(Stato& stato, Servizi& servizi, Parti parti)
    : m_stato(stato), m_servizi(servizi), m_parti(parti)
{
}

bool PreparaFoglio::Imposta(int Index, bool Canc, const std::function<void()>& imposta)
{
    if (m_stato.Occupato)
        return false;
    // Set before clearing because events run inside the set-up and could start another one.
    m_stato.Occupato = true;
    Pulisci_Foglio(Index, Canc);
    // Lets the cleared sheet show before the activity draws on it.
    m_servizi.pacing.lascia_scorrere();
    imposta();
    if (!m_parti.riscontro.Punteggio.empty())
        m_parti.riscontro.Disegna_Punteggio();
    m_stato.Occupato = false;
    return true;
}

void PreparaFoglio::Pulisci_Foglio(int Index, bool Canc)
{
    m_stato.Avviso_Mostrato = false;
    // Only a change of activity restarts the sequences, clears the tally and the task path, and
    // turns the editor off.
    if (Index != m_stato.Attivita_Corrente) {
        // Restarts the non-repeating sequences of the exercises.
        m_servizi.sequenza.Sequenza_Casuale(0, 100);
        m_stato.Attivita_Corrente = Index;
        m_parti.riscontro.Punteggio.clear();
        m_stato.Figura_Corrente.Percorso.clear();
        // Every change of activity ends the editor.
        m_parti.editor.Spegni();
    }
    if (Canc)
        m_stato.Figura_Corrente.Percorso.clear();
    m_parti.editor.Svuota();
    m_stato.Attivita_Corrente = Index;
    m_parti.quadrati.Obiettivi.clear();
    // Bumped on every set-up, so code that let events run can compare the count and tell whether
    // its exercise is still shown.
    ++m_impostazioni;
    m_parti.bastelli.Scarica_Bastelli();
    CasellaRisposta& Text1 = m_parti.Text1;
    Text1.hide();
    Text1.setReadOnly(false);
    Text1.Limita_Lunghezza(0);
    emit Editor_Disponibile(m_stato.Figura_Corrente.Modo_Edit);

    Foglio& foglio = m_parti.foglio;
    QFont carattere = foglio.font();
    carattere.setPointSizeF(14);
    foglio.setFont(carattere);
    Disegna_Sfondo(foglio);
    // Silent during the first set-up at start-up; in edit mode the sound is "mattone".
    if (m_avvio_completato)
        m_servizi.suoni.Suona(m_stato.Figura_Corrente.Modo_Edit ? QStringLiteral("mattone") : QStringLiteral("cambio"),
                              Suoni::ATTENDI);

    // The type is read before Colora, which can change the chosen type; a change clears the task
    // path.
    const int tipo = m_parti.schede.Tipo_Scelto();
    m_parti.schede.Colora(Index, m_stato.Attivita_Corrente == COMPITI);
    // A change of type forgets the task on the sheet.
    if (m_parti.schede.Tipo_Scelto() != tipo)
        m_stato.Figura_Corrente.Percorso.clear();
    // Chosen after the tabs, so the folder follows the type Colora left selected.
    m_stato.Cartella_Figure = Cartella_Tipo(m_stato.Cartella_Compiti, m_parti.schede.Tipo_Scelto());
    // Starter tasks laid out for this PC's letters, as the editor would save them here.
    Prepara_Cartella_Tipo(m_stato.Cartella_Figure, m_parti.schede.Tipo_Scelto(),
                          foglio.Altezza_Testo(QStringLiteral("A")));
}
