/*
 * Checks the two square exercises. In Quadrati 1 (tab 5) the child gives the square of a number,
 * and in Quadrati 2 (tab 6) its base. The answer is typed into the box, or rods are dropped into
 * the square area until their lengths add up to the target. Helpers force a known number, drop a
 * rod of a given length on a row of the square and count the visible rods. The tests cover the
 * question and its target, the key filter and answer length, where the box and the tally of
 * results are drawn, the judging of rods and typed answers, the solution bars, and activity
 * changes made while a message is still being typed. Sounds come from the fixture's cue, waits
 * from its virtual pacing and colours from the sheet's image.
 */
#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "activities/tally.h"
#include "controls/picture_button.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Quadrati 1 or 2 set up, then its number forced so the test knows the answer.
void prepara(ProgramFixture& p, int tipo, int n)
{
    // Clicking the tab sets up a random exercise; its first objective is then replaced, so the
    // expected answer is known.
    p.form().Opzione_Click(tipo);
    p.form().quadrati()->Obiettivi.front() = Obiettivo_Quadrati(tipo, n);
    // Drains the set-up's sounds and waits, so later checks see only what the test itself
    // triggers.
    p.cue();
    p.pacing.attese.clear();
}

Bastello* lascia_nel_quadrato(ProgramFixture& p, int lunghezza, int riga)
{
    Form1& f = p.form();
    // One pixel inside the square area's left and top edges, riga rows down.
    const QPoint pos(AREA_QUADRATO.left + 1, AREA_QUADRATO.top + LATO * riga + 1);
    const int prima = static_cast<int>(f.bastelli()->Tutti().size());
    // The drag carries the colour of rods of that length and a size of lunghezza squares by one.
    f.bastelli()->Foglio_DragDrop({p.stato().Colori_Bastelli[lunghezza - 1], {LATO * lunghezza, LATO}, {0, 0}}, pos);
    const auto tutti = f.bastelli()->Tutti();
    // The rod is judged once the drop's handler has returned.
    lascia_finire();
    // The list was read before judging, so the count reflects the drop alone, and the rod returned
    // is the newly created last one. nullptr means the drop made no rod.
    return static_cast<int>(tutti.size()) > prima ? tutti.back() : nullptr;
}

int visibili(Form1& f)
{
    const auto tutti = f.bastelli()->Tutti();
    // The template is hidden, so it never counts.
    return static_cast<int>(std::count_if(tutti.begin(), tutti.end(), [](Bastello* b) { return b->isVisible(); }));
}

int cifre_tasto(const QString& testo)
{
    // Blanks in a typed message make no key sound, so only the other characters are counted.
    return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](QChar c) { return c != QLatin1Char(' '); }));
}
}

class TestSquares : public QObject
{
    Q_OBJECT
private slots:
    void questions_data();
    void questions();
    void keyFilter_data();
    void keyFilter();
    void tallyPlaces();
    void setUpPlacesTheAnswerBox();
    void tenExercisesVisitEveryNumber();
    void rodsBelowAtAndAboveTheTarget();
    void rodAfterCompletionIsWrong();
    void rodMovedIntoTheSquareGlidesBack();
    void rodPartlyInsideIsNotJudged();
    void typedAnswers_data();
    void typedAnswers();
    void solutionBars();
    void refusedInputNeverReachesTheAnswer();
    void tallyKeptOnSameTabClearedByAnother();
    void scatterClearsAndSetsUpAgain();
    void tallyRestartsAfterTwoFullRows();
    void changeDuringTheRodsMessage_data();
    void changeDuringTheRodsMessage();
    void rodsInASquareSolvedByTyping();
    void solvedAnswerStaysLegible();
    void answerLength_data();
    void answerLength();
};

