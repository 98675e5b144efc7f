#pragma once

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QFileDevice;

// Writes the whole file beside the old one and puts it in its place in one step: a failure at
// any point (a full disk included) leaves the old file as it was, or no file when there was none,
// and no temporary file. A file with no write bit for anyone is refused, also to root, as the old
// platform refused a read-only file. The folder must exist.
ErroreFile Scrivi_Sostituendo(const QString& percorso, const QByteArray& dati);

// The same, asking `ancora_valido` once the new file is whole on the disk, right before it takes
// the old one's place: when that says no, nothing is written and the result is nothing.
std::optional<ErroreFile> Scrivi_Sostituendo_Se(const QString& percorso, const QByteArray& dati,
                                                const std::function<bool()>& ancora_valido);

// The file's data on the disk, not only in the system's cache: a full disk or a network share
// may report a failed write only here.
bool Sul_Disco(QFileDevice& file);

// Gives the file a new name unless a file already bears it: never replaces one, even when another
// program takes the name at the same moment (QFile::rename, on meeting a name taken after its own
// look, falls back to copying over it). False, with the system's error number, when it did not.
bool Rinomina_Senza_Sostituire(const QString& vecchio, const QString& nuovo, int& numero_sistema);
