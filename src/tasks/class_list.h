#pragma once

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The class list: one child's name a line, in the order the teacher typed them, at the root of
// the task folder. No list, or no valid name in it, and the program records nothing.
inline const QString FILE_CLASSE = QStringLiteral("Classe.txt");
constexpr int LUNGHEZZA_NOME_MAX = 40;

// Why the name cannot stand in the list beside `altri` (the other names), or nothing when it can:
// 1 to 40 letters, digits, blanks, apostrophes, dots and dashes, not beginning or ending with a
// dot or a blank, no name of a device on Windows (it names the child's folder of results), and not
// the same as another name in any letter case.
std::optional<QString> Errore_Nome_Alunno(const QString& nome, const QStringList& altri);

// The valid names of a list file's bytes, first of equal names kept: a byte-order mark, Windows
// line ends, blank lines and blanks around a name are taken in stride; other lines are skipped.
QStringList Nomi_Classe(const QByteArray& byte);
// The bytes of the list: UTF-8, one name a line.
QByteArray Byte_Classe(const QStringList& nomi);

// The list of the task folder (ending in a separator); empty when there is none or it cannot be read.
QStringList Carica_Classe(const QString& cartella);
// Written the safe way the tasks are: the old list stays whole until the new one takes its place.
ErroreFile Salva_Classe(const QString& cartella, const QStringList& nomi);