void TestSquares::questions_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("domanda");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<QString>("messaggio");
    // For Q1 with n = 7 the target is 49. For Q2 the question shows 49 and the target is the base,
    // 7.
    QTest::newRow("Q1, 7") << 5 << 7 << QStringLiteral("IL QUADRATO  DI  7 = ") << 49
                           << QStringLiteral("ESATTO!   Il prodotto di 7² è 49");
    QTest::newRow("Q1, 10") << 5 << 10 << QStringLiteral("IL QUADRATO  DI  10 = ") << 100
                            << QStringLiteral("ESATTO!   Il prodotto di 10² è 100");
    QTest::newRow("Q2, 7") << 6 << 7 << QStringLiteral("IL QUADRATO DI                = 49") << 7
                           << QStringLiteral("ESATTO!   La base è 7");
    QTest::newRow("Q2, 1") << 6 << 1 << QStringLiteral("IL QUADRATO DI                = 1") << 1
                           << QStringLiteral("ESATTO!   La base è 1");
}

void TestSquares::questions()
{
    QFETCH(int, tipo);
    QFETCH(int, n);
    QFETCH(QString, domanda);
    QFETCH(int, atteso);
    QFETCH(QString, messaggio);
    QCOMPARE(Domanda_Quadrati(tipo, n), domanda);
    const Obiettivo o = Obiettivo_Quadrati(tipo, n);
    QCOMPARE(o.Atteso, atteso);
    QCOMPARE(o.Colonne, n);
    QCOMPARE(o.Chiede_Base, tipo == 6);
    // Both types use the same square area.
    QCOMPARE(o.Area, (Rettangolo{50, 75, 300, 325}));
    QCOMPARE(Messaggio_Successo(o), messaggio);
}

void TestSquares::keyFilter_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("attivita");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<bool>("accettato");
    QTest::newRow("digits") << QStringLiteral("0123456789") << 5 << QString() << true;
    QTest::newRow("comma and stop") << QStringLiteral("1,5.") << 6 << QString() << true;
    QTest::newRow("letter") << QStringLiteral("4a") << 5 << QString() << false;
    QTest::newRow("minus") << QStringLiteral("-4") << 5 << QString() << false;
    QTest::newRow("blank") << QStringLiteral("4 ") << 5 << QString() << false;
    // In the tasks (type 3), a word solution or an empty one lets any text through, while a
    // numeric solution restricts typing as in the squares.
    QTest::newRow("task with a word") << QStringLiteral("Quadrato") << 3 << QStringLiteral("quadrato") << true;
    QTest::newRow("task, empty solution") << QStringLiteral("abc") << 3 << QString() << true;
    QTest::newRow("task with a number") << QStringLiteral("12a") << 3 << QStringLiteral("12") << false;
    QTest::newRow("task with a decimal") << QStringLiteral("x") << 3 << QStringLiteral("2,5") << false;
}

void TestSquares::keyFilter()
{
    QFETCH(QString, testo);
    QFETCH(int, attivita);
    QFETCH(QString, soluzione);
    QFETCH(bool, accettato);
    QCOMPARE(Testo_Accettato(testo, attivita, soluzione), accettato);
}

void TestSquares::tallyPlaces()
{
    // 28 places, from x = 25 to 700 in steps of 25, fit before 736.
    QCOMPARE(Capacita_Riga(736), 28);
    // An 800 x 540 sheet: the lowest whole row starts at y = 500; 28 squares up to x = 700.
    const auto posti = Posizioni_Punteggio(57, 540, 736);
    // The row starts at 540 − 25 − 540 % 25 = 500; index 28 wraps to the row above, at 475.
    QCOMPARE(posti[0], QPoint(25, 500));
    QCOMPARE(posti[27], QPoint(700, 500));
    QCOMPARE(posti[28], QPoint(25, 475));
    QCOMPARE(posti[55], QPoint(700, 475));
    // With a height of 551, the bottom row starts at 551 − 25 − 1 = 525.
    QCOMPARE(Posizioni_Punteggio(1, 551, 736)[0], QPoint(25, 525));
    // Two full rows of 28 hold 56 results, and the tally counts as complete only at that number.
    QVERIFY(!Punteggio_Completo(55, 736));
    QVERIFY(Punteggio_Completo(56, 736));
}

