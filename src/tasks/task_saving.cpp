// Saving what the editor shows as a task file: the whole file made in memory and written in one
// step, over the current task or as a new one in the folder of the chosen type.
#include "tasks/task_editor.h"

#include "core/focus.h"
#include "core/messages.h"
#include "core/pacing.h"
#include "core/services.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "tasks/editor_lines.h"
#include "tasks/file_errors.h"
#include "tasks/solution_check.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_types.h"

#include <QFileInfo>

namespace {
const QString TESTO_NON_SALVATO = QStringLiteral("Il compito non è stato salvato.");
}

bool EditorCompiti::Salva_Figura()
{
    FiguraEditor figura;
    for (const Bastello* bastello : m_bastelli.Tutti())
        if (!bastello->isHidden())
            figura.bastelli.push_back(bastello->geometry());
    figura.linee = m_linee->Linee();
    figura.soluzione = m_linee->Soluzione();
    // No rod wholly on the sheet: nothing is written and nothing said.
    const std::optional<QByteArray> dati =
        Componi_Compito(figura, m_foglio.size(), m_foglio.Altezza_Testo(QStringLiteral("A")));
    if (!dati)
        return false;

    if (!soluzione_confermata(figura)) {
        // An Enter that answered No in haste must not pass for a save.
        m_servizi.messaggi.Messaggio(IconaMessaggio::Informazione, TESTO_NON_SALVATO, {Risposta::Ok});
        Dai_Fuoco(&m_foglio);
        return false;
    }

    Figura& corrente = m_stato.Figura_Corrente;
    const EsitoSalvataggio esito = Salva_Compito(corrente.Percorso, m_stato.Cartella_Figure, *dati);
    if (!esito.riuscito()) {
        // Never the confirmation for a file that was not written.
        m_servizi.messaggi.Messaggio(IconaMessaggio::Errore, Messaggio_Errore_Salvataggio(esito.errore),
                                     {Risposta::Ok});
        Dai_Fuoco(&m_foglio);
        return false;
    }
    corrente.Percorso = esito.percorso;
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
