#pragma once

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The task files of a type folder: names ending in ".txt" in any letter case, files only (no
// subfolders, no hidden files, so never a save of ours in progress), in alphabetical order
// regardless of case. A folder that is missing or cannot be read lists nothing.
QStringList Elenca_Compiti(const QString& cartella);

struct EsitoSalvataggio
{
    QString percorso; // the file written
    ErroreFile errore;
    // Nothing written: the task's file is no longer the one loaded (changed, removed, or another
    // task under its name), so it is not replaced.
    bool conflitto = false;
    QByteArray impronta; // of the bytes written, for the next save's check

    bool riuscito() const { return !errore.presente() && !conflitto; }
};

// Writes a task's bytes. Over the current task, replacing it in one step, when `atteso` is given
// and the file still holds the bytes of that hash (Impronta_Byte of what was last loaded or saved)
// just before the new file takes its place; else nothing is written and the outcome is a conflict.
// Without `atteso`, over the current task when its file exists. The bytes go in the code and with
// the line ends of the file they replace. Otherwise as a new task: written whole under a temporary
// name of the folder, then given the first free Fig_ name with a rename that never replaces a
// file, taking the next number when another program took that one meanwhile. Nothing
// half-written is ever left under a task's name. The folder ends in a separator.
EsitoSalvataggio Salva_Compito(const QString& percorso_attuale, const QString& cartella, const QByteArray& dati,
                               const std::optional<QByteArray>& atteso = std::nullopt);

// "Figura salvata in : " ... the confirmation of a save.
QString Messaggio_Salvataggio(const QString& cartella, const QString& percorso);

// Gives the task the name typed in the rename box (checked, ".txt" added when it has no dot).
// False, with nothing changed, for a refused name, a name another file bears in any letter case,
// or a failure; an unchanged name changes nothing either.
bool Rinomina_Compito(const QString& cartella, const QString& nome_attuale, const QString& testo);

// A deleted task, as it was just before it went.
struct CompitoEliminato
{
    QString percorso;
    QByteArray byte; // empty when there is nothing to bring back: an empty, unreadable or too big file
};

// Deletes the task; the folder's rights decide, and the file's own mode is left alone. Nothing
// when it could not (already gone, say).
std::optional<CompitoEliminato> Elimina_Compito(const QString& percorso);

// Brings a deleted task back under its name, or under the next free Fig_ name when a file of that
// name (in any letter case) is there again; never replaces a file.
EsitoSalvataggio Ripristina_Compito(const CompitoEliminato& eliminato);
