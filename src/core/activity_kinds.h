#pragma once

// The activities, by the index of their tab; the same numbers are the kinds of exercise.
constexpr int NESSUNA_ATTIVITA = -1; // before the first activity has been set up
constexpr int COSTRUISCI = 0;        // free building
constexpr int COMPITI = 3;           // area, perimeter and shape tasks from the task files
constexpr int QUADRATI_1 = 5;        // the square of a number
constexpr int QUADRATI_2 = 6;        // the base of a square number

constexpr bool E_Quadrati(int tipo)
{
    return tipo == QUADRATI_1 || tipo == QUADRATI_2;
}

// An activity tab has been chosen: the indices run from the first tab to the last.
constexpr bool Attivita_Scelta(int attivita)
{
    return attivita >= COSTRUISCI && attivita <= QUADRATI_2;
}
