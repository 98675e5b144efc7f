#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct Stato;

// The results folder of this run, ending in a separator: "Risultati" in the task folder, or in
// the folder given for the record.
QString Cartella_Dei_Risultati(const Stato& stato);

// Where a child's lines from one computer go: the results folder (ending in a separator), the
// child's folder, the computer's file.
QString File_Risultati(const QString& cartella, const QString& nome, const QString& pc);

// Appends one line to the child's file of this computer. The results folder and the child's are
// made when missing, readable by their owner and group only (minors' data). A new file is made whole, byte-order
// mark and header, under a temporary name and then given its name without replacing one that
// another process made meanwhile; the line then goes in one write at the end of the file, so
// lines are never interleaved or torn. Nothing, or why the line was not written.
std::optional<QString> Aggiungi_Risultato(const QString& cartella, const QString& nome, const QString& pc,
                                          const QByteArray& riga);