void TestSquares::setUpPlacesTheAnswerBox()
{
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(6);
    // The Quadrati 2 box has a fixed place and takes the focus at once.
    QCOMPARE(f.Text1()->geometry(), QRect(226, 351, 48, 23));
    QVERIFY(f.Text1()->isVisible() && f.Text1()->isEnabled());
    QCOMPARE(f.focusWidget(), f.Text1());
    QVERIFY(!p.stato().Compito_Risolto);
    QCOMPARE(f.quadrati()->Obiettivi.size(), size_t(1));

    // Set before each switch, so the current exercise counts as finished;
    // scatterClearsAndSetsUpAgain shows that a set-up is refused while an exercise is open.
    p.stato().Compito_Risolto = true;
    f.Opzione_Click(5);
    const int n = f.quadrati()->Obiettivi.front().Numero;
    // The box follows the question text: d is rounded down to a multiple of 25 and 51 is added, so
    // a d of 237 gives 225 + 51 = 276.
    const int d = LATO + f.foglio()->Larghezza_Testo(Domanda_Quadrati(5, n));
    QCOMPARE(f.Text1()->x(), d - d % 25 + 51);
    QCOMPARE((f.Text1()->x() - 51) % 25, 0);
    // The blue frame drawn on the sheet around the box.
    const QImage foglio = f.foglio()->Immagine();
    // The frame pixels lie one column left of the box and at x + 49, just past its width of 48.
    QCOMPARE(foglio.pixelColor(f.Text1()->x() - 1, 360), QColor(0, 0, 255));
    QCOMPARE(foglio.pixelColor(f.Text1()->x() + 49, 360), QColor(0, 0, 255));
    // The hatched square: pattern 3 in the sheet's two colours.
    QCOMPARE(foglio.pixelColor(60, 80), f.foglio()->BackColor());
    QCOMPARE(foglio.pixelColor(63, 80), f.foglio()->ForeColor());

    // The squares' limit on the answer goes with the next activity choice.
    QCOMPARE(f.Text1()->maxLength(), 3);
    p.stato().Compito_Risolto = true;
    f.Opzione_Click(0);
    // Any length over 1000 shows that the limit of 3 was lifted.
    QVERIFY(f.Text1()->maxLength() > 1000);
}

void TestSquares::tenExercisesVisitEveryNumber()
{
    ProgramFixture p;
    Form1& f = p.form();
    std::set<int> visti;
    for (int i = 0; i < 10; ++i) {
        p.stato().Compito_Risolto = true;
        f.Opzione_Click(5);
        visti.insert(f.quadrati()->Obiettivi.front().Numero);
    }
    // Ten set-ups in a row draw ten different numbers, so each number from 1 to 10 comes up once.
    QCOMPARE(visti.size(), size_t(10));
    QCOMPARE(*visti.begin(), 1);
    QCOMPARE(*visti.rbegin(), 10);
}

