#pragma once

#include <QString>

// The four kinds of task, by the index of their type button.
constexpr int NUMERO_TIPI = 4;
constexpr int TIPO_PERIMETRI = 0;
constexpr int TIPO_AREE_QUADRATI = 1;
constexpr int TIPO_AREE_RETTANGOLI = 2;

// The name of a type, as its button's tooltip shows it.
QString Nome_Tipo(int tipo);

// Subfolder of the tasks folder that holds the task files of a type.
QString Sottocartella_Tipo(int tipo);

// The task folder of a type, ending in a separator. The tasks folder ends in one.
QString Cartella_Tipo(const QString& cartella_compiti, int tipo);

// The type whose folder that is, among the type folders of the tasks folder; -1 for none.
int Tipo_Cartella(const QString& cartella_compiti, const QString& cartella);
