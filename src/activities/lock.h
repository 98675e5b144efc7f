#pragma once

class CasellaRisposta;
class Foglio;
struct Servizi;
struct Stato;

// The lock: an exercise left unsolved keeps the child on it, unless a teacher holds the override
// chord. The one rule every change of activity, task or type asks.
constexpr bool Cambio_Permesso(bool Compito_Risolto, bool Sblocco)
{
    return Compito_Risolto || Sblocco;
}

// The rule with the chord read from the keyboard as it is now, and what a refused change does.
class Blocco
{
public:
    Blocco(Stato& stato, Servizi& servizi, Foglio& foglio, CasellaRisposta& Text1);

    bool Permesso() const;
    // "errato", the warning typed on the sheet once until a change succeeds, and the keyboard back
    // to the child's answer.
    void Rifiuta_Cambio();

private:
    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    CasellaRisposta& m_text1;
};
