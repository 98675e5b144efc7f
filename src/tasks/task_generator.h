#pragma once

#include "tasks/generator_levels.h"
#include "tasks/task_file.h"

#include <optional>

// The generator's version: a kind, a level and a seed give the same task in every version that
// keeps this number. Any change to what they give (levels, figures, texts, places, the order of
// the draws) takes the next one.
constexpr int GENERATORE_VERSIONE = 1;

constexpr quint32 SEME_MASSIMO = 0xFFFFFFFFU;

struct CompitoGenerato
{
    // As a task file laid out like the starter tasks gives it: the figure where a figure may lie,
    // the text lines at the editor's starting place (x 50, from y 375, 700 wide) and the answer
    // frame under them, the records written for ALTEZZA_LETTERA_INIZIALI.
    Compito compito;
    Domanda domanda = Domanda::Perimetro;
    Forma forma = Forma::Rettangolo;
    int figura = 0; // its place among the level's figures (Figure_Livello)
};

// A task of that type (0 to 3, as the type buttons), level (1 to LIVELLI) and seed; nothing for
// a type or level that does not exist. Perimeters and areas answer what the editor's measure of
// the figure gives; shapes, the name of what was built or a count of its sides, corners or rods.
// The seeds of a level go through all its figures in a shuffled order before any comes back:
// every run of as many seeds as the level has figures, starting at a multiple of that number,
// shows each of them once.
std::optional<CompitoGenerato> Genera_Compito(int tipo, int livello, quint32 seme);