void TestSquares::rodsBelowAtAndAboveTheTarget()
{
    ProgramFixture p;
    // The target for n = 3 is 9. A rod of 5 falls short, 5 + 6 = 11 overshoots, and 5 + 4 = 9 hits
    // it.
    prepara(p, 5, 3);
    Form1& f = p.form();

    Bastello* cinque = lascia_nel_quadrato(p, 5, 0);
    // A rod short of the target is accepted with the mattone sound and disabled, and the exercise
    // stays open.
    QCOMPARE(p.cue(), QStringList{QStringLiteral("mattone")});
    QVERIFY(!cinque->isEnabled());
    QVERIFY(!p.stato().Compito_Risolto);

    // Rod 6 instead of 4: wrong, a red square, and after half a second it is gone.
    lascia_nel_quadrato(p, 6, 1);
    QCOMPARE(p.cue(), QStringList{QStringLiteral("errato")});
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{-1}));
    // The 500 ms wait is the pause during which the wrong rod stays in sight.
    QVERIFY(std::find(p.pacing.attese.begin(), p.pacing.attese.end(), 500) != p.pacing.attese.end());
    // Only the accepted rod of 5 is still shown.
    QCOMPARE(visibili(f), 1);

    // Rod 4 completes the square.
    Bastello* quattro = lascia_nel_quadrato(p, 4, 1);
    const QStringList suoni = p.cue();
    QCOMPARE(suoni.first(), QStringLiteral("esatto"));
    const QString messaggio = QStringLiteral("ESATTO!   Il prodotto di 3² è 9");
    // After the success sound, the message is typed out with one key sound for each non-blank
    // character.
    QCOMPARE(suoni.count(QStringLiteral("tasto")), cifre_tasto(messaggio));
    QVERIFY(!quattro->isEnabled());
    QVERIFY(p.stato().Compito_Risolto);
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{-1, 1}));
    QVERIFY(!f.Text1()->isEnabled() && f.Text1()->isReadOnly());
    // The tally's green square sits at the bottom left, the red one before it.
    const QImage foglio = f.foglio()->Immagine();
    // Top of the lowest whole row of the tally. The red square spans x 25 to 49 and the green one
    // 50 to 74, each sampled at its centre.
    const int riga = f.foglio()->height() - 25 - f.foglio()->height() % 25;
    QCOMPARE(foglio.pixelColor(37, riga + 12), QColor(255, 0, 0));
    QCOMPARE(foglio.pixelColor(62, riga + 12), QColor(0, 255, 0));
}

void TestSquares::rodAfterCompletionIsWrong()
{
    ProgramFixture p;
    prepara(p, 6, 2);
    // In Quadrati 2 with n = 2 the target is 2, so one rod of 2 solves it.
    lascia_nel_quadrato(p, 2, 0);
    QVERIFY(p.stato().Compito_Risolto);
    QCOMPARE(p.form().riscontro()->Punteggio, (Punteggio_Lista{1}));
    p.cue();
    // Any rod dropped after the exercise is solved counts as a wrong result.
    lascia_nel_quadrato(p, 1, 3);
    QCOMPARE(p.cue(), QStringList{QStringLiteral("errato")});
    QCOMPARE(p.form().riscontro()->Punteggio, (Punteggio_Lista{1, -1}));
}

void TestSquares::rodMovedIntoTheSquareGlidesBack()
{
    ProgramFixture p;
    prepara(p, 6, 2);
    Form1& f = p.form();
    const QPoint fuori(400, 500);
    // Dropped well outside the square, the rod stays exactly where it landed.
    f.bastelli()->Foglio_DragDrop({Qt::black, {LATO * 7, LATO}, {0, 0}}, fuori);
    Bastello* sette = f.bastelli()->Tutti().back();
    QCOMPARE(sette->pos(), fuori);

    QTest::mousePress(sette, Qt::LeftButton, {}, QPoint(5, 5));
    for (QPoint passo : {QPoint(-100, -100), QPoint(-200, -250), QPoint(-345, -420)}) {
        // Event positions are local to the rod, which has already moved, so its displacement is
        // subtracted. On the second move the rod sits at (300, 400), and (5, 5) + (−200, −250) −
        // (−100, −100) = (−95, −145) moves it by a further (−100, −150).
        QMouseEvent muovi(QEvent::MouseMove, QPointF(QPoint(5, 5) + passo - (sette->pos() - fuori)),
                          QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sette, &muovi);
    }
    // 400 − 345 and 500 − 420: the rod now lies inside the square area.
    QCOMPARE(sette->pos(), QPoint(55, 80));
    QTest::mouseRelease(sette, Qt::LeftButton, {}, QPoint(5, 5));
    lascia_finire();
    // Judged wrong (7 > 2), it glides back to where it was picked up.
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{-1}));
    QCOMPARE(sette->pos(), fuori);
    QVERIFY(sette->isVisible());
}

