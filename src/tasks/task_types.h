#pragma once

#include <QString>

// The four kinds of task, by the index of their type button.
constexpr int NUMERO_TIPI = 4;

// The name of a type, as its button's tooltip shows it.
QString Nome_Tipo(int tipo);

// Subfolder of the tasks folder that holds the task files of a type.
QString Sottocartella_Tipo(int tipo);

// The task folder of a type, ending in a separator. The tasks folder ends in one.
QString Cartella_Tipo(const QString& cartella_compiti, int tipo);
