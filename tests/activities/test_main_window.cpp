#include "activities/answer_box.h"
#include "activities/squares_exercise.h"
#include "controls/picture_button.h"
#include "rodbox/rod_box.h"
#include "sheet/measuring.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"

#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace {
void lascia(Form1& f, QSize dimensione, QPoint presa, QPoint pos)
{
    f.bastelli()->Foglio_DragDrop({Qt::green, dimensione, presa}, pos);
}
}

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsWithFreeBuildingSilently();
    void layoutOnAnEightHundredPixelScreen();
    void dropCreatesSnappedRod_data();
    void dropCreatesSnappedRod();
    void dropOverBinCreatesNothing();
    void rodGestures();
    void lockRefusesAndWarnsOnce();
    void overrideChordLiftsTheLock();
    void freeBuildingReachedWithTheChordHasNoLock();
    void enterRepeatsAndEscCloses();
    void freeMovementGesture();
    void closeBoxReleasesTheToggle();
    void measuringFromTheSheetAndTheAnswerBox();
    void tabClickDuringTypingIsIgnored();
    void closingDuringTypingEndsAtOnce();
    void aClickOnTheSheetLeavesTheKeysToTheAnswer_data();
    void aClickOnTheSheetLeavesTheKeysToTheAnswer();
};

void TestMainWindow::startsWithFreeBuildingSilently()
{
    ProgramFixture p;
    QVERIFY(p.avviato);
    QCOMPARE(p.stato().Attivita_Corrente, 0);
    QCOMPARE(p.stato().Tipo_Attivita, 0);
    QVERIFY(p.stato().Compito_Risolto);
    QVERIFY(p.form().Avvio_Completato());
    QCOMPARE(p.stato().Cartella_Figure, p.cartella.path() + QStringLiteral("/Figure/Perimetri/"));
    QVERIFY(QFileInfo(p.stato().Cartella_Figure).isDir());
    QVERIFY(!p.cue().contains(QStringLiteral("cambio")));
    QCOMPARE(p.form().Opzione(0)->BackColor(), QColor(255, 255, 0));
    QVERIFY(p.form().Check1()->isChecked());
    QVERIFY(p.form().box()->isVisible());
    // The prompt is typed in grey on the grid line y = 50.
    QCOMPARE(p.form().foglio()->ForeColor(), QColor(128, 128, 128));

    p.form().Opzione_Click(5);
    QCOMPARE(p.cue().first(), QStringLiteral("cambio"));
    QCOMPARE(p.audio.eventi.front().attendi, true);
    QCOMPARE(p.form().Opzione(5)->BackColor(), QColor(255, 255, 0));
    QCOMPARE(p.form().Opzione(0)->BackColor(), QColor(255, 255, 255));
}

void TestMainWindow::layoutOnAnEightHundredPixelScreen()
{
    ProgramFixture p(800);
    Form1& f = p.form();
    QCOMPARE(f.width(), 800);
    QCOMPARE(f.foglio()->geometry(), QRect(0, 30, 800, f.height() - 30));
    QCOMPARE(f.Command1()->x(), 733);
    QCOMPARE(f.Command1()->x() + f.Command1()->width() - 1, 794);
    QCOMPARE(f.Help()->x(), 698);
    QCOMPARE(f.Help()->x() + f.Help()->width() - 1, 727);
    QCOMPARE(f.Check1()->x(), 648);
    QCOMPARE(f.Check1()->x() + f.Check1()->width() - 1, 692);
    QCOMPARE(f.Opzione(6)->text(), QStringLiteral("Quadrati 2 "));
    // The rod box's right edge stands 25 pixels left of the screen's, 55 pixels from the top.
    QCOMPARE(f.box()->frameGeometry().right(), 800 - 1 - 25);
    QCOMPARE(f.box()->frameGeometry().top(), 55);
    // Flat buttons: the bevel is clipped away.
    QCOMPARE(f.Opzione(0)->mask().boundingRect(), QRect(2, 2, 83, 23));
}

