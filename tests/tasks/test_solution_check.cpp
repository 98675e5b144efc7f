/*
 * Checks Domanda_Soluzione, which compares a task's solution with what its figure measures for the
 * task type. It returns a confirmation question only when no accepted measure matches. Cornice
 * builds a hollow square frame from four rods, and Unisci joins two rod lists. The rows show what
 * is accepted. For both area types, either the enclosed inside or the whole area passes. For
 * perimeters, only the perimeter passes. An open shape encloses nothing, so it is measured only by
 * its squares.
 */
#include "support/test_registry.h"
#include "tasks/solution_check.h"
#include "tasks/task_types.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<RecordBastello>)

namespace {
// A frame of four rods, w by h squares on the outside, with its top-left square at (x, y).
std::vector<RecordBastello> Cornice(int x, int y, int w, int h)
{
    // The top and bottom rods span the full width and the side rods fill the h - 2 rows between
    // them, so no square is covered twice. A 5 x 5 frame thus has 16 rod squares, 25 in all and 9
    // inside.
    return {{x, y, w, 1}, {x, y + h - 1, w, 1}, {x, y + 1, 1, h - 2}, {x + w - 1, y + 1, 1, h - 2}};
}

std::vector<RecordBastello> Unisci(std::vector<RecordBastello> a, const std::vector<RecordBastello>& b)
{
    // a is taken by value, so the caller's vector is left as it was.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}

class TestSolutionCheck : public QObject
{
    Q_OBJECT

private slots:
    void domanda_data();
    void domanda();
};

void TestSolutionCheck::domanda_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<std::vector<RecordBastello>>("bastelli");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<QString>("domanda"); // empty: none asked

    const std::vector<RecordBastello> cornice = Cornice(2, 3, 5, 5);
    // An empty string marks rows where no question is expected.
    const QString no;
    QTest::newRow("a 5 x 5 frame's inside") << TIPO_AREE_QUADRATI << cornice << "9" << no;
    QTest::newRow("a 5 x 5 frame's whole area") << TIPO_AREE_QUADRATI << cornice << "25" << no;
    QTest::newRow("a 5 x 5 frame, neither")
        << TIPO_AREE_QUADRATI << cornice << "10"
        << QStringLiteral("Attenzione: la figura misura 25, ma la soluzione è 10. Salvo lo stesso?");
    QTest::newRow("the inside is no perimeter")
        << TIPO_PERIMETRI << cornice << "9"
        << QStringLiteral("Attenzione: la figura misura 20, ma la soluzione è 9. Salvo lo stesso?");
    // A U: what lies between its arms is outside.
    const std::vector<RecordBastello> aperta{{0, 0, 1, 5}, {4, 0, 1, 5}, {1, 4, 3, 1}};
    // The U's rods cover 5 + 5 + 3 = 13 squares. The gap between its arms is open, so neither 9
    // nor 0 is accepted.
    QTest::newRow("an open frame has no inside")
        << TIPO_AREE_RETTANGOLI << aperta << "9"
        << QStringLiteral("Attenzione: la figura misura 13, ma la soluzione è 9. Salvo lo stesso?");
    QTest::newRow("an open frame has nothing inside to count")
        << TIPO_AREE_RETTANGOLI << aperta << "0"
        << QStringLiteral("Attenzione: la figura misura 13, ma la soluzione è 0. Salvo lo stesso?");
    // The 3 x 3 frame has 9 squares with 1 inside, and the 4 x 4 frame has 16 with 4 inside. The
    // accepted answers are the totals: 5 inside or 25 in all.
    const std::vector<RecordBastello> due = Unisci(Cornice(0, 0, 3, 3), Cornice(5, 0, 4, 4));
    QTest::newRow("two frames: both insides") << TIPO_AREE_RETTANGOLI << due << "5" << no;
    QTest::newRow("two frames: both areas") << TIPO_AREE_RETTANGOLI << due << "25" << no;
    QTest::newRow("two frames: one inside alone")
        << TIPO_AREE_RETTANGOLI << due << "4"
        << QStringLiteral("Attenzione: la figura misura 25, ma la soluzione è 4. Salvo lo stesso?");
}

void TestSolutionCheck::domanda()
{
    QFETCH(int, tipo);
    QFETCH(std::vector<RecordBastello>, bastelli);
    QFETCH(QString, soluzione);
    QFETCH(QString, domanda);
    // value_or turns no question into an empty string, which the empty rows expect.
    QCOMPARE(Domanda_Soluzione(tipo, bastelli, soluzione).value_or(QString()), domanda);
}

BASTELLI_TEST(TestSolutionCheck)
#include "test_solution_check.moc"
