#pragma once

#include <QString>
#include <optional>

inline const QString ESTENSIONE_COMPITO = QStringLiteral(".txt");

// A task file: its name ends in ".txt" in any letter case.
bool E_Nome_Compito(const QString& nome);

// "Fig_" and the number with at least three digits: Fig_001, Fig_042, Fig_1000.
QString Nome_Figura(int numero, const QString& estensione);

// The folder followed by the first Fig_ name from 1 upward that nothing in the folder bears in any
// letter case (a file or a folder).
QString Nuovo_Nome_Figura(const QString& cartella, const QString& estensione);

// The file name a rename gives for what the teacher typed: ".txt" appended when it holds no dot.
// Nothing for a name no file system here or on Windows can hold, or one that would reach out of
// the folder: empty, a path separator, "..", a control character, a character Windows forbids,
// a blank or a dot at its end; nor one beginning with a dot, which no list shows.
std::optional<QString> Nome_Rinomina(const QString& testo);
