/*
 * Checks Angoli_Contorno, which counts the corners of the outline of a figure built from rods.
 * Each rod is given as x, y, width and height in squares. Each data row pairs rods with the
 * expected count. Joins between rods in a line add no corners, inner outlines such as a frame's
 * count too, and figures that are apart add up.
 */
#include "support/test_registry.h"
#include "tasks/shape_counts.h"

#include <QTest>

// Registers the rod vector with Qt's meta-type system so it can be a test data column.
Q_DECLARE_METATYPE(std::vector<RecordBastello>)

class TestShapeCounts : public QObject
{
    Q_OBJECT

private slots:
    void angoli_data();
    void angoli();
};

void TestShapeCounts::angoli_data()
{
    QTest::addColumn<std::vector<RecordBastello>>("bastelli");
    QTest::addColumn<int>("angoli");

    using V = std::vector<RecordBastello>;
    QTest::newRow("no rods") << V{} << 0;
    QTest::newRow("one rod") << V{{3, 4, 7, 1}} << 4;
    QTest::newRow("a rectangle of rows: the joins are no corners") << V{{0, 0, 3, 1}, {3, 0, 4, 1}, {0, 1, 7, 1}} << 4;
    // The L has five outer corners plus one that turns inward: 6.
    QTest::newRow("an L: one corner inward") << V{{0, 0, 1, 5}, {1, 4, 3, 1}} << 6;
    QTest::newRow("a T") << V{{0, 0, 5, 1}, {2, 1, 1, 4}} << 8;
    QTest::newRow("a U") << V{{0, 0, 1, 5}, {4, 0, 1, 5}, {1, 4, 3, 1}} << 8;
    QTest::newRow("an E") << V{{0, 0, 1, 5}, {1, 0, 3, 1}, {1, 2, 2, 1}, {1, 4, 3, 1}} << 12;
    QTest::newRow("a cross") << V{{0, 2, 5, 1}, {2, 0, 1, 2}, {2, 3, 1, 2}} << 12;
    // Four steps give two turns each, and the two bottom corners add two more: 10.
    QTest::newRow("steps: two turns a step, and two more")
        << V{{0, 0, 1, 1}, {0, 1, 2, 1}, {0, 2, 3, 1}, {0, 3, 4, 1}} << 10;
    QTest::newRow("a thick L") << V{{0, 0, 1, 6}, {1, 0, 1, 6}, {2, 4, 4, 1}, {2, 5, 4, 1}} << 6;
    QTest::newRow("a frame: the inside outline too") << V{{0, 0, 5, 1}, {0, 4, 5, 1}, {0, 1, 1, 3}, {4, 1, 1, 3}} << 8;
    // Each square keeps its own four corners, so the shared point counts twice: 8.
    QTest::newRow("squares meeting at a corner turn twice there") << V{{0, 0, 1, 1}, {1, 1, 1, 1}} << 8;
    QTest::newRow("figures apart add up") << V{{0, 0, 2, 1}, {5, 5, 1, 3}} << 8;
    // Rods spread wider than any sheet are expected to give 0 rather than a count.
    QTest::newRow("wider than any sheet: not counted") << V{{-10000, 0, 1, 1}, {10000, 10000, 1, 1}} << 0;
}

void TestShapeCounts::angoli()
{
    QFETCH(std::vector<RecordBastello>, bastelli);
    QFETCH(int, angoli);
    QCOMPARE(Angoli_Contorno(bastelli), angoli);
}

BASTELLI_TEST(TestShapeCounts)
#include "test_shape_counts.moc"
