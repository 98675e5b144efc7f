#pragma once

#include "activities/squares.h"

#include <vector>

class Bastelli;
class CasellaRisposta;
class Foglio;
class RegistroClasse;
class Riscontro;
struct Obiettivo;
struct Servizi;
struct Stato;

class Bastello;

// Judges the child's answers and gives their feedback: rods that come to lie in the highlighted
// square (`Controlla_Risultati`, for each rod the rods report placed) and the text of the answer
// box (`Text1_Change`), by the kind of exercise on the sheet.
class ControlloRisposte
{
public:
    // `Obiettivi`: the squares exercise's targets, read when an answer comes and marked when
    // typing solves one. Every answer that adds a square to the tally goes into the class record.
    ControlloRisposte(Stato& stato, Servizi& servizi, Foglio& foglio, Bastelli& bastelli, CasellaRisposta& Text1,
                      Riscontro& riscontro, std::vector<Obiettivo>& Obiettivi, RegistroClasse& registro);

    // A rod placed in a squares exercise: judged when it lies wholly in the square. Kept when the
    // sum stays below the target or reaches it; taken away, or glided back when it was moved
    // there, when the sum goes beyond or the square was already solved by typing.
    void Controlla_Risultati(Bastello* bastello, bool nuovo);
    // The answer box's change event: also when the program empties it.
    void Text1_Change();

private:
    // The rods in the square judged: false when the one just placed must go.
    bool giudica_quadrato(const Obiettivo& o);
    void risposta_quadrati(const Obiettivo& o);
    void risposta_compito();
    // A wrong typed answer: the tally's red square, then the answer shown selected before it goes.
    void risposta_sbagliata();
    void disegna_soluzione(const Obiettivo& o);
    void scrivi(const QString& testo, int x, int y, int ritardo, bool suono);
    void registra(const QString& risposta, bool giusto);

    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    Bastelli& m_bastelli;
    CasellaRisposta& m_text1;
    Riscontro& m_riscontro;
    std::vector<Obiettivo>& m_obiettivi;
    RegistroClasse& m_registro;
};
