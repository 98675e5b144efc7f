#pragma once

#include "core/rod_catalogue.h"
#include "core/routines.h"

#include <QString>

class PacingService;
class Suoni;

struct Figura
{
    QString Percorso;  // full path of the task file on the sheet; empty when none
    QString Soluzione; // the loaded task's solution text
    bool Modo_Edit = false;
};

// The program-wide variables, created once at start-up and passed to the windows that need them.
struct Stato
{
    Stato(PacingService& p, Suoni& s) : pacing(p), suoni(s), sequenza(p) {}

    PacingService& pacing;
    Suoni& suoni;
    SequenzaCasuale sequenza;

    Figura Figura_Corrente;
    int Attivita_Corrente = 0;
    int Tipo_Attivita = 0;
    bool Compito_Risolto = false;
    bool Sblocco = false;
    bool Occupato = false;
    bool Avviso_Mostrato = false;
    bool Movimento_Libero = false;
    TabellaColori Colori_Bastelli{};
    QString Cartella_Programma; // the program's own folder, ending in a separator
    QString Cartella_Figure;    // folder of the task files, ending in a separator
};
