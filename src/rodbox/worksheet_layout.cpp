/*
 * Lays out a task worksheet as a list of placed elements, each with a page and a rectangle. The
 * figure's grid and rods go at the top of page 0, at the first whole reduction that fits. The
 * scale line, the text lines and the answer box then flow down a column that starts new pages as
 * needed. A header, and a footer when there is a file name, are repeated on every page. Text
 * heights come from the caller's measuring function, so nothing here paints.
 */
#include "rodbox/worksheet_layout.h"

#include "rodbox/print_layout.h"

#include <algorithm>

namespace {

constexpr double SPAZIO_MM = 6;       // between the figure, the text and the answer box
constexpr double SPAZIO_RIGHE_MM = 2; // between two text lines
constexpr double SPAZIO_SCALA_MM = 2; // between the figure and its scale
// Measures are compared in whole-millimetre limits: a figure that fills them exactly still fits.
constexpr double TOLLERANZA_MM = 1e-9;

// Places blocks from the top of the page down, starting a new page when the next block would run
// into the foot.
class Colonna
{
public:
    // The column writes straight into the caller's result, raising its page count and appending
    // elements; m_y starts at the top of the body.
    Colonna(SchedaImpaginata& scheda, double sinistra, double cima, double fondo)
        : m_scheda(scheda), m_sinistra(sinistra), m_cima(cima), m_fondo(fondo), m_y(cima)
    {
    }

    double y() const { return m_y; }

    void metti(VoceScheda voce, double spazio, QSizeF dimensione, const QString& testo = {})
    {
        // A block that would cross the foot moves to a fresh page, except on an empty page, where
        // it is placed anyway however tall it is.
        if (!m_vuota && m_y + spazio + dimensione.height() > m_fondo + TOLLERANZA_MM) {
            ++m_scheda.pagine;
            m_y = m_cima;
            m_vuota = true;
        }
        // At the top of a page the gap before a block is dropped.
        if (!m_vuota)
            m_y += spazio;
        const QRectF posto(QPointF(m_sinistra, m_y), dimensione);
        // pagine counts pages from 1, while an element's page counts from 0.
        m_scheda.elementi.push_back({voce, m_scheda.pagine - 1, posto, testo, 0});
        m_y += dimensione.height();
        m_vuota = false;
    }

    // The figure is laid by its caller: the column only moves below it.
    void salta(double altezza)
    {
        m_y += altezza;
        // Once the figure is in, the column is no longer empty, so the next block keeps its gap.
        m_vuota = false;
    }

private:
    SchedaImpaginata& m_scheda;
    double m_sinistra, m_cima, m_fondo, m_y;
    bool m_vuota = true;
};

// The union of all rods; with no rods it stays empty, and the figure is skipped.
QRect Ingombro(const std::vector<QRect>& bastelli)
{
    QRect ingombro;
    for (const QRect& b : bastelli)
        ingombro = ingombro.united(b);
    return ingombro;
}

} // namespace

QString Testo_Scala(int riduzione)
{
    return QStringLiteral("Scala 1:") + QString::number(riduzione);
}

