#include "activities/squares_exercise.h"

#include "activities/answer_box.h"
#include "core/fills.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/rounding.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/rod.h"
#include "sheet/sheet.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int LATO_SMILE = 84;
constexpr int ATTESA_RIFIUTO = 500;
constexpr int PAUSA_COLONNA = 100;
const QColor VERDE = Colore_BGR(0x00FF00);
const QColor ROSSO = Colore_BGR(0x0000FF);
const QColor BLU = Colore_BGR(0xFF0000);

// The classic sunken 3-D edge, outer and inner borders, just inside the rectangle.
void Bordo_Incassato(QPainter& p, const QRect& r)
{
    const auto cornice = [&](const QRect& b, const QColor& alto_sinistra, const QColor& basso_destra) {
        p.setPen(alto_sinistra);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(basso_destra);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    cornice(r, Colore_BGR(0x808080), Colore_BGR(0xFFFFFF));
    cornice(r.adjusted(1, 1, -1, -1), Colore_BGR(0x404040), Colore_BGR(0xE3E3E3));
}
}

EsercizioQuadrati::EsercizioQuadrati(Stato& stato, Foglio& foglio, Bastelli& bastelli, CasellaRisposta& Text1)
    : m_stato(stato), m_foglio(foglio), m_bastelli(bastelli), m_text1(Text1)
{
}

std::optional<Rettangolo> EsercizioQuadrati::Area() const
{
    if (Obiettivi.empty())
        return std::nullopt;
    return Obiettivi.front().Area;
}

void EsercizioQuadrati::scrivi(const QString& testo, int x, int y, int ritardo, bool suono)
{
    Scrivi_Animato(m_stato.pacing, m_stato.suoni, m_foglio, testo, static_cast<float>(x), static_cast<float>(y),
                   ritardo, suono, 0);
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
            Bordo_Incassato(p, quadrato.adjusted(0, 0, -1, -1));
        },
        quadrato);

    const int n = m_stato.sequenza.Sequenza_Casuale(1, 10);
    Obiettivi.front() = Obiettivo_Quadrati(tipo, n);
    const QString domanda = Domanda_Quadrati(tipo, n);
    const int d = Distanza_Risposta(tipo, m_foglio.Larghezza_Testo(domanda));
    scrivi(domanda, 50, 375 - m_foglio.Altezza_Testo(QStringLiteral("A")), 10, false);

    const QRect casella(Sinistra_Risposta(d), RISPOSTA_ALTO, RISPOSTA_LARGHEZZA, RISPOSTA_ALTEZZA);
    m_text1.setGeometry(casella);
    m_text1.setMaxLength(RISPOSTA_MAX_QUADRATI);
    m_text1.clear();
    m_text1.show();
    m_text1.setEnabled(true);
    m_text1.setFocus();
    m_foglio.Disegna(
        [&](QPainter& p) {
            p.setPen(BLU);
            p.setBrush(Qt::NoBrush);
            p.drawRect(casella.left() - 1, casella.top() - 1, casella.width() + 2, casella.height() + 1);
        },
        casella.adjusted(-2, -2, 2, 2));
    m_foglio.setAutoRedraw(false);
}

bool EsercizioQuadrati::Controlla_Risultati()
{
    if (Obiettivi.empty())
        return false;
    const Obiettivo o = Obiettivi.front();
    int somma = 0;
    Bastello* ultimo = nullptr;
    for (Bastello* b : m_bastelli.Tutti()) {
        if (!b->isVisible() || !Contenuto_In(b->geometry(), o.Area))
            continue;
        somma += std::max(b->width(), b->height()) / LATO;
        if (b->isEnabled())
            ultimo = b;
    }
    if (m_stato.Tipo_Attivita != TIPO_QUADRATI_1 && m_stato.Tipo_Attivita != TIPO_QUADRATI_2)
        return false;

    if (somma < o.Atteso) {
        m_stato.suoni.Suona(QStringLiteral("mattone"), Suoni::NON_ATTENDERE);
        if (ultimo)
            ultimo->setEnabled(false);
        return true;
    }
    if (somma == o.Atteso) {
        if (ultimo)
            ultimo->setEnabled(false);
        Mostra_Smile(2, 1.6, true);
        m_stato.suoni.Suona(QStringLiteral("Esatto"), Suoni::ATTENDI);
        m_stato.Compito_Risolto = true;
        m_foglio.setAutoRedraw(true);
        scrivi(Messaggio_Successo(o), o.Area.left, o.Area.bottom + 100 - m_foglio.Altezza_Testo(QStringLiteral("A")),
               20, true);
        m_foglio.setAutoRedraw(false);
        m_text1.setReadOnly(true);
        m_text1.setEnabled(false);
        return true;
    }
    Punteggio.push_back(-1);
    Disegna_Punteggio();
    m_stato.suoni.Suona(QStringLiteral("Errato"), Suoni::NON_ATTENDERE);
    return false;
}

