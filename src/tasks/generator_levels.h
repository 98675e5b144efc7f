#pragma once

#include <QtGlobal>
#include <vector>

// The levels of the generated tasks, as data: each level of each kind of task is a list of
// families of figures, and a family is every figure of one form whose measures lie in its ranges.

constexpr int LIVELLI = 3;

enum class Forma : quint8
{
    Rettangolo, // solid, in rows of rods (or in columns, standing)
    Cornice,    // only a border of rods, one square wide
    L,
    T,
    U,
    E,
    F,
    H,
    Croce,
    Scala,
};

// What a task asks of its figure.
enum class Domanda : quint8
{
    Perimetro, // of the outer outline
    Area,      // the squares inside the outer outline, a frame's inside included
    Nome,      // of the figure or of the letter it forms
    Lati,      // of the outer outline
    Angoli,    // of the outer outline, the inward ones included
    Bastelli,  // how many rods
};

// The sides of a rectangle's or a frame's box.
enum class LatiScatola : quint8
{
    Qualsiasi,
    Uguali,  // squares only
    Diversi, // no squares
};

struct Intervallo
{
    int minimo;
    int massimo;
};

struct Famiglia
{
    Forma forma;
    // Rettangolo and Cornice: the long side and the short one, each figure lying and standing.
    // The other forms, upright as letters are: the box's width and height.
    Intervallo larghezza;
    Intervallo altezza;
    // The width of the strokes (L, T, U, E, F, H, Croce), or of a step (Scala; one row high).
    Intervallo spessore = {1, 1};
    // Rettangolo: every row of two rods; Cornice: its long sides of two rods. At every cut that
    // leaves both rods 10 or shorter, one figure each; else each strip is one rod.
    bool tagliata = false;
    LatiScatola lati = LatiScatola::Qualsiasi;
    // What its tasks ask, one at random.
    std::vector<Domanda> domande;
};

// The families of a level: `tipo` 0 to 3 (the task types), `livello` 1 to LIVELLI.
const std::vector<Famiglia>& Famiglie_Livello(int tipo, int livello);