SchedaImpaginata Impagina_Scheda(const SchedaCompito& scheda, QSizeF area_mm, const MisuraTesto& misura)
{
    SchedaImpaginata risultato;
    const LimitiStampa limiti = Limiti_Stampa(area_mm);
    const double sinistra = 1;
    const double testa = 1;
    // The body starts below the 1 mm top, the 8 mm header and a 6 mm gap, at 15 mm.
    const double cima = testa + ALTEZZA_INTESTAZIONE_MM + SPAZIO_MM;
    const double larghezza = limiti.destra - sinistra;
    // Room is left at the bottom for the 4 mm foot and a 6 mm gap above it.
    const double fondo = limiti.basso - ALTEZZA_PIEDE_MM - SPAZIO_MM;

    QStringList righe;
    std::vector<double> altezze;
    for (const QString& riga : scheda.righe) {
        // Blank lines are neither measured nor printed.
        if (riga.trimmed().isEmpty())
            continue;
        righe << riga;
        altezze.push_back(misura(riga, larghezza));
    }

    // What must fit below the figure; the figure keeps at least half the page whatever the text.
    double sotto = 0;
    for (size_t i = 0; i < altezze.size(); ++i)
        sotto += (i == 0 ? SPAZIO_MM : SPAZIO_RIGHE_MM) + altezze[i];
    if (scheda.casella_risposta)
        sotto += SPAZIO_MM + ALTEZZA_CASELLA_MM;
    // With 200 mm of body and 150 mm of text below, the figure gets max(50, 100) = 100 mm.
    const double per_figura = std::max(fondo - cima - sotto, (fondo - cima) / 2);

    Colonna colonna(risultato, sinistra, cima, fondo);
    const QRect figura = Ingombro(scheda.bastelli);
    if (!figura.isEmpty()) {
        const QRect ingombro = figura.adjusted(-1, -1, 1, 1); // the grid's border square
        const auto entra = [&](int k) {
            // A square shrinks to LATO_STAMPA_MM / k, and the height of the scale line counts only
            // when the figure is reduced.
            const double lato = double(LATO_STAMPA_MM) / k;
            const double nota = k > 1 ? SPAZIO_SCALA_MM + ALTEZZA_SCALA_MM : 0;
            return ingombro.width() * lato <= larghezza + TOLLERANZA_MM &&
                   ingombro.height() * lato + nota <= per_figura + TOLLERANZA_MM;
        };
        int k = 1;
        // Tries 1:1, 1:2, 1:3 and so on, keeping the first that fits both the width and the
        // figure's height budget.
        while (!entra(k))
            ++k;
        risultato.riduzione = k;
        const double lato = double(LATO_STAMPA_MM) / k;
        // The grid is centred across the width.
        const double x0 = sinistra + (larghezza - ingombro.width() * lato) / 2;
        risultato.elementi.push_back(
            {VoceScheda::Griglia, 0, QRectF(x0, cima, ingombro.width() * lato, ingombro.height() * lato), {}, 0});
        for (const QRect& b : scheda.bastelli) {
            // Each rod is placed from its offset to the grid's corner, in squares times the side.
            const QRectF mm(x0 + (b.left() - ingombro.left()) * lato, cima + (b.top() - ingombro.top()) * lato,
                            b.width() * lato, b.height() * lato);
            // A rod's length is its longer side in squares, whether it lies flat or stands.
            risultato.elementi.push_back({VoceScheda::Bastello, 0, mm, {}, std::max(b.width(), b.height())});
        }
        // The column moves past the figure, which always stays on page 0.
        colonna.salta(ingombro.height() * lato);
        if (k > 1)
            colonna.metti(VoceScheda::Scala, SPAZIO_SCALA_MM, {larghezza, ALTEZZA_SCALA_MM}, Testo_Scala(k));
    }

    for (qsizetype i = 0; i < righe.size(); ++i)
        colonna.metti(VoceScheda::Riga, i == 0 ? SPAZIO_MM : SPAZIO_RIGHE_MM, {larghezza, altezze[size_t(i)]},
                      righe[i]);
    if (scheda.casella_risposta)
        colonna.metti(VoceScheda::Casella, SPAZIO_MM, {LARGHEZZA_CASELLA_MM, ALTEZZA_CASELLA_MM});

    const QRectF intestazione(sinistra, testa, larghezza, ALTEZZA_INTESTAZIONE_MM);
    // Headers are added after the column has finished, when the page count is final.
    for (int p = 0; p < risultato.pagine; ++p)
        risultato.elementi.push_back({VoceScheda::Intestazione, p, intestazione, TESTO_INTESTAZIONE, 0});
    const QRectF piede(sinistra, limiti.basso - ALTEZZA_PIEDE_MM, larghezza, ALTEZZA_PIEDE_MM);
    // The footer is printed only when there is a file name.
    if (!scheda.nome_file.isEmpty())
        for (int p = 0; p < risultato.pagine; ++p)
            risultato.elementi.push_back({VoceScheda::Piede, p, piede, scheda.nome_file, 0});
    return risultato;
}
