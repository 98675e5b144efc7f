#pragma once

#include <QString>

// What an answer is worth, in the squares and the tasks alike.
enum class Giudizio
{
    Incompleto, // not yet a whole answer: rods below the target, or fewer characters than it has
    Giusto,
    Sbagliato,
};

// The rods lying in the square add up to `somma`: below the target they are kept as a start.
Giudizio Giudica_Quadrato(int somma, int atteso);

// A typed squares answer is judged once it has as many digits as the answer.
Giudizio Giudica_Risposta_Quadrati(const QString& testo, int atteso);

// A typed task answer is judged once it is as long as the solution, in capitals ("cm" answers
// "CM" too). A task without a solution is never judged.
Giudizio Giudica_Risposta_Compito(const QString& testo, const QString& soluzione);
