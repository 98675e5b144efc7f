// Rods carried from the box and let go on the sheet while other input keeps coming: where the
// keyboard goes afterwards, what happens to a rod when events run inside its handling, and where
// the bin begins.
#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "controls/picture_button.h"
#include "sheet/rods.h"
#include "support/box_drag.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QTest>
#include <memory>

namespace {
// Quadrati 1 on the sheet, chosen with its tab, with the number forced so the test knows the answer.
void quadrati(ProgramFixture& p, int n)
{
    QTest::mouseClick(p.form().Opzione(5), Qt::LeftButton);
    p.form().quadrati()->Obiettivi.front() = Obiettivo_Quadrati(5, n);
    lascia_finire();
}
}

class TestRodDrops : public QObject
{
    Q_OBJECT
private slots:
    void keys_after_a_drag_from_the_box_reach_the_main_window();
    void a_rod_pressed_while_a_drop_is_handled_is_not_lost_data();
    void a_rod_pressed_while_a_drop_is_handled_is_not_lost();
    void input_that_clears_the_sheet_during_a_rod_handler_data();
    void input_that_clears_the_sheet_during_a_rod_handler();
    void a_late_removal_leaves_a_newer_rod_alone();
    void the_bin_begins_where_it_is_drawn_data();
    void the_bin_begins_where_it_is_drawn();
    void a_rod_dropped_on_a_rod_lands_on_the_sheet();
};

void TestRodDrops::keys_after_a_drag_from_the_box_reach_the_main_window()
{
    ProgramFixture p;
    Form1& f = p.form();
    TrascinamentoDalBox box(f);
    quadrati(p, 3);
    box.trascina(1, {500, 150});
    lascia_finire();
    QCOMPARE(Bastelli_Visibili(f).size(), size_t(1));
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.windowHandle());
    QCOMPARE(QApplication::focusWidget(), f.Text1());

    tasto('9');
    QVERIFY(p.stato().Compito_Risolto);
    tasto(Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void TestRodDrops::a_rod_pressed_while_a_drop_is_handled_is_not_lost_data()
{
    QTest::addColumn<int>("attivita");
    QTest::newRow("free building") << 0;
    // The first rod fills the square of 1: the success message is typed while the second comes.
    QTest::newRow("Quadrati 1, square solved by the first rod") << 5;
}

void TestRodDrops::a_rod_pressed_while_a_drop_is_handled_is_not_lost()
{
    QFETCH(int, attivita);
    ProgramFixture p;
    Form1& f = p.form();
    TrascinamentoDalBox box(f);
    if (attivita == 5)
        quadrati(p, 1);
    const QPoint primo(AREA_QUADRATO.left + 1, AREA_QUADRATO.top + 1);
    box.durante = [&box] { box.trascina_dopo(2, {500, 150}); };
    box.trascina(0, primo);
    lascia_finire();

    QCOMPARE(box.rifiutati, 0);
    const auto rods = Bastelli_Visibili(f);
    QCOMPARE(rods.size(), size_t(2));
    QCOMPARE(rods.front()->geometry(), QRect(50, 75, 25, 25));
    QCOMPARE(rods.back()->geometry(), QRect(500, 150, 75, 25));
    QCOMPARE(p.stato().Compito_Risolto, true);
}

void TestRodDrops::input_that_clears_the_sheet_during_a_rod_handler_data()
{
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<QString>("intanto");
    QTest::newRow("drop from the box, tab click") << "box" << "tab";
    QTest::newRow("rod dropped in the square, tab click") << "caduta" << "tab";
    QTest::newRow("rod dropped in the square, Enter") << "caduta" << "Enter";
    QTest::newRow("rod let go in the square, Enter") << "rilascio" << "Enter";
    QTest::newRow("rod let go in the square, tab click") << "rilascio" << "tab";
}

// A square solved by typing lets the child move on; a tab click or Enter handled while a rod is
// being placed in the square (the rod settles, and events run) sets the next exercise up, which
// clears the sheet under that rod.
void TestRodDrops::input_that_clears_the_sheet_during_a_rod_handler()
{
    QFETCH(QString, gesto);
    QFETCH(QString, intanto);
    ProgramFixture p;
    Form1& f = p.form();
    TrascinamentoDalBox box(f);
    quadrati(p, 3);
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    QVERIFY(p.stato().Compito_Risolto);
    const QPoint nel_quadrato(AREA_QUADRATO.left + 1, AREA_QUADRATO.top + 1);

    const auto accoda = [&] {
        QMetaObject::invokeMethod(
            &f,
            [&f, intanto] {
                if (intanto == QLatin1String("tab"))
                    QTest::mouseClick(f.Opzione(5), Qt::LeftButton);
                else
                    tasto(Qt::Key_Return);
            },
            Qt::QueuedConnection);
    };
    if (gesto == QLatin1String("box")) {
        box.trascina(1, nel_quadrato);
        accoda();
    } else if (gesto == QLatin1String("caduta")) {
        // Handled as the rod settles in the square, before it is judged.
        accoda();
        f.bastelli()->Foglio_DragDrop({Qt::yellow, {50, 25}, {0, 0}}, nel_quadrato);
    } else {
        box.trascina(1, {500, 150});
        lascia_finire();
        Bastello* rod = Bastelli_Visibili(f).front();
        QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
        const QPointF dentro = QPointF(rod->mapFrom(f.foglio(), nel_quadrato)) + QPointF(5, 5);
        muovi_premendo(rod, dentro);
        accoda();
        QTest::mouseRelease(rod, Qt::LeftButton, {}, QPoint(5, 5));
    }
    lascia_finire();

    // The next exercise stands, untouched by what the old rod's handler would have done.
    QCOMPARE(p.stato().Attivita_Corrente, 5);
    QVERIFY(!p.stato().Compito_Risolto);
    QVERIFY(Bastelli_Visibili(f).empty());
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{1}));
    QVERIFY(f.Text1()->isEnabled());
}

