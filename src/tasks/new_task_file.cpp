#include "tasks/new_task_file.h"

#include "tasks/folder_scan.h"

#include <QFileInfo>

std::optional<EsitoSalvataggio> Salva_Compito_Con_Nome(const QString& percorso, const QByteArray& dati)
{
    const QFileInfo file(percorso);
    // A link that leads nowhere is there as well.
    if (file.exists() || file.isSymLink())
        return std::nullopt;
    for (const QString& nome : Nomi_In_Cartella(file.absolutePath()))
        if (nome.compare(file.fileName(), Qt::CaseInsensitive) == 0)
            return std::nullopt;
    // The way a deleted task comes back: under its own name while that is free.
    return Ripristina_Compito({file.absoluteFilePath(), dati});
}