void TestMainWindow::dropCreatesSnappedRod_data()
{
    QTest::addColumn<QSize>("sorgente");
    QTest::addColumn<QPoint>("presa");
    QTest::addColumn<QPoint>("caduta");
    QTest::addColumn<QRect>("atteso");
    QTest::newRow("rod 3, rounds down") << QSize(75, 25) << QPoint(10, 5) << QPoint(122, 67) << QRect(100, 50, 75, 25);
    QTest::newRow("rod 3, rounds up") << QSize(75, 25) << QPoint(10, 5) << QPoint(123, 68) << QRect(125, 75, 75, 25);
    QTest::newRow("rod 1 is a square") << QSize(25, 25) << QPoint(3, 3) << QPoint(53, 53) << QRect(50, 50, 25, 25);
    QTest::newRow("twin of rod 4") << QSize(25, 100) << QPoint(12, 40) << QPoint(212, 240) << QRect(200, 200, 25, 100);
    QTest::newRow("hangs off the left") << QSize(250, 25) << QPoint(100, 5) << QPoint(30, 100) << QRect(0, 100, 250, 25);
    QTest::newRow("hangs off the bottom right")
        << QSize(250, 25) << QPoint(0, 0) << QPoint(700, 790) << QRect(550, 745, 250, 25);
}

void TestMainWindow::dropCreatesSnappedRod()
{
    QFETCH(QSize, sorgente);
    QFETCH(QPoint, presa);
    QFETCH(QPoint, caduta);
    QFETCH(QRect, atteso);
    ProgramFixture p(800);
    Form1& f = p.form();
    const QColor colore = p.stato().Colori_Bastelli[3];
    f.bastelli()->Foglio_DragDrop({colore, sorgente, presa}, caduta);
    const auto rods = Bastelli_Visibili(f);
    QCOMPARE(rods.size(), size_t(1));
    QCOMPARE(rods.front()->geometry(), atteso);
    QCOMPARE(rods.front()->BackColor(), colore);
    QVERIFY(rods.front()->isEnabled());
}

void TestMainWindow::dropOverBinCreatesNothing()
{
    ProgramFixture p(800);
    Form1& f = p.form();
    const QPoint vicino_cestino(f.foglio()->width() - 20, f.foglio()->height() - 20);
    lascia(f, {75, 25}, {0, 0}, vicino_cestino);
    QVERIFY(Bastelli_Visibili(f).empty());
}

