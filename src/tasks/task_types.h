#pragma once

#include <QString>

// The four kinds of task, by the index of their type button.
constexpr int NUMERO_TIPI = 4;

// The name of a type, as its button's tooltip shows it.
QString Nome_Tipo(int tipo);

// Subfolder of "Figure" that holds the task files of a type.
QString Sottocartella_Tipo(int tipo);

// The task folder of a type under the program's folder, ending in a separator.
QString Cartella_Tipo(const QString& cartella_programma, int tipo);
