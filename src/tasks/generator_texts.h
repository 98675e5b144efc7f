#pragma once

#include "tasks/generator_levels.h"

#include <QString>
#include <vector>

// What the sentences of a generated task name: the figure as it was built.
enum class Soggetto : quint8
{
    Bastello, // a rectangle of one rod
    Rettangolo,
    Quadrato,
    RettangoloMisto, // its rows of different rods
    QuadratoMisto,
    CorniceRettangolo,
    CorniceQuadrato,
    L,
    T,
    U,
    E,
    F,
    H,
    Croce,
    Scala,
};

// A task's text: its first line and a second one, empty when there is none. The program's own
// Italian, for the translation context below.
struct Consegna
{
    const char* prima;
    const char* seconda;
};

inline constexpr char CONTESTO_GENERATORE[] = "Generatore";

// The texts a task asking that of that figure may have; empty when the levels never ask it.
const std::vector<Consegna>& Consegne(Domanda domanda, Soggetto soggetto);

// The answer that names the figure: "QUADRATO", "L", "CROCE" ...
const char* Nome_Soggetto(Soggetto soggetto);

// A text of the tables above as the child reads it.
QString Testo_Generatore(const char* testo);