void TestRodDrops::a_late_removal_leaves_a_newer_rod_alone()
{
    ProgramFixture p;
    Form1& f = p.form();
    Bastelli& rods = *f.bastelli();
    rods.Foglio_DragDrop({Qt::red, {50, 25}, {0, 0}}, {100, 100});
    const QPointer<Bastello> vecchio = Bastelli_Visibili(f).front();
    rods.Scarica_Bastelli();
    rods.Foglio_DragDrop({Qt::blue, {75, 25}, {0, 0}}, {200, 200});
    Bastello* nuovo = Bastelli_Visibili(f).front();
    QCOMPARE(nuovo->Indice(), vecchio->Indice());

    // A handler that still held the old rod gets round to removing it.
    QVERIFY(!rods.Presente(vecchio));
    rods.Elimina_Bastello(vecchio);
    QCOMPARE(rods.Elemento(nuovo->Indice()), nuovo);
    QVERIFY(nuovo->isVisible());

    // Once the handlers have returned the old rod is freed, the newer one stays.
    const QPointer<Bastello> guardia_nuovo(nuovo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!vecchio);
    QVERIFY(guardia_nuovo);
    QVERIFY(guardia_nuovo->isVisible());
}

void TestRodDrops::the_bin_begins_where_it_is_drawn_data()
{
    QTest::addColumn<bool>("caduta");
    QTest::addColumn<QPoint>("dal_cestino"); // from the bin's dotted top-left corner, sheet pixels
    QTest::addColumn<bool>("buttato");
    for (const bool caduta : {false, true}) {
        const char* come = caduta ? "dropped" : "let go";
        QTest::addRow("%s just inside", come) << caduta << QPoint(10, 5) << true;
        QTest::addRow("%s 20 px above", come) << caduta << QPoint(10, -20) << false;
        QTest::addRow("%s left of it", come) << caduta << QPoint(-5, 10) << false;
    }
}

void TestRodDrops::the_bin_begins_where_it_is_drawn()
{
    QFETCH(bool, caduta);
    QFETCH(QPoint, dal_cestino);
    QFETCH(bool, buttato);
    ProgramFixture p;
    Form1& f = p.form();
    const QPoint punto = QPoint(f.foglio()->Cestino().left, f.foglio()->Cestino().top) + dal_cestino;
    if (caduta) {
        TrascinamentoDalBox box(f);
        box.trascina(0, punto);
        lascia_finire();
    } else {
        f.bastelli()->Foglio_DragDrop({Qt::red, {25, 25}, {0, 0}}, {300, 300});
        Bastello* rod = Bastelli_Visibili(f).front();
        QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(rod, Qt::LeftButton, {}, rod->mapFrom(f.foglio(), punto));
    }
    QCOMPARE(Bastelli_Visibili(f).empty(), buttato);
}

void TestRodDrops::a_rod_dropped_on_a_rod_lands_on_the_sheet()
{
    ProgramFixture p;
    Form1& f = p.form();
    TrascinamentoDalBox box(f);
    box.trascina(3, {100, 100});
    lascia_finire();
    p.cue();
    box.trascina(0, {110, 110});
    lascia_finire();
    const auto rods = Bastelli_Visibili(f);
    QCOMPARE(rods.size(), size_t(2));
    QCOMPARE(rods.back()->geometry(), QRect(100, 100, 25, 25));
    QCOMPARE(QApplication::focusWidget(), f.foglio());

    // Over the answer box the drop still belongs to the box, which takes none.
    quadrati(p, 5);
    box.trascina(0, f.Text1()->geometry().center());
    lascia_finire();
    QVERIFY(Bastelli_Visibili(f).empty());
}

BASTELLI_TEST(TestRodDrops)
#include "test_rod_drops.moc"
