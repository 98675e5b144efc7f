#pragma once

#include "activities/squares.h"
#include "sheet/rods.h"

#include <vector>

class Bastelli;
class CasellaRisposta;
class Foglio;
class Riscontro;
struct Obiettivo;
struct Servizi;
struct Stato;

// Judges the child's answers and gives their feedback: rods that come to lie in the highlighted
// square (`Controlla_Risultati`, asked by the rod handlers) and the text of the answer box
// (`Text1_Change`), by the kind of exercise on the sheet.
class ControlloRisposte : public GiudiceBastelli
{
public:
    // `Obiettivi`: the squares exercise's targets, read when an answer comes.
    ControlloRisposte(Stato& stato, Servizi& servizi, Foglio& foglio, Bastelli& bastelli, CasellaRisposta& Text1,
                      Riscontro& riscontro, const std::vector<Obiettivo>& Obiettivi);

    std::optional<Rettangolo> Area() const override;
    bool Controlla_Risultati() override;
    // The answer box's change event: also when the program empties it.
    void Text1_Change();

private:
    void risposta_quadrati(const Obiettivo& o);
    void risposta_compito();
    // A wrong typed answer: the tally's red square, then the answer shown selected before it goes.
    void risposta_sbagliata();
    void disegna_soluzione(const Obiettivo& o);
    void scrivi(const QString& testo, int x, int y, int ritardo, bool suono);

    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    Bastelli& m_bastelli;
    CasellaRisposta& m_text1;
    Riscontro& m_riscontro;
    const std::vector<Obiettivo>& m_obiettivi;
};
