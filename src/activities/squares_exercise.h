#pragma once

#include "activities/squares.h"

#include <vector>

class CasellaRisposta;
class Foglio;
struct Servizi;
struct Stato;

// Sets up a squares exercise: the hatched square, the question and the answer box. Answers to it
// are judged by `ControlloRisposte`.
class EsercizioQuadrati
{
public:
    EsercizioQuadrati(Stato& stato, Servizi& servizi, Foglio& foglio, CasellaRisposta& Text1);

    void Quadrati_Potenze();

    std::vector<Obiettivo> Obiettivi;

private:
    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    CasellaRisposta& m_text1;
};
