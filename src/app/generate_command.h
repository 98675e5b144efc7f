#pragma once

#include "app/command_line.h"

#include <QString>

// What `--genera` did: the exit code and what to print, on stdout or on stderr.
struct EsitoGenera
{
    int uscita = 0;
    QString testo;
    bool su_errori = false;
};

// Writes the generated task as the editor would save it on this PC (the letter height measured
// on the sheet's font here), as a new task: never over a file that is there. Needs the
// application object, not a screen.
EsitoGenera Esegui_Genera(const RichiestaGenera& richiesta);
