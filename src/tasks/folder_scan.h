#pragma once

#include <QString>
#include <QStringList>

// The names in a folder, straight from the directory (no "." or ".."), without a look at each
// entry unless asked: a folder of thousands of tasks is read in a millisecond or two.
// With solo_file, only regular files (or links to them) whose names pass the filter are kept.
// A folder that is missing or cannot be read gives nothing.
QStringList Nomi_In_Cartella(const QString& cartella);
QStringList File_In_Cartella(const QString& cartella, bool (*filtro)(const QString& nome));
