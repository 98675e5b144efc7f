/*
 * Checks the two scatter routines: Lancia_Bastelli flies the rods one after another, and
 * Sparpaglia_Bastelli moves every rod one step in each frame. It also checks their helpers for the
 * size of a step and for the off-screen test. Each run goes through a Banco, which builds a shown
 * sheet with its rods and a virtual clock, hands the routine a fixed direction while counting how
 * often one is drawn, and records every rod's moves through a Tracciato event filter. The tests
 * compare the recorded positions, the order of moves, the waits the clock received and whether the
 * sheet ends with only its hidden template. Calls queued with al_primo_scorrimento change the
 * activity or delete a rod while a routine is still running.
 */
#include "activities/scatter.h"
#include "core/routines.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "support/sheet_fixture.h"
#include "support/test_registry.h"
#include "support/test_services.h"

#include <QEvent>
#include <QPointer>
#include <QTest>
#include <map>
#include <vector>

namespace {

// Picks the routine that esegui calls; the data columns carry it as an int, and the tests cast it
// back.
enum Routine { Lancia, Sparpaglia };

// The default screen; the step counts in the volo and ordine_dei_voli data are worked out against
// its width of 1024 and height of 768.
const QSize SCHERMO(1024, 768);

// Every position a rod takes, in order: move events reach only rods on a shown window.
class Tracciato : public QObject
{
public:
    // The filter sees a rod's Move events before the rod does; a rod never passed here records
    // nothing.
    void segui(QWidget* bastello) { bastello->installEventFilter(this); }
    // operator[] inserts an empty list for an object that never moved, so a rod that stayed put
    // reads as size 0 rather than failing.
    const std::vector<QPoint>& di(QObject* bastello) { return m_posizioni[bastello]; }

    QString ordine; // the names of the rods, one letter a move

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Move) {
            // The position is read after the move, so each entry is where the rod landed, not
            // where it came from.
            m_posizioni[oggetto].push_back(static_cast<QWidget*>(oggetto)->pos());
            // A rod without an object name adds nothing, so only named rods show up in ordine.
            ordine += oggetto->objectName();
        }
        // Returning false lets the rod still handle its own move.
        return false;
    }

private:
    std::map<QObject*, std::vector<QPoint>> m_posizioni;
};

// A shown window with a sheet, its rods and a virtual clock; directions come from `gradi`.
struct Banco : ServiziProva
{
    // ServiziProva is built before this body runs, so pacing already exists when the rods
    // collection is created with it.
    Banco()
    {
        bastelli = new Bastelli(stato, pacing, *foglio);
        // Shown before any rod is made, so every rod created later sits on a visible window.
        mostrato.mostra();
    }

    Bastello* bastello(QRect dove)
    {
        // Every rod is made blue and registered with the tracciato at once, before any routine can
        // move it.
        Bastello* nuovo = bastelli->Crea(dove, Qt::blue);
        tracciato.segui(nuovo);
        return nuovo;
    }

    void esegui(Routine routine, int velocita, QSize schermo = SCHERMO)
    {
        // The source returns the same angle on every call; direzioni counts the calls, which the
        // tests read as the number of rods given a flight.
        const Sorgente_Direzioni direzione = [this] {
            ++direzioni;
            return gradi;
        };
        // Any value other than Lancia selects Sparpaglia.
        if (routine == Lancia)
            Lancia_Bastelli(stato, pacing, *bastelli, schermo, velocita, direzione);
        else
            Sparpaglia_Bastelli(stato, pacing, *bastelli, schermo, velocita, direzione);
    }

    // Only the hidden template is left.
    bool foglio_vuoto() const
    {
        // Index 0 is the template; once every rod has flown off and been removed, only that hidden
        // one remains.
        const auto tutti = bastelli->Tutti();
        return tutti.size() == 1 && tutti.front()->Indice() == 0 && tutti.front()->isHidden();
    }

    // Runs once the routine first lets pending events run.
    template <typename F> void al_primo_scorrimento(F azione)
    {
        // Queued on the window instead of called now. In cambio_di_attivita it runs after Lancia's
        // first step, or after Sparpaglia's first frame.
        QMetaObject::invokeMethod(&mostrato.finestra, azione, Qt::QueuedConnection);
    }

    Stato stato;
    FoglioDiProva mostrato;
    // Initialised from mostrato, which is declared above it; if this field moved above mostrato,
    // it would read an unbuilt member.
    Foglio* foglio = mostrato.foglio;
    Bastelli* bastelli;
    Tracciato tracciato;
    // 180 degrees moves a rod straight right, so by default every rod leaves through the right
    // edge.
    int gradi = 180;
    int direzioni = 0;
};

