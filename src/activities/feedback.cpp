/*
 * Draws the child's feedback on the sheet: a smile for a right answer, and the tally of green and
 * red squares kept in Punteggio. Both paths switch the sheet's AutoRedraw on for their drawing and
 * then put back whatever the caller had.
 */
#include "activities/feedback.h"

#include "core/focus.h"
#include "core/palette.h"
#include "core/placement.h"
#include "core/rod_catalogue.h"
#include "core/rounding.h"
#include "sheet/sheet.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int LATO_SMILE = 84;
}

Riscontro::Riscontro(Foglio& foglio) : m_foglio(foglio) {}

void Riscontro::Mostra_Smile(double divisore_x, double divisore_y, bool conta)
{
    if (conta) {
        Punteggio.push_back(1);
        Disegna_Punteggio();
    }
    // The divisors place the smile: 2 centres it across. On an 800-pixel-high sheet, a divisor_y
    // of 1.6 gives (800 - 84) / 1.6 = 447.5, which Arrotonda rounds.
    const QRect voluto(Arrotonda((m_foglio.width() - LATO_SMILE) / divisore_x),
                       Arrotonda((m_foglio.height() - LATO_SMILE) / divisore_y), LATO_SMILE, LATO_SMILE);
    // Moved elsewhere when the wanted place would cover text the sheet has marked.
    const QRect posto = Posto_Libero(voluto, m_foglio.size(), m_foglio.Testi_Segnati());
    const bool persistente = m_foglio.AutoRedraw();
    m_foglio.setAutoRedraw(true);
    m_foglio.Disegna(
        [&](QPainter& p) {
            QSvgRenderer immagine(QStringLiteral(":/pictures/smile.svg"));
            immagine.render(&p, posto);
        },
        posto);
    m_foglio.setAutoRedraw(persistente);
    // The keyboard goes to the sheet afterwards.
    Dai_Fuoco(&m_foglio);
}

void Riscontro::Disegna_Punteggio()
{
    const int sinistra_cestino = m_foglio.Cestino().left;
    const auto posti = Posizioni_Punteggio(static_cast<int>(Punteggio.size()), m_foglio.height(), sinistra_cestino);
    const bool persistente = m_foglio.AutoRedraw();
    m_foglio.setAutoRedraw(true);
    m_foglio.Disegna([&](QPainter& p) {
        p.setPen(NERO);
        for (size_t i = 0; i < posti.size(); ++i) {
            const QRect quadro(posti[i], QSize(LATO, LATO));
            p.fillRect(quadro, Punteggio[i] == 1 ? VERDE : ROSSO);
            p.drawRect(quadro);
        }
    });
    m_foglio.setAutoRedraw(persistente);
    // Once the row is full the list empties, so the next answer starts a new tally; the squares
    // already drawn stay on the sheet.
    if (Punteggio_Completo(static_cast<int>(Punteggio.size()), sinistra_cestino))
        Punteggio.clear();
}
