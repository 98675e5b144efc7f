/*
 * Reads a task file and builds its worksheet view: rod rectangles, trimmed text lines, whether an
 * answer box shows, and the file name. Empty paths and files that hold no task give nothing.
 */
#include "activities/task_worksheet.h"

#include "tasks/task_file.h"

#include <QFileInfo>

std::optional<SchedaCompito> Scheda_Del_Compito(WRini& ini, const QString& percorso)
{
    if (percorso.isEmpty())
        return std::nullopt;
    const Compito compito = Carica_Compito(ini, percorso);
    if (!compito.e_compito)
        return std::nullopt;
    SchedaCompito scheda;
    for (const RecordBastello& r : compito.bastelli)
        scheda.bastelli.emplace_back(r.L, r.T, r.W, r.H);
    for (const RecordLinea& linea : compito.linee)
        scheda.righe << linea.testo.trimmed();
    // As on the sheet: a solution record with a text frames an answer box.
    scheda.casella_risposta = compito.soluzione && !compito.soluzione->testo.isEmpty();
    // Only the name, without the folder.
    scheda.nome_file = QFileInfo(percorso).fileName();
    return scheda;
}
