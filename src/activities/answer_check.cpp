/*
 * Judges answers for the squares exercises and the tasks activity. A placed rod reaches
 * Controlla_Risultati, which sums the rods inside the front target's area and decides whether the
 * rod stays. Typed text goes through Text1_Change to risposta_quadrati or risposta_compito. Each
 * right or wrong verdict goes to the class record through registra and adds a green or red square
 * to the tally. Shared Stato is touched too: Compito_Risolto is set on success, and Occupato is
 * held while a typed squares solution is drawn.
 */
#include "activities/answer_check.h"

#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "activities/judging.h"
#include "core/activity_kinds.h"
#include "core/pacing.h"
#include "core/palette.h"
#include "core/rod_catalogue.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "tasks/class_record.h"
#include "tasks/results_record.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {
// Passed to pacing.attendi after each drawn column of the solution.
constexpr int PAUSA_COLONNA = 100;
}

ControlloRisposte::ControlloRisposte(Stato& stato, Servizi& servizi, Foglio& foglio, Bastelli& bastelli,
                                     CasellaRisposta& Text1, Riscontro& riscontro,
                                     std::vector<Obiettivo>& Obiettivi, RegistroClasse& registro)
    : m_stato(stato), m_servizi(servizi), m_foglio(foglio), m_bastelli(bastelli), m_text1(Text1),
      m_riscontro(riscontro), m_obiettivi(Obiettivi), m_registro(registro)
{
}

// The exercise as the record names it: the square's number, or the task's type folder and file.
void ControlloRisposte::registra(const QString& risposta, bool giusto)
{
    // A squares exercise needs a target to name it by its Numero; any other kind records nothing.
    if (E_Quadrati(m_stato.Tipo_Attivita) && !m_obiettivi.empty())
        m_registro.Registra(Nome_Attivita_Registro(m_stato.Tipo_Attivita), QString::number(m_obiettivi.front().Numero),
                            risposta, giusto);
    else if (m_stato.Tipo_Attivita == COMPITI)
        m_registro.Registra(Nome_Attivita_Registro(COMPITI),
                            Esercizio_Compito(m_stato.Figura_Corrente.Percorso), risposta,
                            giusto);
}

void ControlloRisposte::scrivi(const QString& testo, int x, int y, int ritardo, bool suono)
{
    Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, m_foglio, testo, static_cast<float>(x), static_cast<float>(y),
                   ritardo, suono, 0);
}

void ControlloRisposte::Controlla_Risultati(Bastello* bastello, bool nuovo)
{
    if (m_obiettivi.empty() || !E_Quadrati(m_stato.Tipo_Attivita))
        return;
    // Copied, not referenced: events run during the judging below, and whatever sets the sheet up
    // then may change the targets.
    const Obiettivo o = m_obiettivi.front();
    // A rod only partly inside the square, or elsewhere on the sheet, is never judged.
    if (!Contenuto_In(bastello->geometry(), o.Area))
        return;
    // Becomes null if the rod is deleted meanwhile, so Presente can be asked about a rod that may
    // no longer exist.
    const QPointer<Bastello> guardia(bastello);
    // The success message is typed with events running: whatever set the sheet up meanwhile took
    // the rod with it.
    if (giudica_quadrato(o) || !m_bastelli.Presente(guardia))
        return;
    // The refused rod stays in view for this wait before it leaves.
    m_servizi.pacing.attendi(ATTESA_RIFIUTO);
    // A rod new to the sheet is deleted; one moved from elsewhere glides back.
    if (nuovo)
        m_bastelli.Elimina_Bastello(guardia);
    else
        m_bastelli.Riporta_Bastello(guardia);
}

bool ControlloRisposte::giudica_quadrato(const Obiettivo& o)
{
    // Typing solved it and took its rods away: a rod placed there afterwards goes.
    if (o.Risolto_Scrivendo)
        return false;
    int somma = 0;
    Bastello* ultimo = nullptr;
    for (Bastello* b : m_bastelli.Tutti()) {
        if (!b->isVisible() || !Contenuto_In(b->geometry(), o.Area))
            continue;
        // Each rod counts its long side in units of LATO: a rod 3*LATO long adds 3, whether it
        // stands or lies.
        somma += std::max(b->width(), b->height()) / LATO;
        // Rods already disabled, as earlier judging leaves them, are never picked as the one to
        // freeze.
        if (b->isEnabled())
            ultimo = b;
    }
    // For a target of 9: rods summing 5 are Incompleto, and the rod stays, disabled; reaching 9 is
    // Giusto; going past it is refused.
    switch (Giudica_Quadrato(somma, o.Atteso)) {
    case Giudizio::Incompleto:
        m_servizi.suoni.Suona(QStringLiteral("mattone"), Suoni::NON_ATTENDERE);
        if (ultimo)
            ultimo->setEnabled(false);
        return true;
    case Giudizio::Giusto:
        registra(QString::number(somma), true);
        if (ultimo)
            ultimo->setEnabled(false);
        m_riscontro.Mostra_Smile(2, 1.6, true);
        m_servizi.suoni.Suona(QStringLiteral("Esatto"), Suoni::ATTENDI);
        m_stato.Compito_Risolto = true;
        // Locked before the message: events run while it is typed, and an exercise set up
        // meanwhile must find its own answer box open.
        m_text1.setReadOnly(true);
        m_text1.setEnabled(false);
        m_foglio.setAutoRedraw(true);
        scrivi(Messaggio_Successo(o), o.Area.left, o.Area.bottom + 100 - m_foglio.Altezza_Testo(QStringLiteral("A")),
               20, true);
        m_foglio.setAutoRedraw(false);
        return true;
    case Giudizio::Sbagliato:
        break;
    }
    // Only Sbagliato reaches this point. It records the answer, adds a red tally square and
    // returns false, so the caller takes the rod away.
    registra(QString::number(somma), false);
    m_riscontro.Punteggio.push_back(-1);
    m_riscontro.Disegna_Punteggio();
    m_servizi.suoni.Suona(QStringLiteral("Errato"), Suoni::NON_ATTENDERE);
    return false;
}