void TestSquares::rodPartlyInsideIsNotJudged()
{
    ProgramFixture p;
    prepara(p, 5, 3);
    Form1& f = p.form();
    // A rod of 175 pixels started 50 pixels left of the square's right edge sticks out, so it is
    // neither judged nor removed.
    const QPoint sporge(AREA_QUADRATO.right - 50, 100);
    f.bastelli()->Foglio_DragDrop({Qt::black, {LATO * 7, LATO}, {0, 0}}, sporge);
    QVERIFY(p.cue().isEmpty());
    QVERIFY(f.riscontro()->Punteggio.empty());
    QCOMPARE(visibili(f), 1);
}

void TestSquares::typedAnswers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("ultima");
    QTest::addColumn<bool>("giusta");
    // An answer is judged only when it has as many digits as the target: 4 alone triggers nothing,
    // and neither does 10 on the way to 100.
    QTest::newRow("49 right") << 7 << QStringLiteral("4") << QStringLiteral("9") << true;
    QTest::newRow("48 wrong") << 7 << QStringLiteral("4") << QStringLiteral("8") << false;
    QTest::newRow("100 at the third digit") << 10 << QStringLiteral("10") << QStringLiteral("0") << true;
    QTest::newRow("101 wrong") << 10 << QStringLiteral("10") << QStringLiteral("1") << false;
}

void TestSquares::typedAnswers()
{
    QFETCH(int, n);
    QFETCH(QString, prima);
    QFETCH(QString, ultima);
    QFETCH(bool, giusta);
    ProgramFixture p;
    prepara(p, 5, n);
    Form1& f = p.form();
    QTest::keyClicks(f.Text1(), prima);
    QVERIFY(p.cue().isEmpty());
    QVERIFY(f.riscontro()->Punteggio.empty());
    QTest::keyClicks(f.Text1(), ultima);
    QCOMPARE(p.stato().Compito_Risolto, giusta);
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{giusta ? 1 : -1}));
    if (giusta) {
        QCOMPARE(f.Text1()->text(), prima + ultima);
        QVERIFY(!f.Text1()->isEnabled());
    } else {
        QCOMPARE(p.cue(), QStringList{QStringLiteral("errato")});
        // The error sound is not waited on. The only wait is the 500 ms during which the wrong
        // answer shows, after which the box is emptied for a new try.
        QCOMPARE(p.audio.eventi.back().attendi, false);
        QCOMPARE(p.pacing.attese, std::vector<int>{500});
        QCOMPARE(f.Text1()->text(), QString());
        QVERIFY(f.Text1()->isEnabled());
    }
}

void TestSquares::solutionBars()
{
    ProgramFixture p;
    prepara(p, 5, 4);
    Form1& f = p.form();
    // Rod 3 is short of 16, so it is accepted and stays until the bars replace it.
    lascia_nel_quadrato(p, 3, 0);
    p.cue();
    const size_t da = p.audio.eventi.size();
    // A tab clicked while the bars are drawn: it runs when the animation lets events in.
    QMetaObject::invokeMethod(&f, [&f] { f.Opzione_Click(0); }, Qt::QueuedConnection);
    QTest::keyClicks(f.Text1(), QStringLiteral("16"));
    const QStringList suoni = p.cue();
    QCOMPARE(suoni, (QStringList{QStringLiteral("esatto"), QStringLiteral("mattone"), QStringLiteral("mattone"),
                                 QStringLiteral("mattone"), QStringLiteral("mattone")}));
    for (size_t i = da; i < p.audio.eventi.size(); ++i)
        QVERIFY(p.audio.eventi[i].attendi);
    std::vector<int> attese;
    // Zero waits are dropped, which leaves one 100 ms pause per bar.
    std::copy_if(p.pacing.attese.begin(), p.pacing.attese.end(), std::back_inserter(attese), [](int ms) { return ms > 0; });
    QCOMPARE(attese, (std::vector<int>{100, 100, 100, 100}));
    QCOMPARE(visibili(f), 0); // every rod left, the one in the square too
    QVERIFY(!p.stato().Occupato);
    // Four columns of rod 4 (magenta) standing on the square's bottom edge, four squares high.
    const QImage foglio = f.foglio()->Immagine();
    for (int colonna = 0; colonna < 4; ++colonna) {
        // Columns start at x = 50 and are 25 wide. Rows 230 and 320 lie within the four squares
        // above the bottom edge at 325, while row 220 and the fifth column do not.
        QCOMPARE(foglio.pixelColor(62 + 25 * colonna, 320), QColor(255, 0, 255));
        QCOMPARE(foglio.pixelColor(62 + 25 * colonna, 230), QColor(255, 0, 255));
    }
    QVERIFY(foglio.pixelColor(62 + 25 * 4, 320) != QColor(255, 0, 255));
    QVERIFY(foglio.pixelColor(62, 220) != QColor(255, 0, 255));
    QCOMPARE(p.stato().Attivita_Corrente, 5);
}

