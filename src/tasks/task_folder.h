#pragma once

#include "tasks/file_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The task files of a type folder: names ending in ".txt" in any letter case, files only (no
// subfolders, no hidden files, so never a save of ours in progress), in alphabetical order
// regardless of case. A folder that is missing or cannot be read lists nothing.
QStringList Elenca_Compiti(const QString& cartella);

struct EsitoSalvataggio
{
    QString percorso; // the file written
    ErroreFile errore;

    bool riuscito() const { return !errore.presente(); }
};

// Writes a task's bytes. Over the current task when its file exists, replacing it in one step;
// otherwise as a new task: written whole under a temporary name of the folder, then given the
// first free Fig_ name with a rename that never replaces a file, taking the next number when
// another program took that one meanwhile. Nothing half-written is ever left under a task's name.
// The folder ends in a separator.
EsitoSalvataggio Salva_Compito(const QString& percorso_attuale, const QString& cartella, const QByteArray& dati);

// "Figura salvata in : " ... the confirmation of a save.
QString Messaggio_Salvataggio(const QString& cartella, const QString& percorso);

// Gives the task the name typed in the rename box (checked, ".txt" added when it has no dot).
// False, with nothing changed, for a refused name, a name another file bears in any letter case,
// or a failure; an unchanged name changes nothing either.
bool Rinomina_Compito(const QString& cartella, const QString& nome_attuale, const QString& testo);

// Deletes the task, read-only or not. False when it could not (already gone, say).
bool Elimina_Compito(const QString& percorso);
