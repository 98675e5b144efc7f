#pragma once

#include "app/startup.h"

#include <QString>
#include <QStringList>
#include <optional>

// `--genera TIPO --livello N [--seme N] FILE`: one generated task written to a file, and the end.
struct RichiestaGenera
{
    int tipo = 0;                // as the type buttons: 0 Perimetri ... 3 Forme
    int livello = 1;             // 1 to 3
    std::optional<quint32> seme; // none: one at random
    QString file;
};

struct RigaComando
{
    OpzioniAvvio opzioni;
    std::optional<RichiestaGenera> genera; // set when the program only writes a generated task
    bool senza_schermo = false;            // --genera, right or wrong: no screen is needed to answer
    std::optional<int> uscita; // set when the program ends at once: help, version, a wrong option
    QString testo;             // what it prints then
    bool su_errori = false;    // on stderr rather than stdout
};

// Reads the command line (the program's name first). A new option is one more entry in the
// table of command_line.cpp and one more field of OpzioniAvvio.
RigaComando Leggi_Riga_Comando(const QStringList& argomenti);