// The distinct steps between successive positions.
std::vector<QPoint> Passi(QPoint inizio, const std::vector<QPoint>& posizioni)
{
    // Each entry is the difference from the previous position, and the first is the difference
    // from inizio. From (0, 0) with positions (25, 0) and (50, 0), the result is (25, 0), (25, 0).
    // An empty list gives an empty result.
    std::vector<QPoint> passi;
    for (const QPoint& p : posizioni) {
        passi.push_back(p - inizio);
        inizio = p;
    }
    return passi;
}

} // namespace

class TestScatter : public QObject
{
    Q_OBJECT

private slots:
    void passo_data()
    {
        QTest::addColumn<int>("gradi");
        QTest::addColumn<int>("velocita");
        QTest::addColumn<QPoint>("spostamento"); // on screen, y downwards

        // The expected offsets fit x = −v·cos g and y = v·sin g rounded to the nearest pixel, with
        // y growing downwards: at 135 and 15, 15·0.707 = 10.6 gives 11 on each axis.
        QTest::newRow("180: straight right") << 180 << 25 << QPoint(25, 0);
        QTest::newRow("135: right and down") << 135 << 15 << QPoint(11, 11);
        QTest::newRow("90: straight down") << 90 << 15 << QPoint(0, 15);
        QTest::newRow("270: straight up") << 270 << 25 << QPoint(0, -25);
        QTest::newRow("45: down and left") << 45 << 15 << QPoint(-11, 11);
        QTest::newRow("315: up and left") << 315 << 15 << QPoint(-11, -11);
        // For 200 at 25: −25·cos 200° = 23.49 rounds to 23, and 25·sin 200° = −8.55 rounds to −9.
        QTest::newRow("200 at 25") << 200 << 25 << QPoint(23, -9);
    }
    void passo()
    {
        QFETCH(int, gradi);
        QFETCH(int, velocita);
        QFETCH(QPoint, spostamento);
        const QPoint da(500, 300);
        // The step is applied to a point and the start is subtracted again, so only the offset is
        // compared.
        QCOMPARE(Sposta_Di_Un_Passo(da, Passo_Bastello(gradi, velocita)) - da, spostamento);
    }

    void fuori_schermo_data()
    {
        QTest::addColumn<QRect>("bastello");
        QTest::addColumn<bool>("fuori");

        // Screen 1024 x 768, a rod 50 x 25.
        QTest::newRow("on the screen") << QRect(0, 0, 50, 25) << false;
        // QRect's right edge is left + width − 1, so x = −50 puts the right edge at −1, one pixel
        // off. At −49 it is at 0, and one column still shows.
        QTest::newRow("right edge at 0") << QRect(-50, 100, 50, 25) << true;
        QTest::newRow("one pixel in on the left") << QRect(-49, 100, 50, 25) << false;
        QTest::newRow("last column") << QRect(1023, 100, 50, 25) << false;
        // A rod counts as off the screen only when none of its pixels overlaps the 1024 × 768
        // area: x = 1023 keeps one column in, 1024 keeps none.
        QTest::newRow("left edge at the width") << QRect(1024, 100, 50, 25) << true;
        // Vertically the rule is the same: from y = −25 the bottom edge is at −1 and off, from −24
        // it is at 0 and on.
        QTest::newRow("bottom edge at 0") << QRect(100, -25, 50, 25) << true;
        QTest::newRow("one pixel in at the top") << QRect(100, -24, 50, 25) << false;
        QTest::newRow("last row") << QRect(100, 767, 50, 25) << false;
        QTest::newRow("top at the height") << QRect(100, 768, 50, 25) << true;
    }
    void fuori_schermo()
    {
        QFETCH(QRect, bastello);
        QFETCH(bool, fuori);
        QCOMPARE(Fuori_Schermo(bastello, SCHERMO), fuori);
    }

    void volo_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("gradi");
        QTest::addColumn<int>("velocita");
        QTest::addColumn<QPoint>("passo");
        QTest::addColumn<int>("passi");
        QTest::addColumn<long long>("tempo");

