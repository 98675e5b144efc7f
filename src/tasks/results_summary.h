#pragma once

#include "tasks/results_record.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The teacher's view of the class record: every computer's file of each child merged, counted per
// activity. Whatever cannot be read is skipped, counted and said, never the reason to drop the rest.

// The activities the record counts, in the order of the view's columns.
inline const std::array<QString, 3> ATTIVITA_REGISTRO{QStringLiteral("Quadrati 1"), QStringLiteral("Quadrati 2"),
                                                      QStringLiteral("Compiti")};

// A file is read up to this size; what lies beyond is said to be skipped.
constexpr qint64 LIMITE_FILE_RISULTATI = 32 * 1024 * 1024;

struct TotaliAttivita
{
    int giuste = 0;
    int sbagliate = 0;
    QDate ultimo_giorno; // null when the child has no line of that activity

    bool operator==(const TotaliAttivita&) const = default;
};

struct RigaAlunno
{
    RigaRisultato riga;
    QString pc; // the computer's file it came from, without ".csv"
};

struct RisultatiAlunno
{
    QString nome;
    std::array<TotaliAttivita, 3> attivita; // as ATTIVITA_REGISTRO
    QList<RigaAlunno> righe;                // every computer's, oldest first
};

struct LetturaRisultati
{
    QList<RisultatiAlunno> alunni; // by name, ignoring case
    int righe_saltate = 0;         // lines that could not be read, in files that could
    QStringList avvisi;            // what was skipped, one sentence a file
};

// Reads the results folder (ending in a separator): one folder per child, one ".csv" file per
// computer. A missing or empty folder gives no child and no warning. Runs on any thread.
LetturaRisultati Leggi_Risultati(const QString& cartella, qint64 limite_file = LIMITE_FILE_RISULTATI);

// What the view says under its table: the lines skipped here, and those this run could not write.
QString Testo_Avvisi(const LetturaRisultati& lettura, int non_scritte, const QString& motivo);