void TestSquares::refusedInputNeverReachesTheAnswer()
{
    ProgramFixture p;
    prepara(p, 5, 7);
    Form1& f = p.form();
    // Letters, signs and blanks are dropped as they are typed, and a pasted text with any refused
    // character is dropped whole.
    QTest::keyClicks(f.Text1(), QStringLiteral("a-+ "));
    QCOMPARE(f.Text1()->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("4x"));
    f.Text1()->paste();
    QCOMPARE(f.Text1()->text(), QString());
    QTest::keyClicks(f.Text1(), QStringLiteral(","));
    // A comma is accepted and then deleted, so the paste below starts from an empty box.
    QCOMPARE(f.Text1()->text(), QStringLiteral(","));
    QTest::keyClick(f.Text1(), Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("49"));
    // Pasted text goes through the same judging as typing: 49 solves n = 7.
    f.Text1()->paste();
    QVERIFY(p.stato().Compito_Risolto);
}

void TestSquares::tallyKeptOnSameTabClearedByAnother()
{
    ProgramFixture p;
    prepara(p, 5, 2);
    Form1& f = p.form();
    // For n = 2 the 4 is right, which puts one result in the tally.
    QTest::keyClicks(f.Text1(), QStringLiteral("4"));
    QCOMPARE(f.riscontro()->Punteggio.size(), size_t(1));
    // A new set-up on the same tab keeps the tally.
    f.Opzione_Click(5);
    QCOMPARE(f.riscontro()->Punteggio.size(), size_t(1));
    // Redrawn after the new set-up.
    const int riga = f.foglio()->height() - 25 - f.foglio()->height() % 25;
    QCOMPARE(f.foglio()->Immagine().pixelColor(37, riga + 12), QColor(0, 255, 0));
    p.stato().Compito_Risolto = true;
    // Another tab clears it.
    f.Opzione_Click(6);
    QVERIFY(f.riscontro()->Punteggio.empty());
}

void TestSquares::scatterClearsAndSetsUpAgain()
{
    ProgramFixture p;
    Form1& f = p.form();
    for (int i = 0; i < 3; ++i) {
        const QPoint pos(100 + 100 * i, 200);
        f.bastelli()->Foglio_DragDrop({Qt::red, {50, 25}, {0, 0}}, pos);
    }
    QCOMPARE(visibili(f), 3);
    p.cue();
    // Shift with the middle button on the sheet scatters the rods and goes back to free building.
    QTest::mouseClick(f.foglio(), Qt::MiddleButton, Qt::ShiftModifier, QPoint(500, 400));
    QCOMPARE(visibili(f), 0);
    QCOMPARE(p.cue().first(), QStringLiteral("cambio")); // free building set up again
    QCOMPARE(p.stato().Attivita_Corrente, 0);

    // Under the lock the scatter still runs; only the set-up is refused.
    f.Opzione_Click(5);
    lascia_nel_quadrato(p, 1, 0);
    p.cue();
    // Control with the middle button under an open Quadrati exercise scatters the rods, but the
    // set-up is refused with the error sound.
    QTest::mouseClick(f.foglio(), Qt::MiddleButton, Qt::ControlModifier, QPoint(500, 400));
    QCOMPARE(visibili(f), 0);
    QCOMPARE(p.cue().first(), QStringLiteral("errato"));
}

