#pragma once

#include "core/file_errors.h"
#include "tasks/file_read.h"
#include "tasks/ini_file.h"

#include <QString>
#include <optional>

// Reads and writes single keys of one INI file: set IniPath and Sezione, then read or write.
// One instance serves the whole program.
//
// The file read last is kept parsed while it stays the same on disk (same size, modification
// time, and where the system tells it, the same inode and change time), so every read still
// sees the file as it is now and a task is parsed once per load however many keys it has.
class WRini
{
public:
    // The default path is "Bastelli.ini" in the program's folder (the executable's when empty).
    explicit WRini(const QString& cartella_programma = {});

    QString IniPath() const { return m_ini_path; }
    // "win" in any case selects the Bastelli.ini of the Windows folder. With no Windows folder
    // here, that is the user's configuration folder (~/.config), where per-user settings live.
    void setIniPath(const QString& vData);

    QString Sezione() const { return m_sezione; }
    void setSezione(const QString& vData) { m_sezione = vData; }

    // The value of the key in Sezione of IniPath, at most 254 bytes of the file's code, or
    // DefaultValue without blanks at its end. Never creates a file; never reads one over
    // DIMENSIONE_MAX.
    QString LeggiINI(const QString& Chiave, const QString& DefaultValue);

    // Non-zero on success. The whole file is written anew beside the old one and put in its place
    // in one step, so a failure leaves the old file whole. A missing folder fails and creates
    // nothing; so does a name no read could find again (IniDocumento::scrivi).
    qint32 ScriviINI(const QString& Chiave, const QString& Valore);

    // Why the last write failed.
    ErroreFile UltimoErrore() const { return m_errore; }

    // IniPath as it is on disk now, parsed, for many reads of one moment (a whole task); valid
    // until the next call. Nothing when it cannot be read: UltimaLettura tells why.
    const IniDocumento* Documento();
    StatoLettura UltimaLettura() const { return m_lettura; }

private:
    struct Impronta
    {
        qint64 dimensione = -1;
        qint64 modifica_ns = 0;
        qint64 cambio_ns = 0;
        quint64 inode = 0;
        friend bool operator==(const Impronta&, const Impronta&) = default;
    };
    static std::optional<Impronta> Rileva(const QString& percorso, const QByteArray& codificato);
    void sezione_predefinita();

    QString m_percorso_windows;
    QString m_ini_path;
    QByteArray m_ini_path_codificato; // as the system takes it, made once per path
    QString m_sezione;
    ErroreFile m_errore;
    StatoLettura m_lettura = StatoLettura::ASSENTE;

    QString m_percorso_in_memoria;
    Impronta m_impronta;
    IniDocumento m_documento;
    bool m_in_memoria = false;
};
