#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The class record: one line a judged answer, in a file per child and per computer, readable by
// any spreadsheet (semicolons, a byte-order mark so that an Italian one gets the columns and the
// accents right).
inline const QString CARTELLA_RISULTATI = QStringLiteral("Risultati");
inline const QString ESITO_GIUSTO = QStringLiteral("giusto");
inline const QString ESITO_SBAGLIATO = QStringLiteral("sbagliato");

struct RigaRisultato
{
    QDateTime quando;  // local time
    QString attivita;  // "Quadrati 1", "Quadrati 2", "Compiti"
    QString esercizio; // the square's number, or the task's type folder and file name
    QString risposta;  // as typed, or the rods' sum
    bool giusto = false;
    int errori_prima = 0; // wrong answers before it on the same exercise
    int secondi = 0;      // since the exercise appeared

    bool operator==(const RigaRisultato&) const = default;
};

// "Quadrati 1", "Quadrati 2" or "Compiti" for the kind of exercise; empty for any other.
QString Nome_Attivita_Registro(int tipo);
// A task as the record names it: its type folder and file name ("Perimetri/Fig_001.txt").
QString Esercizio_Compito(const QString& percorso);

// The byte-order mark and the header line: how every record file begins.
QByteArray Inizio_File_Risultati();
// One line, ending in CR LF; a field that holds a semicolon, a quote or a line end is quoted.
QByteArray Riga_Risultato(const RigaRisultato& riga);
// The fields of a line of the file (without its line end), quotes undone; nothing for a line
// whose quotes do not close.
std::optional<QStringList> Campi_Csv(const QString& riga);
// A line back; nothing for the header, a broken line or one of another program.
std::optional<RigaRisultato> Leggi_Riga_Risultato(const QString& riga);

// The computer's name as a file name: what is neither a letter nor a digit nor a dash becomes a
// dash, at most 63 characters; "PC" when nothing is left.
QString Nome_File_PC(const QString& host);
