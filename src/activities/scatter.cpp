/*
 * Animates the rods flying off the sheet, then clears them. Lancia_Bastelli moves one rod at a
 * time until it leaves the screen; Sparpaglia_Bastelli gives every visible rod its own step, then
 * moves them all in rounds until none moves. Both let events run between steps through
 * PacingService. Both stop early once `Stato::Attivita_Corrente` changes, and both end with
 * Scarica_Bastelli.
 */
#include "activities/scatter.h"

#include "core/pacing.h"
#include "core/rounding.h"
#include "core/routines.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"

#include <QPointer>
#include <cstdlib>
#include <vector>

namespace {
constexpr int ATTESA_LANCIO = 10;
constexpr int GRADI_MIN = 45;
constexpr int GRADI_MAX = 315;

// An empty source means a random direction drawn through `pacing`.
int Nuova_Direzione(PacingService& pacing, const Sorgente_Direzioni& direzione)
{
    return direzione ? direzione() : Numero_Casuale(pacing, GRADI_MIN, GRADI_MAX);
}

// Its own visibility, not the window's: the rods fly whether or not the window is shown yet.
bool Visibile(const Bastello* bastello)
{
    return !bastello->isHidden();
}
}

QPoint Passo_Bastello(int gradi, int velocita)
{
    return {Arrotonda(Coseno_Gradi(gradi) * velocita), Arrotonda(Seno_Gradi(gradi) * velocita)};
}

QPoint Sposta_Di_Un_Passo(QPoint posizione, QPoint passo)
{
    // The step's x is subtracted and its y added, so a positive x part moves the rod left and a
    // positive y part moves it down.
    return {posizione.x() - passo.x(), posizione.y() + passo.y()};
}

bool Fuori_Schermo(const QRect& bastello, QSize schermo)
{
    // Example: a rod 40 wide at left -40 ends at 0 and is gone; at left -39 one pixel still shows.
    return bastello.left() + bastello.width() <= 0 || bastello.left() >= schermo.width()
        || bastello.top() + bastello.height() <= 0 || bastello.top() >= schermo.height();
}

void Lancia_Bastelli(const Stato& stato, PacingService& pacing, Bastelli& bastelli, QSize schermo, int velocita,
                     const Sorgente_Direzioni& direzione)
{
    const int attivita = stato.Attivita_Corrente;
    const auto tutti = bastelli.Tutti();
    // QPointers, because a rod destroyed while events run turns its pointer null instead of
    // leaving it dangling.
    const std::vector<QPointer<Bastello>> elenco(tutti.begin(), tutti.end());
    // Events run between steps and may remove or destroy a rod: such a rod is left alone.
    for (const QPointer<Bastello>& bastello : elenco) {
        if (!bastelli.Presente(bastello) || !Visibile(bastello))
            continue;
        const QPoint passo = Passo_Bastello(Nuova_Direzione(pacing, direzione), velocita);
        // A rod that does not move would never leave.
        if (!passo.isNull()) {
            // Stops when the rod is removed, has left the screen, or the activity changed during
            // the pause.
            do {
                if (!bastelli.Presente(bastello) || Fuori_Schermo(bastello->geometry(), schermo))
                    break;
                bastello->move(Sposta_Di_Un_Passo(bastello->pos(), passo));
                pacing.lascia_scorrere();
                pacing.attendi(ATTESA_LANCIO);
            } while (stato.Attivita_Corrente == attivita);
        }
        // After a change of activity no further rod is launched.
        if (stato.Attivita_Corrente != attivita)
            break;
    }
    bastelli.Scarica_Bastelli();
}

void Sparpaglia_Bastelli(const Stato& stato, PacingService& pacing, Bastelli& bastelli, QSize schermo, int velocita,
                         const Sorgente_Direzioni& direzione)
{
    const int attivita = stato.Attivita_Corrente;
    std::vector<Traiettoria> traiettorie;
    std::vector<QPointer<Bastello>> guardie;
    for (Bastello* bastello : bastelli.Tutti()) {
        if (!Visibile(bastello))
            continue;
        const QPoint passo = Passo_Bastello(Nuova_Direzione(pacing, direzione), velocita);
        // The index and the guard are kept side by side. Each round fetches the rod by index again
        // and moves it only if it is still the same, present object.
        traiettorie.push_back({bastello->Indice(), passo.x(), passo.y()});
        guardie.emplace_back(bastello);
    }
    const int n = static_cast<int>(traiettorie.size());

    int mossi = 0;
    do {
        mossi = 0;
        for (size_t i = 0; i < traiettorie.size(); ++i) {
            const Traiettoria& t = traiettorie[i];
            Bastello* bastello = bastelli.Elemento(t.Indice);
            if (!bastelli.Presente(guardie[i]) || bastello != guardie[i])
                continue;
            const QPoint passo(t.Passo_X, t.Passo_Y);
            if (passo.isNull() || Fuori_Schermo(bastello->geometry(), schermo))
                continue;
            bastello->move(Sposta_Di_Un_Passo(bastello->pos(), passo));
            pacing.lascia_scorrere();
            ++mossi;
        }
        // The pause grows as fewer rods move. With 5 rods it is 1 when all 5 move and 2 when 2
        // move.
        pacing.attendi(std::abs(n - 1 - mossi));
    } while (stato.Attivita_Corrente == attivita && mossi > 0);

    bastelli.Scarica_Bastelli();
}
