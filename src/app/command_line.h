#pragma once

#include "app/startup.h"

#include <QString>
#include <QStringList>
#include <optional>

struct RigaComando
{
    OpzioniAvvio opzioni;
    std::optional<int> uscita; // set when the program ends at once: help, version, a wrong option
    QString testo;             // what it prints then
    bool su_errori = false;    // on stderr rather than stdout
};

// Reads the command line (the program's name first). A new option is one more entry in the
// table of command_line.cpp and one more field of OpzioniAvvio.
RigaComando Leggi_Riga_Comando(const QStringList& argomenti);
