/*
 * Keeps the sheet's rods in a map from index to control, with element 0 as a hidden template that
 * never leaves the map, so the map is never empty. Every rod signal passes a check that the rod is
 * still in the map before the drag handlers see it. A left press starts a drag and records the
 * grab point and start, moves shift the rod by the pointer's offset from that grab point while
 * Tragitto records each position, and a release deletes, turns or snaps it. Drops from the rod box
 * make new rods above the highest index.
 */
#include "sheet/rods.h"

#include "core/activity_kinds.h"
#include "core/input_codes.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/rounding.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/sheet.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace {
constexpr int ATTESA_SCIVOLATA = 20;

// Rods taken off together, freed together when this goes.
class Scarti final : public QObject
{
public:
    ~Scarti() override
    {
        // Those the sheet took with it when it went first are null.
        for (const QPointer<Bastello>& bastello : bastelli)
            delete bastello;
    }
    std::vector<QPointer<Bastello>> bastelli;
};
} // namespace

Bastelli::Bastelli(Stato& stato, PacingService& pacing, Foglio& foglio)
    : QObject(&foglio), m_stato(stato), m_pacing(pacing), m_foglio(foglio)
{
    Bastello* modello = nuovo_elemento(0);
    modello->setGeometry(7, 8, 50, 20);
    modello->hide();
}

Bastello* Bastelli::nuovo_elemento(int indice)
{
    auto* bastello = new Bastello(&m_foglio, indice);
    // A rod already taken off the sheet may still see the pointer until it is freed; its index may
    // belong to a newer rod by then, so only a rod still present is handled.
    connect(bastello, &Bastello::MouseDown, this, [this, bastello](int i, int b, int s, QPointF p, QPoint) {
        if (Presente(bastello))
            Bastello_MouseDown(i, b, s, p);
    });
    connect(bastello, &Bastello::MouseMove, this, [this, bastello](int i, int b, int s, QPointF p, QPoint) {
        if (Presente(bastello))
            Bastello_MouseMove(i, b, s, p);
    });
    connect(bastello, &Bastello::MouseUp, this, [this, bastello](int i, int b, int s, QPointF p, QPoint g) {
        if (Presente(bastello))
            Bastello_MouseUp(i, b, s, p, m_foglio.mapFromGlobal(g));
    });
    connect(bastello, &Bastello::Presa_Annullata, this, [this, bastello](int i) {
        if (Presente(bastello))
            Bastello_Annullato(i);
    });
    // Only 0 and one above the highest key are ever passed here, so no live entry is overwritten.
    m_elementi[indice] = bastello;
    return bastello;
}

Bastello* Bastelli::Elemento(int indice) const
{
    const auto trovato = m_elementi.find(indice);
    return trovato == m_elementi.end() ? nullptr : trovato->second;
}

bool Bastelli::Presente(const Bastello* bastello) const
{
    return bastello && Elemento(bastello->Indice()) == bastello;
}

std::vector<Bastello*> Bastelli::Tutti() const
{
    std::vector<Bastello*> tutti;
    tutti.reserve(m_elementi.size());
    for (const auto& [indice, bastello] : m_elementi)
        tutti.push_back(bastello);
    return tutti;
}

Bastello* Bastelli::Crea(const QRect& posto, const QColor& colore)
{
    // Keys {0, 3, 7} give 8; when the top rod is removed its index is given out again, which
    // Presente's pointer check allows for.
    Bastello* bastello = nuovo_elemento(m_elementi.rbegin()->first + 1);
    bastello->setGeometry(posto);
    bastello->setBackColor(colore);
    bastello->show();
    return bastello;
}

void Bastelli::Move_Me(Bastello* BAR, double X, double Y, bool Allinea)
{
    if (!BAR)
        return;
    // After a drop or a cancelled touch the grab point is null, so the rod only snaps.
    const bool spostamento = !Presa_Bastello.isNull();
    // pos is in the rod's own coordinates and the rod follows the pointer, so this is the travel
    // since the last move: grabbed at (10, 5), a move at (14, 3) shifts the rod by (4, -2).
    const double dx = spostamento ? X - Presa_Bastello.x() : 0.0;
    const double dy = spostamento ? Y - Presa_Bastello.y() : 0.0;
    if (m_stato.Movimento_Libero)
        Allinea = false;

    const QPoint prima = BAR->pos();
    QPoint dopo;
    if (Allinea) {
        dopo = Posizione_Allineata(BAR->geometry(), m_foglio.size());
    } else {
        dopo = QPoint(Arrotonda(prima.x() + dx), Arrotonda(prima.y() + dy));
        // Only unsnapped steps are recorded, each as the position before the step.
        Tragitto.push_back(prima);
    }
    BAR->move(dopo);
    BAR->raise();
    // Lets events run: the rod may be gone when this returns, which callers holding it check.
    m_pacing.lascia_scorrere();
}

void Bastelli::Ruota_Bastello(Bastello* bastello, int pulsante)
{
    if (!bastello || pulsante != PULSANTE_DESTRO)
        return;
    // Width and height swap round the fixed top-left corner: 50×20 becomes 20×50.
    bastello->resize(bastello->height(), bastello->width());
    bastello->raise();
    bastello->update();
}

void Bastelli::Elimina_Bastello(Bastello* bastello)
{
    if (!Presente(bastello))
        return;
    // The template is only hidden and parked one square above the sheet, so it stays in the map.
    if (bastello->Indice() == 0) {
        bastello->hide();
        bastello->move(0, -LATO);
        return;
    }
    // Hidden and forgotten now, freed once its own event handler has returned.
    m_elementi.erase(bastello->Indice());
    bastello->hide();
    bastello->deleteLater();
}

