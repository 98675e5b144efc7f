#pragma once

#include "activities/squares.h"
#include "activities/tally.h"
#include "sheet/rods.h"

#include <vector>

class CasellaRisposta;
class Foglio;
struct Stato;

// The squares exercises: setting one up, judging rods in the square and typed answers, and
// the feedback (smile, message, solution bars, tally).
class EsercizioQuadrati : public GiudiceBastelli
{
public:
    EsercizioQuadrati(Stato& stato, Foglio& foglio, Bastelli& bastelli, CasellaRisposta& Text1);

    void Quadrati_Potenze();
    std::optional<Rettangolo> Area() const override;
    bool Controlla_Risultati() override;
    void Text1_Change();
    void Mostra_Smile(double divisore_x, double divisore_y, bool conta);
    void Disegna_Punteggio();

    std::vector<Obiettivo> Obiettivi;
    Punteggio_Lista Punteggio;

private:
    void risposta_sbagliata();
    void disegna_soluzione(const Obiettivo& o);
    void scrivi(const QString& testo, int x, int y, int ritardo, bool suono);

    Stato& m_stato;
    Foglio& m_foglio;
    Bastelli& m_bastelli;
    CasellaRisposta& m_text1;
};
