/*
 * Data-driven tests for the judging rules, each with its own table of input and expected Giudizio.
 * The rods in the square are Incompleto below the target, Giusto on it and Sbagliato past it. A
 * typed squares answer stays Incompleto while it is shorter than the answer or starts with a zero.
 * A typed task answer matches regardless of letter case, accented capitals included. The lock lets
 * a change through when the task is solved or the unlock chord is held.
 */
#include "activities/judging.h"
#include "activities/lock.h"
#include "support/test_registry.h"

#include <QTest>

// Registers Giudizio with Qt's meta-type system so it can be a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Giudizio)

class TestJudging : public QObject
{
    Q_OBJECT
private slots:
    void rods_in_the_square_data();
    void rods_in_the_square();
    void typed_squares_answer_data();
    void typed_squares_answer();
    void typed_task_answer_data();
    void typed_task_answer();
    void the_lock_data();
    void the_lock();
};

void TestJudging::rods_in_the_square_data()
{
    QTest::addColumn<int>("somma");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<Giudizio>("giudizio");
    // Only a sum past the target is wrong, so a partial fill is never punished.
    QTest::newRow("below the target: kept as a start") << 5 << 9 << Giudizio::Incompleto;
    QTest::newRow("nothing yet") << 0 << 1 << Giudizio::Incompleto;
    QTest::newRow("the target") << 9 << 9 << Giudizio::Giusto;
    QTest::newRow("one beyond") << 10 << 9 << Giudizio::Sbagliato;
}

void TestJudging::rods_in_the_square()
{
    QFETCH(int, somma);
    QFETCH(int, atteso);
    QFETCH(Giudizio, giudizio);
    QCOMPARE(Giudica_Quadrato(somma, atteso), giudizio);
}

void TestJudging::typed_squares_answer_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("atteso");
    QTest::addColumn<Giudizio>("giudizio");
    // The digit count of atteso decides when judging starts: one digit typed against 49 is still
    // waiting.
    QTest::newRow("fewer digits than the answer") << "4" << 49 << Giudizio::Incompleto;
    QTest::newRow("empty") << "" << 4 << Giudizio::Incompleto;
    QTest::newRow("right") << "49" << 49 << Giudizio::Giusto;
    QTest::newRow("wrong, as long") << "48" << 49 << Giudizio::Sbagliato;
    QTest::newRow("a hundred") << "100" << 100 << Giudizio::Giusto;
    // "09" is as long as a two-digit answer, yet with its leading zero it is held back as
    // incomplete rather than judged wrong.
    QTest::newRow("a leading zero is no answer") << "09" << 9 << Giudizio::Incompleto;
}

void TestJudging::typed_squares_answer()
{
    QFETCH(QString, testo);
    QFETCH(int, atteso);
    QFETCH(Giudizio, giudizio);
    QCOMPARE(Giudica_Risposta_Quadrati(testo, atteso), giudizio);
}

void TestJudging::typed_task_answer_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<Giudizio>("giudizio");
    QTest::newRow("shorter") << "2" << "20" << Giudizio::Incompleto;
    QTest::newRow("right") << "20" << "20" << Giudizio::Giusto;
    QTest::newRow("wrong") << "21" << "20" << Giudizio::Sbagliato;
    QTest::newRow("any letter case") << "cm" << "CM" << Giudizio::Giusto;
    QTest::newRow("accented capitals") << "metà" << "METÀ" << Giudizio::Giusto;
    // With an empty solution even an empty answer is not Giusto, so such a task is never judged.
    QTest::newRow("no solution: never judged") << "" << "" << Giudizio::Incompleto;
}

void TestJudging::typed_task_answer()
{
    QFETCH(QString, testo);
    QFETCH(QString, soluzione);
    QFETCH(Giudizio, giudizio);
    QCOMPARE(Giudica_Risposta_Compito(testo, soluzione), giudizio);
}

void TestJudging::the_lock_data()
{
    QTest::addColumn<bool>("risolto");
    QTest::addColumn<bool>("sblocco");
    QTest::addColumn<bool>("permesso");
    // Each row expects risolto OR sblocco: only unsolved with no chord refuses.
    QTest::newRow("solved") << true << false << true;
    QTest::newRow("unsolved") << false << false << false;
    QTest::newRow("unsolved, the chord held") << false << true << true;
    QTest::newRow("solved, the chord held") << true << true << true;
}

void TestJudging::the_lock()
{
    QFETCH(bool, risolto);
    QFETCH(bool, sblocco);
    QFETCH(bool, permesso);
    QCOMPARE(Cambio_Permesso(risolto, sblocco), permesso);
}

BASTELLI_TEST(TestJudging)
#include "test_judging.moc"
