#pragma once

#include "tasks/file_errors.h"

#include <QByteArray>
#include <QString>

// Writes the whole file beside the old one and puts it in its place in one step: a failure at
// any point leaves the old file as it was (or no file, when there was none). A file marked
// read-only is refused, as the old platform refused it. The folder must exist.
ErroreFile Scrivi_Sostituendo(const QString& percorso, const QByteArray& dati);

// Gives the file a new name unless a file already bears it: never replaces one, even when another
// program takes the name at the same moment (QFile::rename, on meeting a name taken after its own
// look, falls back to copying over it). False, with the system's error number, when it did not.
bool Rinomina_Senza_Sostituire(const QString& vecchio, const QString& nuovo, int& numero_sistema);
