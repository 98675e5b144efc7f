#pragma once

#include "core/activity_kinds.h"
#include "core/rod_catalogue.h"

#include <QString>

struct Figura
{
    QString Percorso;  // full path of the task file on the sheet; empty when none
    QString Soluzione; // the loaded task's solution text
    bool Modo_Edit = false;
};

// The program-wide variables, created once at start-up and passed to the windows that need them.
// Variables only: the services travel apart (core/services.h).
struct Stato
{
    Figura Figura_Corrente;
    int Attivita_Corrente = COSTRUISCI;
    int Tipo_Attivita = COSTRUISCI;
    bool Compito_Risolto = false;
    bool Occupato = false;
    bool Avviso_Mostrato = false;
    bool Movimento_Libero = false;
    // At the interactive whiteboard (`--lavagna`): a held press acts as the right button for the
    // mouse too, and rods and the bin are easier to hit.
    bool Lavagna = false;
    TabellaColori Colori_Bastelli{};
    QString Cartella_Compiti;   // the folder that holds the four type folders, ending in a separator
    QString Cartella_Figure;    // folder of the task files, ending in a separator
    // The folder that holds the class record's "Risultati" when not the task folder (a task folder
    // shared read-only); ending in a separator, empty for the task folder.
    QString Cartella_Registro;
};
