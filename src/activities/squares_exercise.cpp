/*
 * Draws one squares exercise: a hatched, sunken square, the question written out with animation,
 * then the answer box placed, cleared, focused and framed. Obiettivi is reset to one empty target,
 * and `Compito_Risolto` to false, before anything is drawn.
 */
#include "activities/squares_exercise.h"

#include "activities/answer_box.h"
#include "core/edges.h"
#include "core/fills.h"
#include "core/focus.h"
#include "core/palette.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/sheet.h"

#include <QPainter>

EsercizioQuadrati::EsercizioQuadrati(Stato& stato, Servizi& servizi, Foglio& foglio, CasellaRisposta& Text1)
    : m_stato(stato), m_servizi(servizi), m_foglio(foglio), m_text1(Text1)
{
}

void EsercizioQuadrati::Quadrati_Potenze()
{
    const int tipo = m_stato.Tipo_Attivita;
    Obiettivi.assign(1, Obiettivo{});
    m_stato.Compito_Risolto = false;
    m_foglio.setAutoRedraw(true);

    const Rettangolo a = AREA_QUADRATO;
    const QRect quadrato(a.left, a.top, a.right - a.left, a.bottom - a.top);
    m_foglio.Disegna(
        [&](QPainter& p) {
            Pennello_Retinato(p, quadrato, 3, m_foglio.ForeColor(), m_foglio.BackColor());
            Disegna_Bordo_3D(p, quadrato, BORDO_INCASSATO);
        },
        quadrato);

    // n lies between 1 and 10 and comes from the shared sequence, which PreparaFoglio restarts on
    // each change of activity.
    const int n = m_servizi.sequenza.Sequenza_Casuale(1, 10);
    Obiettivi.front() = Obiettivo_Quadrati(tipo, n);
    const QString domanda = Domanda_Quadrati(tipo, n);
    const int d = Distanza_Risposta(tipo, m_foglio.Larghezza_Testo(domanda));
    // y is 375 minus the height of a letter, so the text stands on the grid line at y = 375.
    Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, m_foglio, domanda, 50,
                   static_cast<float>(375 - m_foglio.Altezza_Testo(QStringLiteral("A"))), 10, false, 0);

    const QRect casella(Sinistra_Risposta(d), RISPOSTA_ALTO, RISPOSTA_LARGHEZZA, RISPOSTA_ALTEZZA);
    m_text1.setGeometry(casella);
    // For a squares kind this caps the answer at 3 characters.
    m_text1.Limita_Lunghezza(Lunghezza_Risposta(tipo, {}));
    m_text1.clear();
    m_text1.Mostra_Domanda();
    m_text1.setEnabled(true);
    Dai_Fuoco(&m_text1);
    m_foglio.Disegna(
        [&](QPainter& p) {
            p.setPen(BLU);
            p.setBrush(Qt::NoBrush);
            // The frame lies one pixel outside the box; the redraw area is widened by 2 on each
            // side so the whole pen is covered.
            p.drawRect(casella.left() - 1, casella.top() - 1, casella.width() + 2, casella.height() + 1);
        },
        casella.adjusted(-2, -2, 2, 2));
    m_foglio.setAutoRedraw(false);
}