void Bastelli::Riporta_Bastello(Bastello* bastello)
{
    if (!bastello || Tragitto.empty())
        return;
    // A copy, since the events run during the glide may reset Tragitto.
    const std::vector<QPoint> tragitto = Tragitto;
    QPointer<Bastello> guardia(bastello);
    // Walks back from the last point over every second one, checking the rod before each step
    // because events run between steps: seven points give 6, 4, 2, 0.
    for (auto i = static_cast<long>(tragitto.size()) - 1; i >= 0 && Presente(guardia); i -= 2) {
        guardia->move(tragitto[static_cast<size_t>(i)]);
        m_pacing.lascia_scorrere();
        m_pacing.attendi(ATTESA_SCIVOLATA);
    }
    // Ends on the start whatever the count: six points stop at index 1.
    if (Presente(guardia))
        guardia->move(tragitto.front());
}

void Bastelli::Scarica_Bastelli()
{
    // Freed once the handler that unloads them has returned, as each rod's deleteLater would, but
    // by one deferred event: one each would make every event posted to the sheet while the next
    // task's rods come search thousands of them.
    auto* scarti = new Scarti;
    // The map is empty while the loop runs and gets back only the template, hidden and enabled.
    const auto elementi = std::exchange(m_elementi, {});
    for (const auto& [indice, bastello] : elementi) {
        bastello->hide();
        if (indice == 0) {
            bastello->setEnabled(true);
            m_elementi[0] = bastello;
        } else {
            scarti->bastelli.emplace_back(bastello);
        }
    }
    scarti->deleteLater();
}

void Bastelli::Bastello_MouseDown(int Index, int Button, int, QPointF pos)
{
    Bastello* bastello = Elemento(Index);
    if (!bastello || Button != PULSANTE_SINISTRO)
        return;
    Trascinamento = true;
    Presa_Bastello = pos;
    // The drag's path starts at the rod's position before it moved, where a cancelled touch and
    // Riporta_Bastello bring it back.
    Tragitto = {bastello->pos()};
}

void Bastelli::Bastello_MouseMove(int Index, int Button, int, QPointF pos)
{
    // Compared for equality, so the move counts only when the held-buttons code is exactly the
    // left button's.
    if (Button == PULSANTE_SINISTRO && Trascinamento)
        Move_Me(Elemento(Index), pos.x(), pos.y(), false);
}

void Bastelli::Bastello_MouseUp(int Index, int Button, int, QPointF pos, QPoint puntatore)
{
    const QPointer<Bastello> bastello = Elemento(Index);
    if (!bastello)
        return;
    // The bin or the middle button removes the rod in every activity.
    if (m_foglio.Nel_Cestino(puntatore) || Button == PULSANTE_CENTRALE) {
        Elimina_Bastello(bastello);
        return;
    }
    switch (m_stato.Attivita_Corrente) {
    case COSTRUISCI:
    case COMPITI:
        if (Button == PULSANTE_DESTRO) {
            Ruota_Bastello(bastello, PULSANTE_DESTRO);
        } else {
            Move_Me(bastello, pos.x(), pos.y(), true);
            Trascinamento = false;
        }
        break;
    default:
        // Both squares exercises: a rod let go on the sheet is judged like one dropped there.
        if (Button == PULSANTE_DESTRO) {
            Ruota_Bastello(bastello, PULSANTE_DESTRO);
        } else {
            Move_Me(bastello, pos.x(), pos.y(), true);
            segnala_posato(bastello, false);
        }
        break;
    }
}

void Bastelli::Bastello_Annullato(int Index)
{
    Bastello* bastello = Elemento(Index);
    if (!bastello || !Trascinamento || Tragitto.empty())
        return;
    bastello->move(Tragitto.front());
    Trascinamento = false;
    Presa_Bastello = QPointF();
    Tragitto.clear();
}

void Bastelli::Foglio_DragDrop(const Bastello_Trascinato& sorgente, QPoint pos)
{
    Tragitto.clear();
    Presa_Bastello = QPointF();
    if (m_foglio.Nel_Cestino(pos))
        return;
    if (Attivita_Scelta(m_stato.Attivita_Corrente)) {
        // The rod's top-left sits where the source label's would: dropped at (200, 150) with a
        // grab point of (10, 5), it goes to (190, 145).
        const QPoint posto = pos - sorgente.Punto_Presa;
        const QPointer<Bastello> bastello =
            Crea(QRect(posto, Dimensione_Da_Sorgente(sorgente.dimensione)), sorgente.colore);
        bastello->setEnabled(true);
        // The grab point was cleared above, so Move_Me only snaps the new rod.
        Move_Me(bastello, posto.x(), posto.y(), true);
        if (E_Quadrati(m_stato.Attivita_Corrente))
            segnala_posato(bastello, true);
    }
    // Sent after every drop except one on the bin, even when the activity makes no rod.
    emit Fuoco_Dopo_Caduta();
}

void Bastelli::segnala_posato(Bastello* bastello, bool nuovo)
{
    // Snapping let events run: the rod may be gone already, or go before the judge runs.
    const QPointer<Bastello> guardia(bastello);
    QMetaObject::invokeMethod(
        this,
        [this, guardia, nuovo] {
            // The QPointer is null once the rod is freed; Presente also rejects one removed but
            // not yet freed.
            if (Presente(guardia))
                emit Bastello_Posato(guardia, nuovo);
        },
        Qt::QueuedConnection);
}
