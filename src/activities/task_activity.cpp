// The tasks activity: its set-up, the task list and what comes of it, the editor's comings and
// goings. Loading a task onto the sheet is in task_loading.cpp.
#include "activities/task_activity.h"

#include "activities/answer_box.h"
#include "activities/lock.h"
#include "activities/sheet_setup.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/input_codes.h"
#include "core/messages.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/sheet.h"
#include "tasks/task_editor.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_list.h"
#include "tasks/task_names.h"

#include <QApplication>
#include <QCursor>

namespace {
const QString TESTO_NESSUN_COMPITO = QStringLiteral("NESSUN COMPITO PRESENTE, PER CREARNE NUOVI LEGGERE L'HELP");
const QString TESTO_NON_COMPITO = QStringLiteral("Il file non contiene un compito.");
constexpr int PAUSA_NESSUN_COMPITO = 50;
constexpr int RITARDO_TESTO = 10;
} // namespace

AttivitaCompiti::AttivitaCompiti(Stato& stato, Servizi& servizi, Parti parti)
    : m_stato(stato), m_servizi(servizi), m_parti(parti)
{
    EditorCompiti& editor = m_parti.editor;
    // "Edit...": the button turned over and released as with Ctrl and Shift, which never opens the
    // editor; the menu shows only while it is on, so this ends it.
    connect(&editor, &EditorCompiti::Uscita_Richiesta, this, [this] {
        Edit_Rilasciato(!m_stato.Figura_Corrente.Modo_Edit, PULSANTE_SINISTRO, CTRL | MAIUSC);
    });
    connect(&editor, &EditorCompiti::Nuovo_Richiesto, this, &AttivitaCompiti::Nuovo_Compito);
    connect(&editor, &EditorCompiti::Lista_Richiesta, this, [this] { Apri_Lista(QCursor::pos()); });
    // A deleted task brought back is shown in the editor, once the work on the sheet may go.
    connect(&editor, &EditorCompiti::Compito_Ripristinato, this, [this](const QString& percorso) {
        if (m_parti.editor.Puo_Lasciare())
            Carica_Figura(percorso);
    });
}

void AttivitaCompiti::Imposta()
{
    m_stato.Tipo_Attivita = COMPITI;
    if (m_stato.Figura_Corrente.Modo_Edit)
        m_parti.editor.Foglio_Nuovo();
    else
        scegli_compito();
    emit Editor_Disponibile(true);
}

// A task of the folder at random, or the message that there is none.
void AttivitaCompiti::scegli_compito()
{
    const QStringList compiti = Elenca_Compiti(m_stato.Cartella_Figure);
    if (compiti.isEmpty()) {
        Foglio& foglio = m_parti.foglio;
        foglio.setAutoRedraw(true);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, foglio, TESTO_NESSUN_COMPITO, 25,
                       static_cast<float>(50 - foglio.Altezza_Testo(QStringLiteral("A"))), RITARDO_TESTO, false,
                       PAUSA_NESSUN_COMPITO);
        foglio.setAutoRedraw(false);
        // Nothing to solve: the child is free to go on.
        m_stato.Compito_Risolto = true;
        return;
    }
    m_servizi.pacing.semina(static_cast<unsigned>(m_servizi.pacing.secondi()));
    const int i = m_servizi.sequenza.Sequenza_Casuale(0, static_cast<int>(compiti.size()) - 1);
    const QString path = m_stato.Cartella_Figure + compiti[i];
    const FileCompito file = Carica_File_Compito(m_servizi.ini, path);
    if (file.lettura == LetturaCompito::COMPITO)
        mostra_compito(file, path);
    else
        m_stato.Compito_Risolto = true; // a file that holds no task leaves nothing to solve
    Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
}

void AttivitaCompiti::Clic_Destro(QPoint globale)
{
    if (m_stato.Figura_Corrente.Modo_Edit)
        m_parti.editor.Menu_Foglio(globale);
    else
        Apri_Lista(globale);
}

FormList* AttivitaCompiti::lista() const
{
    return m_lista;
}

void AttivitaCompiti::Apri_Lista(QPoint globale)
{
    if (m_lista)
        m_lista->Chiudi();
    m_lista = new FormList(m_servizi.ini, m_stato.Cartella_Figure, m_stato.Figura_Corrente.Percorso,
                           m_stato.Figura_Corrente.Modo_Edit, &m_parti.finestra);
    // A pen's tap finds an entry one square high.
    if (m_stato.Lavagna)
        m_lista->Voci_Alte(LATO);
    // Queued: the list's own handler has returned, and the list may have gone, before anything
    // comes of its choice.
    connect(m_lista, &FormList::Compito_Scelto, this, &AttivitaCompiti::Compito_Scelto, Qt::QueuedConnection);
    connect(m_lista, &FormList::Eliminazione_Richiesta, this, &AttivitaCompiti::Elimina, Qt::QueuedConnection);
    connect(m_lista, &FormList::Rinomina_Richiesta, this, &AttivitaCompiti::Rinomina, Qt::QueuedConnection);
    m_lista->Form_Load(globale);
}

