/*
 * Drives the measuring tool, Righello, on a test sheet by calling its key and mouse handlers
 * directly. A Ctrl key press arms the tool, a left press sets the start, and each move rewrites
 * the label as whole squares of 25 px. Without Shift only the last point counts. With Shift the
 * travel of every move is added up. A key release hides the label and clears the measure, and a
 * new Ctrl press is needed before measuring again.
 */
#include "core/input_codes.h"
#include "sheet/measuring.h"
#include "sheet/sheet.h"
#include "support/sheet_fixture.h"
#include "support/test_registry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

using Percorso = QList<QPointF>;

// A sheet 1024 x 738 in its window, with the measuring tool on it.
struct Banco
{
    // Only righello is in the list, but foglio is declared before it, so it already holds the
    // fixture's sheet when Righello gets *foglio. Moving the declarations would hand it an unset
    // pointer.
    Banco() : righello(std::make_unique<Righello>(*foglio)) {}

    // Ctrl (and Shift when asked) held on the sheet, a left press at `inizio`, then the moves.
    void trascina(int maiuscole, QPointF inizio, const Percorso& percorso)
    {
        // The key press comes first: a left press on an unarmed tool measures nothing.
        righello->Foglio_KeyDown(Qt::Key_Control, maiuscole);
        righello->Foglio_MouseDown(PULSANTE_SINISTRO, maiuscole, inizio);
        for (const QPointF& punto : percorso)
            righello->Foglio_MouseMove(PULSANTE_SINISTRO, maiuscole, punto);
    }

    QLabel* etichetta() const { return righello->Label2(); }

    FoglioDiProva mostrato;
    Foglio* foglio = mostrato.foglio;
    std::unique_ptr<Righello> righello;
};

} // namespace

class TestMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void conteggio_data()
    {
        QTest::addColumn<int>("maiuscole");
        QTest::addColumn<QPointF>("inizio");
        QTest::addColumn<Percorso>("percorso");
        QTest::addColumn<QString>("testo");

        const QPointF cento(100, 100);
        // dx = 60 and dy = −60 are 2.4 squares each, shown as 2 and −2; the Y grows downward.
        QTest::newRow("right and up") << CTRL << cento << Percorso{{160, 40}} << " X= 2   Y= -2 ";
        QTest::newRow("24 px is not a square") << CTRL << cento << Percorso{{124, 124}} << " X= 0   Y= 0 ";
        // −49 / 25 = −1.96 is shown as −1, not −2.
        QTest::newRow("negative cut towards zero") << CTRL << cento << Percorso{{51, 149}} << " X= -1   Y= 1 ";
        // The points round to (100, 100) and (124, 76), so each side moves 24 px, under one
        // square.
        QTest::newRow("halves round to even") << CTRL << QPointF(100.5, 100.5) << Percorso{{124.5, 75.5}}
                                              << " X= 0   Y= 0 ";
        QTest::newRow("only the last move counts")
            << CTRL << cento << Percorso{{101, 100}, {200, 100}, {100, 100}} << " X= 0   Y= 0 ";
        // 1 + 99 + 100 = 300 px of travel from the corner, less the start's 100, gives 200 / 25 =
        // 8. Without Shift the same path ends where it started.
        QTest::newRow("Shift: travel out and back")
            << (CTRL | MAIUSC) << cento << Percorso{{101, 100}, {200, 100}, {100, 100}} << " X= 8   Y= 0 ";
        QTest::newRow("Shift: part of a square is cut")
            << (CTRL | MAIUSC) << cento << Percorso{{110, 100}, {160, 100}} << " X= 2   Y= 0 ";
        // The first move adds the distance from the sheet's corner, the start point is taken off.
        QTest::newRow("Shift: first move towards the corner")
            << (CTRL | MAIUSC) << cento << Percorso{{50, 60}} << " X= -2   Y= -1 ";
    }
    void conteggio()
    {
        QFETCH(int, maiuscole);
        QFETCH(QPointF, inizio);
        QFETCH(Percorso, percorso);
        QFETCH(QString, testo);

        Banco banco;
        banco.trascina(maiuscole, inizio, percorso);

        QCOMPARE(banco.etichetta()->text(), testo);
        QVERIFY(!banco.etichetta()->isHidden());
        QVERIFY(banco.etichetta()->width() >= banco.etichetta()->fontMetrics().horizontalAdvance(testo));
    }

    void somme_e_nuova_pressione()
    {
        Banco banco;
        banco.trascina(CTRL | MAIUSC, {100, 100}, {{101, 100}, {200, 100}, {100, 100}});
        // With Shift the third value sums the X travel, 101 + 99 + 100 = 300. The Y sum stays at
        // the first move's 100.
        QCOMPARE(banco.righello->Misura_Corrente(), (Misura{100, 100, 300, 100, 100, 100}));

        // A second press while still armed moves the start and keeps adding up the travel.
        banco.righello->Foglio_MouseDown(PULSANTE_SINISTRO, CTRL | MAIUSC, {200, 200});
        banco.righello->Foglio_MouseMove(PULSANTE_SINISTRO, CTRL | MAIUSC, {250, 200});
        // The move is counted from the last point (100, 100), not the new press: 300 + 150 = 450
        // and 100 + 100 = 200. The label shows (450 − 200) / 25 = 10.
        QCOMPARE(banco.righello->Misura_Corrente(), (Misura{200, 200, 450, 200, 250, 200}));
        QCOMPARE(banco.etichetta()->text(), QStringLiteral(" X= 10   Y= 0 "));
    }

    void posizione_etichetta_data()
    {
        QTest::addColumn<QPointF>("puntatore");
        QTest::addColumn<QPoint>("attesa");

        // A label 80 x 20 on a sheet 1024 wide.
        QTest::newRow("up and right") << QPointF(100, 100) << QPoint(125, 75);
        // The label goes 25 px right and 25 px up; 944 + 80 ends exactly at 1024.
        QTest::newRow("just fits on the right") << QPointF(919, 100) << QPoint(944, 75);
        // At 945 it would end at 1025, so it moves to the pointer's left: 920 − 80 = 840.
        QTest::newRow("one pixel over: left of pointer") << QPointF(920, 100) << QPoint(840, 75);
        QTest::newRow("top exactly 0 stays above") << QPointF(100, 25) << QPoint(125, 0);
        // Above would put the top at −1, so the label goes 25 px below instead: 24 + 25 = 49.
        QTest::newRow("near the top: below") << QPointF(100, 24) << QPoint(125, 49);
        QTest::newRow("top right corner") << QPointF(1000, 5) << QPoint(920, 30);
        // 125.5 rounds to 126 and 76.5 to 76.
        QTest::newRow("halves to even") << QPointF(100.5, 101.5) << QPoint(126, 76);
    }
    void posizione_etichetta()
    {
        QFETCH(QPointF, puntatore);
        QFETCH(QPoint, attesa);
        QCOMPARE(Posizione_Etichetta(puntatore, QSize(80, 20), 1024), attesa);
    }

    void etichetta_sul_foglio()
    {
        Banco banco;
        QLabel* etichetta = banco.etichetta();
        QVERIFY(etichetta->isHidden());
        QCOMPARE(etichetta->parentWidget(), banco.foglio);
        QVERIFY(!etichetta->isEnabled());
        QVERIFY(etichetta->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(etichetta->frameShape(), QFrame::Box);
        QCOMPARE(etichetta->lineWidth(), 1);
        // Disabled, yet drawn in the tooltip colours rather than greyed out.
        const QPalette sistema = QGuiApplication::palette();
        QCOMPARE(etichetta->palette().color(QPalette::Disabled, QPalette::Window),
                 sistema.color(QPalette::ToolTipBase));
        QCOMPARE(etichetta->palette().color(QPalette::Disabled, QPalette::WindowText),
                 sistema.color(QPalette::WindowText));

        // Above the rods, and placed by its real size near the right edge.
        auto* bastello = new QWidget(banco.foglio);
        bastello->setGeometry(950, 0, 50, 25);
        banco.trascina(CTRL, {900, 100}, {{1000, 10}});
        // The label is raised above any widget added to the sheet later, here the rod made just
        // before.
        QCOMPARE(banco.foglio->children().constLast(), etichetta);
        QCOMPARE(etichetta->pos(), Posizione_Etichetta({1000, 10}, etichetta->size(), 1024));
        // Near the right edge the label's right side sits at 1000 − 1. The top 10 − 25 < 0 puts it
        // below, at 35.
        QCOMPARE(etichetta->geometry().right(), 999);
        QCOMPARE(etichetta->y(), 35);
    }

    void rilascio_tasto_chiude()
    {
        Banco banco;
        banco.trascina(CTRL, {100, 100}, {{160, 40}});
        const QRect dove = banco.etichetta()->geometry();

        // The mouse release reaches no measuring handler: label and caption stay.
        QVERIFY(!banco.etichetta()->isHidden());
        QCOMPARE(banco.etichetta()->geometry(), dove);

        // The release of any key, here A, closes the measure while Ctrl is still reported.
        banco.righello->Foglio_KeyUp(Qt::Key_A, CTRL);
        QVERIFY(banco.etichetta()->isHidden());
        QVERIFY(banco.etichetta()->text().isEmpty());
        QVERIFY(!banco.righello->Misura_Attiva());
        QCOMPARE(banco.righello->Misura_Corrente(), Misura{});

        // Disarmed: the same drag without a new Ctrl press shows nothing.
        banco.righello->Foglio_MouseDown(PULSANTE_SINISTRO, CTRL, {100, 100});
        banco.righello->Foglio_MouseMove(PULSANTE_SINISTRO, CTRL, {160, 40});
        QVERIFY(banco.etichetta()->isHidden());
    }

    void nessuna_misura_data()
    {
        QTest::addColumn<QList<int>>("tasti"); // shift codes of the key presses before the drag
        QTest::addColumn<int>("pulsanti");

        QTest::newRow("right button") << QList<int>{CTRL} << PULSANTE_DESTRO;
        QTest::newRow("left and right") << QList<int>{CTRL} << (PULSANTE_SINISTRO | PULSANTE_DESTRO);
        QTest::newRow("middle button") << QList<int>{CTRL} << PULSANTE_CENTRALE;
        QTest::newRow("never armed") << QList<int>{} << PULSANTE_SINISTRO;
        QTest::newRow("Shift alone") << QList<int>{MAIUSC} << PULSANTE_SINISTRO;
        // The second press carries no Ctrl, which disarms the tool armed by the first.
        QTest::newRow("disarmed by a key without Ctrl") << QList<int>{CTRL, 0} << PULSANTE_SINISTRO;
    }
    void nessuna_misura()
    {
        QFETCH(QList<int>, tasti);
        QFETCH(int, pulsanti);

        Banco banco;
        for (int maiuscole : tasti)
            banco.righello->Foglio_KeyDown(Qt::Key_A, maiuscole);
        banco.righello->Foglio_MouseDown(pulsanti, CTRL, {100, 100});
        banco.righello->Foglio_MouseMove(pulsanti, CTRL, {160, 40});
        banco.righello->Foglio_MouseMove(pulsanti, CTRL, {200, 200});

        QVERIFY(banco.etichetta()->isHidden());
        // The start is not set either, since the last X stays 0 rather than 100.
        QCOMPARE(banco.righello->Misura_Corrente().Somma_X, 0);
        QCOMPARE(banco.righello->Misura_Corrente().Ultimo_X, 0);
    }
};

BASTELLI_TEST(TestMeasuring)
#include "test_measuring.moc"
