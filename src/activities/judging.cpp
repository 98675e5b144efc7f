/*
 * Turns a rod sum or a typed answer into a Giudizio, holding Incompleto until the answer is whole.
 */
#include "activities/judging.h"

Giudizio Giudica_Quadrato(int somma, int atteso)
{
    if (somma < atteso)
        return Giudizio::Incompleto;
    return somma == atteso ? Giudizio::Giusto : Giudizio::Sbagliato;
}

Giudizio Giudica_Risposta_Quadrati(const QString& testo, int atteso)
{
    const QString risposta = QString::number(atteso);
    // With target 12, "1" has one digit of two and stays Incompleto, while "13" is Sbagliato.
    if (testo.size() != risposta.size())
        return Giudizio::Incompleto;
    return testo == risposta ? Giudizio::Giusto : Giudizio::Sbagliato;
}

Giudizio Giudica_Risposta_Compito(const QString& testo, const QString& soluzione)
{
    if (testo.isEmpty() || testo.size() != soluzione.size())
        return Giudizio::Incompleto;
    // Comparing both upper-cased makes the match case-blind.
    return testo.toUpper() == soluzione.toUpper() ? Giudizio::Giusto : Giudizio::Sbagliato;
}
