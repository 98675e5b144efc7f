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

// The largest letters from 1 to `massimo` pixels at which the text fits; 1 when none does.
int Pixel_Massimi(const QString& testo, QSize spazio, int massimo, const MisuraTesto& misura)
{
    int basso = 1, alto = std::max(1, massimo);
    while (basso < alto) {
        const int medio = (basso + alto + 1) / 2;
        const QSize s = misura(testo, medio);
        if (s.width() <= spazio.width() && s.height() <= spazio.height())
            basso = medio;
        else
            alto = medio - 1;
    }
    return basso;
}

// The name on two lines: at the blank whose halves are closest in width, else in the middle.
QString Su_Due_Righe(const QString& nome, int pixel, const MisuraTesto& misura)
{
    const auto piu_larga = [&](qsizetype fine, qsizetype inizio) {
        return std::max(misura(nome.left(fine), pixel).width(), misura(nome.mid(inizio), pixel).width());
    };
    qsizetype migliore = -1;
    for (qsizetype i = 1; i + 1 < nome.size(); ++i)
        if (nome[i] == QLatin1Char(' ') && (migliore < 0 || piu_larga(i, i + 1) < piu_larga(migliore, migliore + 1)))
            migliore = i;
    if (migliore > 0)
        return nome.left(migliore) + QLatin1Char('\n') + nome.mid(migliore + 1);
    const qsizetype meta = (nome.size() + 1) / 2;
    return nome.left(meta) + QLatin1Char('\n') + nome.mid(meta);
}
} // namespace

TestoNome Testo_Nome(const QString& nome, QSize spazio, int massimo, const MisuraTesto& misura)
{
    const TestoNome una{nome, Pixel_Massimi(nome, spazio, massimo, misura)};
    if (una.pixel >= massimo || nome.size() < 2)
        return una;
    const QString due = Su_Due_Righe(nome, una.pixel, misura);
    const TestoNome divisa{due, Pixel_Massimi(due, spazio, massimo, misura)};
    return divisa.pixel > una.pixel ? divisa : una;
}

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
