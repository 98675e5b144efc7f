#include "activities/who_panel_layout.h"

#include <algorithm>

namespace {
constexpr int LARGHEZZA_NOME_MIN = 110; // "Nessuno" and a short name in large letters

GrigliaNomi Griglia(int voci, QSize pannello, int altezza)
{
    const int alto = std::max(1, pannello.height() - ALTEZZA_TITOLO_NOMI - SPAZIO_NOMI);
    GrigliaNomi g;
    g.righe = std::clamp(alto / (altezza + SPAZIO_NOMI), 1, std::max(1, voci));
    g.colonne = (voci + g.righe - 1) / g.righe;
    g.righe = (voci + g.colonne - 1) / g.colonne;
    const int larghezza = (pannello.width() - SPAZIO_NOMI) / g.colonne - SPAZIO_NOMI;
    g.pulsante = QSize(std::min(larghezza, LARGHEZZA_NOME_MAX), std::min(altezza, alto / g.righe - SPAZIO_NOMI));
    return g;
}
} // namespace

GrigliaNomi Griglia_Nomi(int voci, QSize pannello)
{
    voci = std::max(voci, 1);
    for (int altezza = ALTEZZA_NOME_MAX; altezza > ALTEZZA_NOME_MIN; altezza -= 4) {
        const GrigliaNomi g = Griglia(voci, pannello, altezza);
        if (g.pulsante.width() >= LARGHEZZA_NOME_MIN && g.pulsante.height() == altezza)
            return g;
    }
    // More names than the panel holds at the smallest size: one row each as tall as it can be.
    GrigliaNomi g = Griglia(voci, pannello, ALTEZZA_NOME_MIN);
    g.pulsante.setWidth(std::max(g.pulsante.width(), 1));
    g.pulsante.setHeight(std::max(g.pulsante.height(), 1));
    return g;
}