void TestMainWindow::rodGestures()
{
    ProgramFixture p(800);
    Form1& f = p.form();
    lascia(f, {100, 25}, {0, 0}, {100, 400});
    Bastello* rod = Bastelli_Visibili(f).front();

    // Right button turns it in place, even past the bottom of the sheet.
    QTest::mouseClick(rod, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(rod->geometry(), QRect(100, 400, 25, 100));

    // A left drag moves it with the pointer and the release snaps it.
    QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
    muovi_premendo(rod, QPointF(45, 27));
    QCOMPARE(rod->pos(), QPoint(140, 422));
    QTest::mouseRelease(rod, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(rod->pos(), QPoint(150, 425));

    // Moves with two buttons held do not move it.
    muovi_premendo(rod, QPointF(60, 60), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(rod->pos(), QPoint(150, 425));

    // The middle button removes it.
    QTest::mouseClick(rod, Qt::MiddleButton, {}, QPoint(5, 5));
    QVERIFY(Bastelli_Visibili(f).empty());

    // Released over the bin it is thrown away too.
    lascia(f, {25, 25}, {0, 0}, {f.foglio()->width() - 100, f.foglio()->height() - 100});
    Bastello* vicino = Bastelli_Visibili(f).front();
    const QPoint dentro = vicino->mapFrom(&f, QPoint(f.width() - 10, f.height() - 10));
    QTest::mouseClick(vicino, Qt::LeftButton, {}, dentro);
    QVERIFY(Bastelli_Visibili(f).empty());
}

void TestMainWindow::lockRefusesAndWarnsOnce()
{
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(5);
    QVERIFY(!p.stato().Compito_Risolto);
    p.cue();

    f.Opzione_Click(0);
    QStringList suoni = p.cue();
    QCOMPARE(suoni.first(), QStringLiteral("errato"));
    QCOMPARE(suoni.count(QStringLiteral("tasto")), 32); // the warning, typed once with its clicks
    QCOMPARE(p.stato().Attivita_Corrente, 5);
    QVERIFY(p.stato().Avviso_Mostrato);
    QVERIFY(!p.stato().Occupato);

    f.Opzione_Click(6);
    QCOMPARE(p.cue(), QStringList{QStringLiteral("errato")});
    QCOMPARE(p.stato().Attivita_Corrente, 5);
}

void TestMainWindow::overrideChordLiftsTheLock()
{
    ProgramFixture p;
    Form1& f = p.form();
    // Start-up shows the rod box last and hands the keyboard back to the main window.
    QTRY_VERIFY(f.isActiveWindow());
    f.Opzione_Click(5);
    QVERIFY(!p.stato().Compito_Risolto);
    // The last key of the chord goes down while the other two are held.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(p.tastiera.Sblocco());
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QCOMPARE(p.stato().Attivita_Corrente, 0);
    // Any key release drops it again; a chord of two modifiers is not enough.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!p.tastiera.Sblocco());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::ControlModifier);
    QVERIFY(!p.tastiera.Sblocco());
}

// Free building has nothing to solve: once reached with the chord, the child is free again.
void TestMainWindow::freeBuildingReachedWithTheChordHasNoLock()
{
    ProgramFixture p;
    Form1& f = p.form();
    QTRY_VERIFY(f.isActiveWindow());
    f.Opzione_Click(5);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(p.stato().Attivita_Corrente, 0);
    p.cue();

    tasto(Qt::Key_Return);
    QCOMPARE(p.cue().first(), QStringLiteral("cambio"));
    QVERIFY(!p.stato().Avviso_Mostrato);
    QTest::mouseClick(f.Opzione(6), Qt::LeftButton);
    QCOMPARE(p.stato().Attivita_Corrente, 6);
}

void TestMainWindow::enterRepeatsAndEscCloses()
{
    ProgramFixture p;
    Form1& f = p.form();
    // Start-up shows the rod box last and hands the keyboard back to the main window.
    QTRY_VERIFY(f.isActiveWindow());
    f.Opzione_Click(5);
    const int prima = f.quadrati()->Obiettivi.front().Numero;
    p.stato().Compito_Risolto = true;
    f.foglio()->setFocus();
    QTest::keyClick(f.foglio(), Qt::Key_Return);
    QCOMPARE(p.stato().Attivita_Corrente, 5);
    QVERIFY(f.quadrati()->Obiettivi.front().Numero != prima);
    // Under the lock Enter is refused like a tab.
    p.cue();
    f.foglio()->setFocus();
    QTest::keyClick(f.foglio(), Qt::Key_Return);
    QCOMPARE(p.cue().first(), QStringLiteral("errato"));

    f.foglio()->setFocus();
    QTest::keyClick(f.foglio(), Qt::Key_F4);
    QVERIFY(f.isVisible());
    f.Text1()->setFocus();
    QTest::keyClick(f.Text1(), Qt::Key_Escape);
    QVERIFY(!f.isVisible());
}

void TestMainWindow::freeMovementGesture()
{
    ProgramFixture p;
    Form1& f = p.form();
    p.cue();
    QTest::mouseClick(f.foglio(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(400, 300));
    QVERIFY(p.stato().Movimento_Libero);
    QCOMPARE(p.cue(), QStringList{QStringLiteral("cambio")});
    QCOMPARE(p.audio.eventi.back().attendi, false);

    // A dropped rod now stays where it falls.
    lascia(f, {50, 25}, {0, 0}, {113, 117});
    QCOMPARE(Bastelli_Visibili(f).front()->pos(), QPoint(113, 117));

    // The measuring chords do not toggle it, nor does the gesture outside free building.
    QTest::mouseClick(f.foglio(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(400, 300));
    QVERIFY(p.stato().Movimento_Libero);
    f.Opzione_Click(5);
    QTest::mouseClick(f.foglio(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(400, 300));
    QVERIFY(p.stato().Movimento_Libero);
}

void TestMainWindow::closeBoxReleasesTheToggle()
{
    ProgramFixture p;
    Form1& f = p.form();
    QVERIFY(f.box()->isVisible());
    const QRect posto = f.box()->geometry();
    // The user's close box arrives as a spontaneous close event.
    QCloseEvent chiusura;
    QSpontaneKeyEvent::setSpontaneous(&chiusura);
    static_cast<QObject*>(f.box())->event(&chiusura);
    QVERIFY(!f.box()->isVisible());
    QVERIFY(!f.Check1()->isChecked());
    QCOMPARE(f.Check1()->BackColor(), QColor(255, 255, 255));
    QTest::mouseClick(f.Check1(), Qt::LeftButton);
    QVERIFY(f.box()->isVisible());
    QCOMPARE(f.box()->geometry(), posto);
    QCOMPARE(f.Check1()->BackColor(), QColor(0, 230, 255));

    // Left off the screen (by a window manager, or on a screen since made smaller), "Box" brings it
    // back wholly onto the work area.
    QTest::mouseClick(f.Check1(), Qt::LeftButton);
    f.box()->move(f.width() - 40, f.height() - 20);
    QTest::mouseClick(f.Check1(), Qt::LeftButton);
    QVERIFY(f.box()->isVisible());
    QVERIFY(f.screen()->availableGeometry().contains(f.box()->frameGeometry()));
}

void TestMainWindow::measuringFromTheSheetAndTheAnswerBox()
{
    ProgramFixture p;
    Form1& f = p.form();
    QLabel* etichetta = f.righello()->Label2();
    const auto trascina = [&](QPoint da, QPoint a) {
        QTest::mousePress(f.foglio(), Qt::LeftButton, Qt::ControlModifier, da);
        muovi_premendo(f.foglio(), QPointF(a), Qt::LeftButton, Qt::ControlModifier);
        QTest::mouseRelease(f.foglio(), Qt::LeftButton, Qt::ControlModifier, a);
    };
    QTest::keyPress(f.foglio(), Qt::Key_Control, Qt::ControlModifier);
    trascina({100, 100}, {160, 40});
    QVERIFY(etichetta->isVisible());
    QCOMPARE(etichetta->text(), QStringLiteral(" X= 2   Y= -2 "));
    QTest::keyRelease(f.foglio(), Qt::Key_Control, Qt::NoModifier);
    QVERIFY(!etichetta->isVisible());

    // Armed from the answer box too.
    f.Opzione_Click(5);
    QTest::keyPress(f.Text1(), Qt::Key_Control, Qt::ControlModifier);
    trascina({100, 100}, {210, 100});
    QCOMPARE(etichetta->text(), QStringLiteral(" X= 4   Y= 0 "));
    QTest::keyRelease(f.Text1(), Qt::Key_Control, Qt::NoModifier);
    QVERIFY(!etichetta->isVisible());
}

void TestMainWindow::tabClickDuringTypingIsIgnored()
{
    ProgramFixture p;
    Form1& f = p.form();
    // Queued twice so that it runs inside the activity choice, while it lets events in.
    bool cliccato = false;
    QMetaObject::invokeMethod(
        &f,
        [&] {
            QMetaObject::invokeMethod(&f, [&] { f.Opzione_Click(5); cliccato = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    f.Opzione_Click(0);
    QVERIFY(cliccato);
    QCOMPARE(p.stato().Attivita_Corrente, 0);
    QVERIFY(f.quadrati()->Obiettivi.empty());
    QVERIFY(!p.stato().Occupato);
}

void TestMainWindow::closingDuringTypingEndsAtOnce()
{
    ProgramFixture p;
    Form1& f = p.form();
    QMetaObject::invokeMethod(&f, [&f] { f.close(); }, Qt::QueuedConnection);
    const long long prima = p.pacing.tempo;
    f.Opzione_Click(0);
    QVERIFY(!f.isVisible());
    QVERIFY(!p.stato().Occupato);
    // The rest of the prompt is drawn without its 10 ms pauses.
    QVERIFY(p.pacing.tempo - prima < 40);
    QVERIFY(p.pacing.in_chiusura());
}

void TestMainWindow::aClickOnTheSheetLeavesTheKeysToTheAnswer_data()
{
    QTest::addColumn<int>("attivita");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::newRow("squares, left") << QUADRATI_1 << Qt::LeftButton;
    QTest::newRow("squares, middle") << QUADRATI_1 << Qt::MiddleButton;
    QTest::newRow("tasks, left") << COMPITI << Qt::LeftButton;
}

// The child clicks beside the question, then types: the digits are the answer's.
void TestMainWindow::aClickOnTheSheetLeavesTheKeysToTheAnswer()
{
    QFETCH(int, attivita);
    QFETCH(Qt::MouseButton, pulsante);
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(attivita);
    QTRY_VERIFY(f.Text1()->hasFocus());
    QTest::mouseClick(f.foglio(), pulsante, {}, QPoint(f.foglio()->width() / 2, 40));
    lascia_finire();
    QVERIFY(f.Text1()->hasFocus());
    tasto('4');
    QCOMPARE(f.Text1()->text(), QStringLiteral("4"));
}

BASTELLI_TEST(TestMainWindow)
#include "test_main_window.moc"
