#pragma once

#include "tasks/task_folder.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A new task file under the path given, as the editor writes a new task: whole under a temporary
// name beside it, then given its name by a rename that never replaces a file. Nothing, and
// nothing written, when something of that name (in any letter case) is there already. When
// another program takes the name in the instant between the look and the rename, the task goes
// under the first free Fig_ name of the folder instead: the outcome names the file written.
std::optional<EsitoSalvataggio> Salva_Compito_Con_Nome(const QString& percorso, const QByteArray& dati);