void TestSquares::tallyRestartsAfterTwoFullRows()
{
    ProgramFixture p;
    prepara(p, 5, 2);
    Form1& f = p.form();
    // The bin's left edge gives the width of the tally rows and so their capacity.
    QCOMPARE(f.foglio()->Cestino().left, f.foglio()->width() - 64);
    const int capacita = Capacita_Riga(f.foglio()->Cestino().left);
    // One short of two full rows, so the next result completes them.
    f.riscontro()->Punteggio.assign(static_cast<size_t>(2 * capacita - 1), -1);
    QTest::keyClicks(f.Text1(), QStringLiteral("4")); // the 56th result fills the second row
    QVERIFY(f.riscontro()->Punteggio.empty());
    const int riga = f.foglio()->height() - 25 - f.foglio()->height() % 25;
    const QImage foglio = f.foglio()->Immagine();
    // The 56th result, green, is drawn at the end of the second row before the list is cleared;
    // the bottom-left square still shows the first red one.
    QCOMPARE(foglio.pixelColor(25 * capacita + 12, riga - 25 + 12), QColor(0, 255, 0));
    QCOMPARE(foglio.pixelColor(37, riga + 12), QColor(255, 0, 0));

    // The 57th result is drawn at the bottom-left again.
    p.stato().Compito_Risolto = true;
    f.Opzione_Click(5);
    // Forced back to n = 2, so the typed 4 is right.
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(5, 2);
    QTest::keyClicks(f.Text1(), QStringLiteral("4"));
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{1}));
    // The new list starts at the first place, painting green over the old red.
    QCOMPARE(f.foglio()->Immagine().pixelColor(37, riga + 12), QColor(0, 255, 0));
}

void TestSquares::changeDuringTheRodsMessage_data()
{
    QTest::addColumn<bool>("tab");
    QTest::newRow("Enter") << false;
    QTest::newRow("the tab again") << true;
}

