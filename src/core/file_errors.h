#pragma once

#include <QString>

class QFileDevice;

// A failed file operation, as the save error message shows it: a number and a description.
struct ErroreFile
{
    int numero = 0; // 0: no error
    QString descrizione;

    bool presente() const { return numero != 0; }
};

// The numbers the old program's file operations gave for the same failures.
constexpr int ERRORE_ARGOMENTO = 5;
constexpr int ERRORE_IO = 57;
constexpr int ERRORE_DISCO_PIENO = 61;
constexpr int ERRORE_PERMESSO = 70;
constexpr int ERRORE_ACCESSO = 75;
constexpr int ERRORE_PERCORSO = 76;

ErroreFile Crea_Errore(int numero);

// Why writing into the folder failed: from the system's error number, taken right after the
// failing call (the device's own text often says no more than "Unknown error"), else from what
// the device reported.
ErroreFile Errore_Scrittura(const QString& cartella, const QFileDevice& file, int numero_sistema);

// "Si è verificato l'errore n° ..." with the error's number and description.
QString Messaggio_Errore_Salvataggio(const ErroreFile& errore);
