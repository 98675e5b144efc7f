#pragma once

#include <QString>
#include <QStringList>

// The tasks that ship with the program, by type: resource paths, in name order.
QStringList Compiti_Iniziali(int tipo);

// Creates a missing type folder (one level) and fills it with the type's starter tasks, so a new
// machine has tasks. An existing folder is left alone, so tasks a teacher deleted stay deleted.
// True when it created the folder.
bool Prepara_Cartella_Tipo(const QString& cartella, int tipo);