// The square filled with rods counts as solved while its message is still being typed, so the
// child may move on meanwhile; the next exercise must then be answerable.
void TestSquares::changeDuringTheRodsMessage()
{
    QFETCH(bool, tab);
    ProgramFixture p;
    prepara(p, 5, 1);
    Form1& f = p.form();
    // The window must be active before the key and mouse input below is sent to it.
    QTRY_VERIFY(f.isActiveWindow());
    // Queued three times: the first run comes as the rod settles, the second ahead of the rod's
    // judging, the third inside the message.
    const auto cambia = [&f, tab] {
        if (tab)
            QTest::mouseClick(f.Opzione(5), Qt::LeftButton);
        else
            tasto(Qt::Key_Return);
    };
    // Three nested queued calls, so cambia runs on the third pass of the event loop.
    QMetaObject::invokeMethod(
        &f,
        [&f, cambia] {
            QMetaObject::invokeMethod(
                &f, [&f, cambia] { QMetaObject::invokeMethod(&f, cambia, Qt::QueuedConnection); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    lascia_nel_quadrato(p, 1, 0);
    QVERIFY(p.cue().contains(QStringLiteral("esatto")));
    // The success sound was heard, but the change set up a new exercise, which is open, with its
    // box writable and no rods.
    QVERIFY(!p.stato().Compito_Risolto);
    QVERIFY(visibili(f) == 0);
    QVERIFY(f.Text1()->isEnabled());
    QVERIFY(!f.Text1()->isReadOnly());

    const int n = f.quadrati()->Obiettivi.front().Numero;
    lascia_finire();
    // The new exercise's number is random, so its square is read from the objective and typed
    // digit by digit.
    for (const QChar cifra : QString::number(n * n))
        tasto(cifra.toLatin1());
    QVERIFY(p.stato().Compito_Risolto);
}

void TestSquares::rodsInASquareSolvedByTyping()
{
    ProgramFixture p;
    prepara(p, 5, 3);
    Form1& f = p.form();
    // Solved by typing first.
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{1}));
    p.cue();
    p.pacing.attese.clear();

    // A rod dropped in the square, even one that would fill it, is taken away unjudged.
    lascia_nel_quadrato(p, 9, 0);
    QVERIFY(p.cue().isEmpty());
    QCOMPARE(f.riscontro()->Punteggio, (Punteggio_Lista{1}));
    QCOMPARE(visibili(f), 0);
    // It is seen in place for the usual half second before it goes.
    QVERIFY(std::find(p.pacing.attese.begin(), p.pacing.attese.end(), 500) != p.pacing.attese.end());
    // Outside the square rods stay as anywhere else.
    const QPoint fuori(400, 150);
    f.bastelli()->Foglio_DragDrop({Qt::red, {50, 25}, {0, 0}}, fuori);
    QCOMPARE(visibili(f), 1);
}

namespace {
// WCAG contrast of two colours: 1 (none) to 21 (black on white).
double contrasto(QColor a, QColor b)
{
    // Relative luminance: each channel is linearised, then weighted by its share of perceived
    // brightness.
    const auto luce = [](QColor c) {
        const auto canale = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canale(c.redF()) + 0.7152 * canale(c.greenF()) + 0.0722 * canale(c.blueF());
    };
    const double la = luce(a);
    const double lb = luce(b);
    // The lighter value goes over the darker, with 0.05 added to each: white against black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}

// The right answer stays on show in the locked box: its digits must be as legible as while typed.
void TestSquares::solvedAnswerStaysLegible()
{
    ProgramFixture p;
    prepara(p, 5, 7);
    Form1& f = p.form();
    QTest::keyClicks(f.Text1(), QStringLiteral("49"));
    QVERIFY(!f.Text1()->isEnabled());
    const QImage casella = f.Text1()->grab().toImage();
    // A pixel near the corner is taken as the box background.
    const QColor sfondo = casella.pixelColor(2, 2);
    // Starts at 1, the contrast of a colour with itself, so a blank box fails the check.
    double massimo = 1;
    for (int y = 0; y < casella.height(); ++y)
        for (int x = 0; x < casella.width(); ++x)
            massimo = std::max(massimo, contrasto(casella.pixelColor(x, y), sfondo));
    // 7:1 is the WCAG AAA level for normal text, and the strongest digit pixel must reach it.
    QVERIFY2(massimo >= 7, qPrintable(QStringLiteral("contrast %1:1").arg(massimo)));
}

void TestSquares::answerLength_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<int>("caratteri");
    // Squares answers are limited to three characters, and a task takes the length of its
    // solution. Free building gets 0, which setUpPlacesTheAnswerBox sees as a box limit above
    // 1000.
    QTest::newRow("Quadrati 1") << 5 << QString() << 3;
    QTest::newRow("Quadrati 2") << 6 << QString() << 3;
    QTest::newRow("task: its solution") << 3 << QStringLiteral("quadrato") << 8;
    QTest::newRow("task without a solution") << 3 << QString() << 0;
    QTest::newRow("free building") << 0 << QString() << 0;
}

void TestSquares::answerLength()
{
    QFETCH(int, tipo);
    QFETCH(QString, soluzione);
    QFETCH(int, caratteri);
    QCOMPARE(Lunghezza_Risposta(tipo, soluzione), caratteri);
}

BASTELLI_TEST(TestSquares)
#include "test_squares.moc"