        // From (0, 0): right until the left edge reaches 1025; at 135 the top reaches 770 first.
        // Lancia waits 10 ms a step; a frame of a lone rod waits |1 - 1 - 1| ms, the last one 0.
        QTest::newRow("Lancia 180") << int(Lancia) << 180 << 25 << QPoint(25, 0) << 41 << 410LL;
        // At 135 each step is (11, 11). After 69 steps the top is at 759, still inside 768, and
        // step 70 takes it to 770. The left edge is then also at 770, inside the width, so the rod
        // leaves through the bottom.
        QTest::newRow("Lancia 135") << int(Lancia) << 135 << 15 << QPoint(11, 11) << 70 << 700LL;
        // For Sparpaglia, 41 moving frames of 1 ms plus a closing frame in which nothing moves, at
        // 0 ms, make 41 ms.
        QTest::newRow("Sparpaglia 180") << int(Sparpaglia) << 180 << 25 << QPoint(25, 0) << 41 << 41LL;
        QTest::newRow("Sparpaglia 135") << int(Sparpaglia) << 135 << 15 << QPoint(11, 11) << 70 << 70LL;
    }
    void volo()
    {
        QFETCH(int, routine);
        QFETCH(int, gradi);
        QFETCH(int, velocita);
        QFETCH(QPoint, passo);
        QFETCH(int, passi);
        QFETCH(long long, tempo);

        Banco banco;
        banco.gradi = gradi;
        Bastello* bastello = banco.bastello({0, 0, 50, 25});
        banco.esegui(Routine(routine), velocita);

        const std::vector<QPoint>& posizioni = banco.tracciato.di(bastello);
        // One recorded position per step, and every step the same, so the rod flew in a straight
        // line.
        QCOMPARE(posizioni.size(), size_t(passi));
        QCOMPARE(Passi({0, 0}, posizioni), std::vector<QPoint>(size_t(passi), passo));
        QCOMPARE(banco.pacing.tempo, tempo);
        // A single draw for 41 or 70 steps: the direction is chosen once per flight, not once per
        // step.
        QCOMPARE(banco.direzioni, 1);
        // After flying off, the rod is also removed from the collection, not just left outside the
        // screen.
        QVERIFY(banco.foglio_vuoto());
    }

    void attese_dei_fotogrammi()
    {
        Banco banco;
        // Screen 100 wide, 15 px right a frame: the rods leave after 1, 2, 3 and 4 frames.
        for (int x : {90, 80, 60, 50})
            banco.bastello({x, 0, 10, 25});
        // At 180 with step 15 on a 100 × 100 screen, the rod at 90 reaches 105 after one frame.
        // The rod at 50 needs 65, 80, 95 and 110, four frames.
        banco.esegui(Sparpaglia, 15, {100, 100});

        // |n - 1 - moved| with n = 4 and moved = 4, 3, 2, 1, 0.
        QCOMPARE(banco.pacing.attese, (std::vector<int>{1, 0, 1, 2, 3}));
        QVERIFY(banco.foglio_vuoto());
    }

    void ordine_dei_voli_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("ordine");

        // Rod 1 from x = 0 takes 41 steps, rod 2 from x = 500 takes 21.
        QTest::newRow("Lancia: one after another") << int(Lancia) << QString(41, '1') + QString(21, '2');
        // Rod 2 from x = 500 needs 21 steps to pass 1024. While both fly, the letters alternate 1,
        // 2 for 21 frames; then rod 1 alone moves 20 more times, up to its 41st step.
        QTest::newRow("Sparpaglia: all at once") << int(Sparpaglia) << QStringLiteral("12").repeated(21) + QString(20, '1');
    }
    void ordine_dei_voli()
    {
        QFETCH(int, routine);
        QFETCH(QString, ordine);
        Banco banco;
        // The object name gives each rod the letter it writes into tracciato.ordine.
        banco.bastello({0, 0, 50, 25})->setObjectName(QStringLiteral("1"));
        banco.bastello({500, 100, 50, 25})->setObjectName(QStringLiteral("2"));
        banco.esegui(Routine(routine), 25);
        QCOMPARE(banco.tracciato.ordine, ordine);
    }

    void disabilitati_e_nascosti_data()
    {
        QTest::addColumn<int>("routine");
        QTest::newRow("Lancia") << int(Lancia);
        QTest::newRow("Sparpaglia") << int(Sparpaglia);
    }
    void disabilitati_e_nascosti()
    {
        QFETCH(int, routine);
        Banco banco;
        Bastello* fisso = banco.bastello({0, 0, 50, 25});
        // A disabled rod is still flown; only hiding keeps a rod from moving.
        fisso->setEnabled(false);
        Bastello* libero = banco.bastello({0, 100, 50, 25});
        Bastello* nascosto = banco.bastello({0, 200, 50, 25});
        // Hidden before the run, it gets no direction and no move, yet foglio_vuoto still holds at
        // the end, so it is removed from the collection all the same.
        nascosto->hide();
        banco.esegui(Routine(routine), 25);

        // Two directions drawn: the hidden rod and the hidden template stay where they are.
        QCOMPARE(banco.direzioni, 2);
        QCOMPARE(banco.tracciato.di(fisso).size(), size_t(41));
        QCOMPARE(banco.tracciato.di(libero).size(), size_t(41));
        QVERIFY(banco.foglio_vuoto());
    }

    void cambio_di_attivita_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("passi_primo");
        QTest::addColumn<int>("passi_secondo");
        QTest::addColumn<std::vector<int>>("attese");

        // Lancia stops after the step in which the change came; Sparpaglia ends its frame first.
        QTest::newRow("Lancia") << int(Lancia) << 1 << 0 << std::vector<int>{10};
        // Both rods moved once, and the single frame waited |2 − 1 − 2| = 1 ms; Lancia's single
        // step waited 10 ms.
        QTest::newRow("Sparpaglia") << int(Sparpaglia) << 1 << 1 << std::vector<int>{1};
    }
    void cambio_di_attivita()
    {
        QFETCH(int, routine);
        QFETCH(int, passi_primo);
        QFETCH(int, passi_secondo);
        QFETCH(std::vector<int>, attese);

        Banco banco;
        // The routines start under activity 5; the queued change to 6 is what makes them stop
        // early.
        banco.stato.Attivita_Corrente = 5;
        Bastello* primo = banco.bastello({0, 0, 50, 25});
        Bastello* secondo = banco.bastello({0, 100, 50, 25});
        banco.al_primo_scorrimento([&banco] { banco.stato.Attivita_Corrente = 6; });
        banco.esegui(Routine(routine), 25);

        QCOMPARE(banco.tracciato.di(primo).size(), size_t(passi_primo));
        QCOMPARE(banco.tracciato.di(secondo).size(), size_t(passi_secondo));
        QCOMPARE(banco.pacing.attese, attese);
        // Stopping early still clears the sheet: rods that had not finished are removed too.
        QVERIFY(banco.foglio_vuoto());
    }

    void bastello_distrutto_in_volo_data()
    {
        QTest::addColumn<int>("routine");
        QTest::newRow("Lancia") << int(Lancia);
        QTest::newRow("Sparpaglia") << int(Sparpaglia);
    }
    void bastello_distrutto_in_volo()
    {
        QFETCH(int, routine);
        Banco banco;
        Bastello* primo = banco.bastello({0, 0, 50, 25});
        // A QPointer turns null when the rod is destroyed, so the test can tell that it was really
        // freed.
        QPointer<Bastello> secondo = banco.bastello({0, 100, 50, 25});
        // Thrown in the bin by a handler that ran between two steps, and freed at once.
        banco.al_primo_scorrimento([&banco, secondo] {
            banco.bastelli->Elimina_Bastello(secondo);
            // Forces the deferred delete now, not on a later loop pass, so the routine resumes
            // with the rod already gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        banco.esegui(Routine(routine), 25);

        QVERIFY(!secondo);
        // The other rod still completes all 41 of its steps.
        QCOMPARE(banco.tracciato.di(primo).size(), size_t(41));
        QVERIFY(banco.foglio_vuoto());
    }

    void nessun_bastello_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<std::vector<int>>("attese");
        // Sparpaglia still runs its one empty frame, |0 - 1 - 0| = 1 ms.
        QTest::newRow("Lancia") << int(Lancia) << std::vector<int>{};
        QTest::newRow("Sparpaglia") << int(Sparpaglia) << std::vector<int>{1};
    }
    void nessun_bastello()
    {
        QFETCH(int, routine);
        QFETCH(std::vector<int>, attese);
        Banco banco;
        banco.esegui(Routine(routine), 25);
        QCOMPARE(banco.pacing.attese, attese);
        // With no rods, the direction source is never called.
        QCOMPARE(banco.direzioni, 0);
        QVERIFY(banco.foglio_vuoto());
    }

    void direzioni_dal_generatore()
    {
        // Without a chosen source each rod draws Numero_Casuale(45, 315) from the program's generator.
        VirtualPacing sonda;
        // A separate clock, seeded like the bench's clock, yields the same first number that the
        // routine will draw.
        sonda.semina(42);
        const int gradi = Numero_Casuale(sonda, 45, 315);

        Banco banco;
        banco.pacing.semina(42);
        Bastello* bastello = banco.bastello({500, 300, 50, 25});
        // Called without a direction source, so the routine draws from banco.pacing. The
        // comparison holds only if this rod's direction is the first number drawn after seeding.
        Lancia_Bastelli(banco.stato, banco.pacing, *banco.bastelli, SCHERMO, 25);

        const std::vector<QPoint>& posizioni = banco.tracciato.di(bastello);
        QVERIFY(!posizioni.empty());
        // The first recorded position is one step from (500, 300), so applying that step to the
        // origin gives the expected offset.
        QCOMPARE(posizioni.front() - QPoint(500, 300), Sposta_Di_Un_Passo({}, Passo_Bastello(gradi, 25)));
        QVERIFY(banco.foglio_vuoto());
    }
};

BASTELLI_TEST(TestScatter)
#include "test_scatter.moc"
