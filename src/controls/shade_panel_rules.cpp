/*
 * Pure rules behind ShadePanel: colour normalising, the step rules on property writes, and the
 * conversion of settings plus a size into lines. Disegno_Sfumatura chains the rest:
 * Passi_Sfumatura gives n, Colori_Sfumatura the n + 1 colours, Penna_Veneziana the stripe width,
 * and each line is placed j pixels in for smooth effects or j times the step for stripes.
 */
#include "controls/shade_panel_rules.h"

#include "core/rounding.h"

#include <algorithm>

namespace {
bool Veneziana(int effetto)
{
    return effetto == VENEZIANA_ORIZZONTALE || effetto == VENEZIANA_VERTICALE;
}

int Passi_Veneziana(int lato, int passo)
{
    if (passo <= 0)
        return 0; // no step can be formed
    // A side of 100 with step 3 gives 100 / 3 + 100 % 3 = 33.33 + 1 = 34.33 before Arrotonda.
    return Arrotonda(static_cast<double>(lato) / passo + lato % passo);
}
} // namespace

QColor Colore_RGB(const QColor& colore)
{
    const QColor rgb = colore.toRgb();
    // Rebuilt from its three components, so the result has full alpha whatever its source.
    return QColor(rgb.red(), rgb.green(), rgb.blue());
}

void Scrivi_Effect(ImpostazioniSfumatura& impostazioni, int effetto)
{
    impostazioni.Effect = effetto;
    // Any effect outside the four known ones leaves StepWidth untouched.
    if (effetto == SFUMATURA_DALL_ALTO || effetto == SFUMATURA_DA_SINISTRA)
        impostazioni.StepWidth = 1;
    if (Veneziana(effetto) && impostazioni.StepWidth < 2)
        impostazioni.StepWidth = 2;
}

void Scrivi_StepWidth(ImpostazioniSfumatura& impostazioni, qint16 passo)
{
    impostazioni.StepWidth = passo <= 0 ? 1 : passo;
    if (Veneziana(impostazioni.Effect) && impostazioni.StepWidth < 2)
        impostazioni.StepWidth = 2;
}

int Passi_Sfumatura(int effetto, int passo, QSize interno)
{
    switch (effetto) {
    case SFUMATURA_DALL_ALTO:
        return interno.height();
    case VENEZIANA_ORIZZONTALE:
        return Passi_Veneziana(interno.height(), passo);
    case SFUMATURA_DA_SINISTRA:
        return interno.width();
    case VENEZIANA_VERTICALE:
        return Passi_Veneziana(interno.width(), passo);
    default:
        return 0;
    }
}

std::vector<QColor> Colori_Sfumatura(const QColor& colore1, const QColor& colore2, int n)
{
    // One colour is enough for n of 0, since the drawing loop then reads only entry 0.
    if (n <= 0)
        return {colore1};
    const double passo[3] = {static_cast<double>(colore2.red() - colore1.red()) / n,
                             static_cast<double>(colore2.green() - colore1.green()) / n,
                             static_cast<double>(colore2.blue() - colore1.blue()) / n};
    double valore[3] = {static_cast<double>(colore1.red()), static_cast<double>(colore1.green()),
                        static_cast<double>(colore1.blue())};
    std::vector<QColor> colori;
    colori.reserve(static_cast<size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) {
        // The step is added before the first entry is stored: red from 0 to 100 with n 4 gives 25,
        // 50, 75, 100, 125, each running value clamped so nothing passes 255.
        for (int c = 0; c < 3; ++c)
            valore[c] = std::clamp(valore[c] + passo[c], 0.0, 255.0);
        colori.emplace_back(Arrotonda(valore[0]), Arrotonda(valore[1]), Arrotonda(valore[2]));
    }
    return colori;
}

int Penna_Veneziana(int passo, int precedente)
{
    const int meta = passo / 2;
    if (meta <= 0)
        return precedente;
    // A step of 7 gives meta 3, 7 % 3 = 1, width 4.
    return passo % meta + meta;
}

DisegnoSfumatura Disegno_Sfumatura(const ImpostazioniSfumatura& impostazioni, QSize interno, int penna_precedente)
{
    const int effetto = impostazioni.Effect;
    const int passo = impostazioni.StepWidth;
    const int n = Passi_Sfumatura(effetto, passo, interno);
    DisegnoSfumatura disegno;
    disegno.penna = penna_precedente;
    // The direction is set before the range check, so an unknown effect returns Horizontal, no
    // lines and the previous pen unchanged.
    disegno.verso = effetto == SFUMATURA_DA_SINISTRA || effetto == VENEZIANA_VERTICALE ? Qt::Vertical : Qt::Horizontal;
    if (effetto < SFUMATURA_DALL_ALTO || effetto > VENEZIANA_VERTICALE)
        return disegno;
    const bool veneziana = Veneziana(effetto);
    // Smooth effects always draw 1-pixel lines, one per row or column.
    disegno.penna = veneziana ? Penna_Veneziana(passo, penna_precedente) : 1;
    const std::vector<QColor> colori = Colori_Sfumatura(impostazioni.Color1, impostazioni.Color2, n);
    disegno.linee.reserve(colori.size());
    for (int j = 0; j <= n; ++j)
        disegno.linee.push_back({veneziana ? j * passo : j, disegno.penna, colori[static_cast<size_t>(j)]});
    return disegno;
}
