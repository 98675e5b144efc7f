// The one path through which every change or repetition of an activity passes.
#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "activities/squares_exercise.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_types.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/lock_warning.h"
#include "core/pacing.h"
#include "core/palette.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"

namespace {
const QString TESTO_COSTRUISCI = QStringLiteral("COSTRUISCI QUELLO CHE VUOI CON I BASTELLI");
}

void Form1::Scelta(int Index, bool Canc)
{
    if (m_stato.Occupato)
        return;
    m_stato.Occupato = true;

    if (!m_stato.Compito_Risolto && !m_stato.Sblocco) {
        rifiuta_cambio();
        m_stato.Occupato = false;
        return;
    }
    m_stato.Avviso_Mostrato = false;

    if (Index != m_stato.Attivita_Corrente) {
        // Restarts the non-repeating sequences of the exercises.
        m_servizi.sequenza.Sequenza_Casuale(0, 100);
        m_stato.Attivita_Corrente = Index;
        m_riscontro->Punteggio.clear();
        m_stato.Figura_Corrente.Percorso.clear();
        m_stato.Figura_Corrente.Modo_Edit = false;
    }
    if (Canc)
        m_stato.Figura_Corrente.Percorso.clear();
    m_stato.Attivita_Corrente = Index;
    m_quadrati->Obiettivi.clear();
    m_bastelli->Scarica_Bastelli();
    m_text1->hide();
    m_text1->setReadOnly(false);

    QFont carattere = m_foglio->font();
    carattere.setPointSizeF(14);
    m_foglio->setFont(carattere);
    Disegna_Sfondo(*m_foglio);
    if (m_avvio_completato)
        m_servizi.suoni.Suona(
            m_stato.Figura_Corrente.Modo_Edit ? QStringLiteral("mattone") : QStringLiteral("cambio"), Suoni::ATTENDI);

    for (const auto& [indice, tab] : m_opzione)
        tab->setBackColor(indice == Index ? GIALLO : BIANCO);
    colora_tipi();

    m_stato.Cartella_Figure = Cartella_Tipo(m_stato.Cartella_Compiti, Tipo_Scelto);
    Prepara_Cartella_Tipo(m_stato.Cartella_Figure, Tipo_Scelto);
    m_servizi.pacing.lascia_scorrere();
    imposta_attivita(Index);
    if (!m_riscontro->Punteggio.empty())
        m_riscontro->Disegna_Punteggio();
    m_stato.Occupato = false;
}

void Form1::imposta_attivita(int Index)
{
    switch (Index) {
    case COSTRUISCI: {
        Disegna_Cestino(*m_foglio, size());
        if (!m_check1->isChecked()) {
            m_check1->setChecked(true);
            Check1_Click();
        }
        m_stato.Tipo_Attivita = COSTRUISCI;
        m_foglio->setAutoRedraw(true);
        // Grey for good: every later text typed on the sheet is grey too.
        m_foglio->setForeColor(GRIGIO);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, *m_foglio, TESTO_COSTRUISCI, 25,
                       50 - m_foglio->Altezza_Testo(QStringLiteral("A")), 10, false, 0);
        m_foglio->setAutoRedraw(false);
        break;
    }
    case QUADRATI_1:
    case QUADRATI_2:
        m_stato.Tipo_Attivita = Index;
        Disegna_Cestino(*m_foglio, size());
        m_quadrati->Quadrati_Potenze();
        break;
    case COMPITI:
        imposta_compiti();
        break;
    default:
        break;
    }
}

// The lock holds: the exercise on the sheet stays until it is solved.
void Form1::rifiuta_cambio()
{
    m_servizi.suoni.Suona(QStringLiteral("errato"), Suoni::ATTENDI);
    Dai_Fuoco(m_text1);
    if (!m_stato.Avviso_Mostrato) {
        m_stato.Avviso_Mostrato = true;
        m_foglio->setAutoRedraw(true);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, *m_foglio, AVVISO_BLOCCO, AVVISO_X,
                       static_cast<float>(Alto_Avviso(m_foglio->Altezza_Testo(QStringLiteral("a")))), AVVISO_RITARDO,
                       true, AVVISO_PAUSA);
        m_foglio->setAutoRedraw(false);
        Dai_Fuoco(m_text1);
    }
}