void EsercizioQuadrati::Text1_Change()
{
    const int tipo = m_stato.Tipo_Attivita;
    if ((tipo != TIPO_QUADRATI_1 && tipo != TIPO_QUADRATI_2) || Obiettivi.empty())
        return;
    const Obiettivo o = Obiettivi.front();
    const QString atteso = QString::number(o.Atteso);
    const QString testo = m_text1.text();
    if (testo.size() != atteso.size())
        return;
    if (testo != atteso) {
        risposta_sbagliata();
        return;
    }
    disegna_soluzione(o);
}

void EsercizioQuadrati::risposta_sbagliata()
{
    m_stato.suoni.Suona(QStringLiteral("Errato"), Suoni::NON_ATTENDERE);
    Punteggio.push_back(-1);
    Disegna_Punteggio();
    m_text1.setSelection(static_cast<int>(m_text1.text().size()), -static_cast<int>(m_text1.text().size()));
    m_text1.repaint(); // the child sees the selected answer during the wait
    m_stato.pacing.attendi(ATTESA_RIFIUTO);
    // Emptying changes the text again; that change finds an empty box and judges nothing.
    m_text1.clear();
}

void EsercizioQuadrati::disegna_soluzione(const Obiettivo& o)
{
    const QFont prima = m_foglio.font();
    QFont piccolo = prima;
    piccolo.setPointSizeF(10);
    piccolo.setBold(true);
    m_foglio.setFont(piccolo);
    m_text1.setEnabled(false);
    Mostra_Smile(2, 1.6, true);
    m_stato.Occupato = true;
    m_stato.suoni.Suona(QStringLiteral("Esatto"), Suoni::ATTENDI);
    m_stato.Compito_Risolto = true;
    m_bastelli.Scarica_Bastelli();

    m_foglio.setAutoRedraw(true);
    const QColor colore = m_stato.Colori_Bastelli[static_cast<size_t>(std::clamp(o.Numero, 1, LUNGHEZZA_MAX) - 1)];
    const int alto_testo = m_foglio.Altezza_Testo(QStringLiteral("A"));
    for (int i = 1, x = o.Area.left; i <= o.Colonne; ++i, x += LATO) {
        const QRect colonna(x, o.Area.bottom - LATO * o.Numero, LATO, LATO * o.Numero);
        m_foglio.Disegna(
            [&](QPainter& p) {
                p.fillRect(colonna, colore);
                p.setPen(Qt::black);
                p.setBrush(Qt::NoBrush);
                p.drawRect(colonna);
            },
            colonna.adjusted(-1, -1, 1, 1));
        m_foglio.Scrivi_Testo(QStringLiteral(" ") + QString::number(i * o.Numero),
                              QPointF(o.Area.left + LATO * (i - 1), o.Area.top - alto_testo));
        m_stato.suoni.Suona(QStringLiteral("mattone"), Suoni::ATTENDI);
        m_stato.pacing.lascia_scorrere();
        m_stato.pacing.attendi(PAUSA_COLONNA);
    }
    m_foglio.setAutoRedraw(false);
    m_foglio.setFont(prima);
    m_stato.Occupato = false;
}

void EsercizioQuadrati::Mostra_Smile(double divisore_x, double divisore_y, bool conta)
{
    if (conta) {
        Punteggio.push_back(1);
        Disegna_Punteggio();
    }
    const QRect posto(Arrotonda((m_foglio.width() - LATO_SMILE) / divisore_x),
                      Arrotonda((m_foglio.height() - LATO_SMILE) / divisore_y), LATO_SMILE, LATO_SMILE);
    const bool persistente = m_foglio.AutoRedraw();
    m_foglio.setAutoRedraw(true);
    m_foglio.Disegna(
        [&](QPainter& p) {
            QSvgRenderer immagine(QStringLiteral(":/pictures/smile.svg"));
            immagine.render(&p, posto);
        },
        posto);
    m_foglio.setAutoRedraw(persistente);
    m_foglio.setFocus();
}

void EsercizioQuadrati::Disegna_Punteggio()
{
    const int sinistra_cestino = m_foglio.Cestino().left;
    const auto posti = Posizioni_Punteggio(static_cast<int>(Punteggio.size()), m_foglio.height(), sinistra_cestino);
    const bool persistente = m_foglio.AutoRedraw();
    m_foglio.setAutoRedraw(true);
    m_foglio.Disegna([&](QPainter& p) {
        p.setPen(Qt::black);
        for (size_t i = 0; i < posti.size(); ++i) {
            const QRect quadro(posti[i], QSize(LATO, LATO));
            p.fillRect(quadro, Punteggio[i] == 1 ? VERDE : ROSSO);
            p.drawRect(quadro);
        }
    });
    m_foglio.setAutoRedraw(persistente);
    if (Punteggio_Completo(static_cast<int>(Punteggio.size()), sinistra_cestino))
        Punteggio.clear();
}
