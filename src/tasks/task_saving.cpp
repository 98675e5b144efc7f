// Saving what the editor shows as a task file: the whole file made in memory and written in one
// step, over the current task or as a new one in the folder of the chosen type; and the teacher
// asked before unsaved work gives way.
#include "tasks/task_editor.h"

#include "core/file_errors.h"
#include "core/focus.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "tasks/editor_lines.h"
#include "tasks/solution_check.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_types.h"

#include <QFileInfo>

namespace {
const QString TESTO_NON_SALVATO = QStringLiteral("Il compito non è stato salvato.");
const QString TESTO_CONFLITTO =
    QStringLiteral("Il compito è stato modificato da un altro computer. Salvare le modifiche come nuovo compito?");
const QString TESTO_MODIFICHE = QStringLiteral("Salvare le modifiche al compito?");
} // namespace

FiguraEditor EditorCompiti::figura() const
{
    FiguraEditor figura;
    for (const Bastello* bastello : m_bastelli.Tutti())
        if (!bastello->isHidden())
            figura.bastelli.push_back(bastello->geometry());
    figura.linee = m_linee->Linee();
    figura.soluzione = m_linee->Soluzione();
    return figura;
}

std::optional<QByteArray> EditorCompiti::componi(const FiguraEditor& figura) const
{
    return Componi_Compito(figura, m_foglio.size(), m_foglio.Altezza_Testo(QStringLiteral("A")), m_formato);
}

bool EditorCompiti::Salva_Figura()
{
    const FiguraEditor figura = this->figura();
    // No rod wholly on the sheet: nothing is written and nothing said.
    const std::optional<QByteArray> dati = componi(figura);
    if (!dati)
        return false;

    if (!soluzione_confermata(figura)) {
        // An Enter that answered No in haste must not pass for a save.
        m_servizi.messaggi.Messaggio(IconaMessaggio::Informazione, TESTO_NON_SALVATO, {Risposta::Ok});
        Dai_Fuoco(&m_foglio);
        return false;
    }

    Figura& corrente = m_stato.Figura_Corrente;
    // Only the file as it was loaded or last saved is replaced.
    const std::optional<QByteArray> atteso = corrente.Percorso.isEmpty() ? std::nullopt : m_impronta;
    EsitoSalvataggio esito = Salva_Compito(corrente.Percorso, m_stato.Cartella_Figure, *dati, atteso);
    if (esito.conflitto) {
        if (m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, TESTO_CONFLITTO, {Risposta::Si, Risposta::No})
            != Risposta::Si) {
            Dai_Fuoco(&m_foglio);
            return false;
        }
        esito = Salva_Compito({}, m_stato.Cartella_Figure, *dati);
    }
    if (!esito.riuscito()) {
        // Never the confirmation for a file that was not written.
        m_servizi.messaggi.Messaggio(IconaMessaggio::Errore, Messaggio_Errore_Salvataggio(esito.errore),
                                     {Risposta::Ok});
        Dai_Fuoco(&m_foglio);
        return false;
    }
    corrente.Percorso = esito.percorso;
    m_impronta = esito.impronta;
    m_salvato = dati;
    const QString soluzione = figura.soluzione.testo.trimmed();
    if (!soluzione.isEmpty())
        corrente.Soluzione = soluzione;
    m_servizi.messaggi.Messaggio(IconaMessaggio::Informazione,
                                 Messaggio_Salvataggio(m_stato.Cartella_Figure, corrente.Percorso), {Risposta::Ok});
    // Away from the line: the Enter that answers the message comes up on the sheet, not as a new save.
    Dai_Fuoco(&m_foglio);
    return true;
}

// A perimeter or an area whose solution the figure contradicts, or whose rods overlap, is saved
// only when the teacher says so. The folder is the one the save writes into.
bool EditorCompiti::soluzione_confermata(const FiguraEditor& figura)
{
    const QString& percorso = m_stato.Figura_Corrente.Percorso;
    const QString cartella = QFileInfo(percorso).isFile() ? QFileInfo(percorso).absolutePath() : m_stato.Cartella_Figure;
    const std::optional<QString> domanda =
        Domanda_Soluzione(Tipo_Cartella(m_stato.Cartella_Compiti, cartella),
                          Bastelli_Da_Salvare(figura.bastelli, m_foglio.size()), figura.soluzione.testo);
    if (!domanda)
        return true;
    // No first, so that an Enter pressed in haste writes nothing.
    return m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, *domanda, {Risposta::No, Risposta::Si}) == Risposta::Si;
}

// "Changed" is what a save would write now against what it wrote, or would have written, at the
// last load or save: moving a rod and back, or a click, changes nothing.
bool EditorCompiti::Puo_Lasciare()
{
    if (!m_stato.Figura_Corrente.Modo_Edit || componi(figura()) == m_salvato)
        return true;
    switch (m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, TESTO_MODIFICHE,
                                         {Risposta::Si, Risposta::No, Risposta::Annulla})) {
    case Risposta::Si:
        // Only a save that really happened lets the work go.
        return Salva_Figura();
    case Risposta::No:
        return true;
    default:
        Dai_Fuoco(&m_foglio);
        return false;
    }
}

void EditorCompiti::Ricorda_Eliminato(const CompitoEliminato& eliminato)
{
    m_eliminato = eliminato;
}

// "Annulla eliminazione": the task is back under its name, or the next free one.
void EditorCompiti::mn_undel_Click()
{
    if (!m_eliminato)
        return;
    const EsitoSalvataggio esito = Ripristina_Compito(*m_eliminato);
    if (!esito.riuscito()) {
        m_servizi.messaggi.Messaggio(IconaMessaggio::Errore, Messaggio_Errore_Salvataggio(esito.errore),
                                     {Risposta::Ok});
        return;
    }
    m_eliminato.reset();
    emit Compito_Ripristinato(esito.percorso);
}