void ControlloRisposte::Text1_Change()
{
    // By the kind of exercise; any other kind judges nothing.
    switch (m_stato.Tipo_Attivita) {
    case QUADRATI_1:
    case QUADRATI_2:
        if (!m_obiettivi.empty())
            risposta_quadrati(m_obiettivi.front());
        break;
    case COMPITI:
        risposta_compito();
        break;
    default:
        break;
    }
}

void ControlloRisposte::risposta_quadrati(const Obiettivo& o)
{
    // Incompleto waits for more characters, and nothing is recorded until a verdict comes.
    switch (Giudica_Risposta_Quadrati(m_text1.text(), o.Atteso)) {
    case Giudizio::Incompleto:
        return;
    case Giudizio::Sbagliato:
        risposta_sbagliata();
        return;
    case Giudizio::Giusto:
        break;
    }
    registra(m_text1.text(), true);
    // Set on the vector's element itself, so rods placed in this square later find it solved and
    // are refused.
    m_obiettivi.front().Risolto_Scrivendo = true;
    disegna_soluzione(o);
}

// A task without a solution shows no box and is never judged.
void ControlloRisposte::risposta_compito()
{
    switch (Giudica_Risposta_Compito(m_text1.text(), m_stato.Figura_Corrente.Soluzione)) {
    case Giudizio::Incompleto:
        return;
    case Giudizio::Sbagliato:
        risposta_sbagliata();
        return;
    case Giudizio::Giusto:
        break;
    }
    registra(m_text1.text(), true);
    // Only made read-only, so the right answer stays in the box while further keys cannot change
    // it.
    m_text1.setReadOnly(true);
    m_stato.Compito_Risolto = true;
    m_riscontro.Mostra_Smile(2, 2, true);
    m_servizi.suoni.Suona(QStringLiteral("Esatto"), Suoni::NON_ATTENDERE);
}

void ControlloRisposte::risposta_sbagliata()
{
    registra(m_text1.text(), false);
    m_servizi.suoni.Suona(QStringLiteral("Errato"), Suoni::NON_ATTENDERE);
    m_riscontro.Punteggio.push_back(-1);
    m_riscontro.Disegna_Punteggio();
    // Selects the whole text, anchored at its end and running back to the start: "15" gives
    // setSelection(2, -2).
    m_text1.setSelection(static_cast<int>(m_text1.text().size()), -static_cast<int>(m_text1.text().size()));
    m_text1.repaint(); // the child sees the selected answer during the wait
    m_servizi.pacing.attendi(ATTESA_RIFIUTO);
    // Emptying changes the text again; that change finds an empty box and judges nothing.
    m_text1.clear();
}

// The solution of a right typed squares answer, built with rods column by column.
void ControlloRisposte::disegna_soluzione(const Obiettivo& o)
{
    // Column totals are written in 10 pt bold; the sheet's own font is put back at the end.
    const QFont prima = m_foglio.font();
    QFont piccolo = prima;
    piccolo.setPointSizeF(10);
    piccolo.setBold(true);
    m_foglio.setFont(piccolo);
    m_text1.setEnabled(false);
    m_riscontro.Mostra_Smile(2, 1.6, true);
    // While Occupato is set, Scelta refuses to start another set-up as the columns are drawn.
    m_stato.Occupato = true;
    m_servizi.suoni.Suona(QStringLiteral("Esatto"), Suoni::ATTENDI);
    m_stato.Compito_Risolto = true;
    m_bastelli.Scarica_Bastelli();

    m_foglio.setAutoRedraw(true);
    // Clamped to 1..LUNGHEZZA_MAX, so a larger number reuses the last rod colour; Numero 7 takes
    // entry 6.
    const QColor colore = m_stato.Colori_Bastelli[static_cast<size_t>(std::clamp(o.Numero, 1, LUNGHEZZA_MAX) - 1)];
    const int alto_testo = m_foglio.Altezza_Testo(QStringLiteral("A"));
    // Each column is Numero units tall, stands on the square's bottom and is labelled with the
    // running total. With Numero 4 and Colonne 3, the columns at left, left+LATO and left+2*LATO
    // show 4, 8 and 12.
    for (int i = 1, x = o.Area.left; i <= o.Colonne; ++i, x += LATO) {
        const QRect colonna(x, o.Area.bottom - LATO * o.Numero, LATO, LATO * o.Numero);
        m_foglio.Disegna(
            [&](QPainter& p) {
                p.fillRect(colonna, colore);
                p.setPen(NERO);
                p.setBrush(Qt::NoBrush);
                p.drawRect(colonna);
            },
            colonna.adjusted(-1, -1, 1, 1));
        m_foglio.Scrivi_Testo(QStringLiteral(" ") + QString::number(i * o.Numero),
                              QPointF(o.Area.left + LATO * (i - 1), o.Area.top - alto_testo));
        // A sound and a pause follow each column, so the solution builds up one column at a time.
        m_servizi.suoni.Suona(QStringLiteral("mattone"), Suoni::ATTENDI);
        m_servizi.pacing.lascia_scorrere();
        m_servizi.pacing.attendi(PAUSA_COLONNA);
    }
    m_foglio.setAutoRedraw(false);
    m_foglio.setFont(prima);
    m_stato.Occupato = false;
}