// A task picked in the list: loaded unless the child has not solved the one on the sheet.
void AttivitaCompiti::Compito_Scelto(const QString& percorso)
{
    if (!m_parti.blocco.Permesso()) {
        m_parti.blocco.Rifiuta_Cambio();
        return;
    }
    if (!m_parti.editor.Puo_Lasciare())
        return;
    // Listed for its name, it may still hold no task: say so, the sheet stays as it was.
    const FileCompito file = Carica_File_Compito(m_servizi.ini, percorso);
    if (file.lettura == LetturaCompito::COMPITO)
        carica(file, percorso);
    else
        m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, TESTO_NON_COMPITO, {Risposta::Ok});
    Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
}

// Delete in the editor's list: the task goes at once, and the editor starts afresh on an empty
// sheet. A task another machine has already taken away is simply gone.
void AttivitaCompiti::Elimina(const QString& percorso)
{
    // The editor's sheet starts afresh after it: its work first.
    if (!m_parti.editor.Puo_Lasciare())
        return;
    // Kept until the program ends, for "Annulla eliminazione".
    if (const std::optional<CompitoEliminato> eliminato = Elimina_Compito(percorso); eliminato && !eliminato->byte.isEmpty())
        m_parti.editor.Ricorda_Eliminato(*eliminato);
    m_stato.Figura_Corrente.Percorso.clear();
    if (m_lista) {
        m_lista->setCorrente({});
        // Smaller where it stands.
        m_lista->Dimensiona_Lista(false);
    }
    PacingService& pacing = m_servizi.pacing;
    pacing.lascia_scorrere();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pacing.lascia_scorrere();
    m_parti.preparazione.Imposta(m_stato.Attivita_Corrente, false, [this] { Imposta(); });
    QApplication::restoreOverrideCursor();
}

// A name refused or taken changes nothing, and says nothing; the list shows the folder as it is
// then, with the entry selected under its name.
void AttivitaCompiti::Rinomina(const QString& nome, const QString& testo)
{
    const bool rinominato = Rinomina_Compito(m_stato.Cartella_Figure, nome, testo);
    const QString nuovo = rinominato ? Nome_Rinomina(testo).value_or(nome) : nome;
    // The task on the sheet keeps its file under the new name: the next save writes there.
    QString& corrente = m_stato.Figura_Corrente.Percorso;
    if (rinominato && corrente == m_stato.Cartella_Figure + nome)
        corrente = m_stato.Cartella_Figure + nuovo;
    if (!m_lista)
        return;
    m_lista->setCorrente(corrente);
    m_lista->Dimensiona_Lista(false);
    m_lista->Seleziona(nuovo);
}

void AttivitaCompiti::Edit_Rilasciato(bool giu, int Button, int Shift)
{
    EditorCompiti& editor = m_parti.editor;
    const bool prima = m_stato.Figura_Corrente.Modo_Edit;
    // Leaving drops what was not saved: the teacher is asked first, and may stay.
    if (prima && !giu && Button == PULSANTE_SINISTRO && !editor.Puo_Lasciare()) {
        emit Editor_Disponibile(true);
        return;
    }
    editor.Check3_MouseUp(giu, Button, Shift);
    emit Editor_Disponibile(true);
    if (m_stato.Figura_Corrente.Modo_Edit == prima)
        return;
    ricarica();
    // Both lines stand ready while the editor is on, whatever the task had; once it is off the
    // task is the child's again, and so is the keyboard.
    if (m_stato.Figura_Corrente.Modo_Edit)
        editor.Mostra_Linee();
    else
        Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
}

void AttivitaCompiti::Pannello_Stampa(bool aperto)
{
    if (!aperto || !m_stato.Figura_Corrente.Modo_Edit)
        return;
    Edit_Rilasciato(false, PULSANTE_SINISTRO, 0);
    if (m_stato.Figura_Corrente.Modo_Edit)
        emit Pannello_Rifiutato();
}

void AttivitaCompiti::Nuovo_Compito()
{
    if (!m_parti.editor.Puo_Lasciare())
        return;
    m_stato.Figura_Corrente.Percorso.clear();
    m_parti.preparazione.Imposta(m_stato.Attivita_Corrente, false, [this] { Imposta(); });
    Dai_Fuoco(&m_parti.foglio);
}

// The task on the sheet again, as the mode now on shows it; a new task never saved has no file,
// and its rods stay until the next change of activity.
void AttivitaCompiti::ricarica()
{
    if (m_stato.Attivita_Corrente == COMPITI && !m_stato.Figura_Corrente.Percorso.isEmpty())
        Carica_Figura(m_stato.Figura_Corrente.Percorso);
}
