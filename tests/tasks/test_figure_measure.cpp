/*
 * Checks Misura_Figura on sets of rods, where each row gives the expected area, enclosed inside,
 * perimeter and overlap flag. If each record is read as x, y, width and height, the rows agree:
 * area counts the rods' cells plus any holes they close, interno counts only those holes, and
 * perimeter follows only the outer boundary.
 */
#include "support/test_registry.h"
#include "tasks/figure_measure.h"

#include <QTest>

// Registers the vector of records as a metatype, which addColumn and QFETCH need before it can be
// a QTest column.
Q_DECLARE_METATYPE(std::vector<RecordBastello>)

class TestFigureMeasure : public QObject
{
    Q_OBJECT

private slots:
    void misura_data();
    void misura();
};

void TestFigureMeasure::misura_data()
{
    QTest::addColumn<std::vector<RecordBastello>>("bastelli");
    QTest::addColumn<qint64>("area");
    QTest::addColumn<qint64>("interno");
    QTest::addColumn<qint64>("perimetro");
    QTest::addColumn<bool>("sovrapposti");

    using V = std::vector<RecordBastello>;
    QTest::newRow("no rods") << V{} << qint64(0) << qint64(0) << qint64(0) << false;
    QTest::newRow("one rod of 7") << V{{3, 3, 7, 1}} << qint64(7) << qint64(0) << qint64(16) << false;
    QTest::newRow("solid rectangle 4 x 2") << V{{0, 0, 4, 1}, {0, 1, 4, 1}} << qint64(8) << qint64(0) << qint64(12) << false;
    // The frame spans 5 by 5 cells, so its area is 25. Its 3 by 3 hole gives interno 9. The
    // perimeter 20 is the outline of the square alone, with nothing added for the hole's edges.
    QTest::newRow("the example frame: holes included")
        << V{{2, 3, 5, 1}, {2, 7, 5, 1}, {2, 4, 1, 3}, {6, 4, 1, 3}} << qint64(25) << qint64(9) << qint64(20) << false;
    QTest::newRow("an L") << V{{0, 0, 1, 5}, {1, 4, 3, 1}} << qint64(8) << qint64(0) << qint64(18) << false;
    QTest::newRow("a staircase")
        << V{{0, 0, 1, 1}, {0, 1, 2, 1}, {0, 2, 3, 1}, {0, 3, 4, 1}} << qint64(10) << qint64(0) << qint64(16) << false;
    // The notch is 3 wide and 4 deep and open at y = 0, so it stays out of area and interno,
    // leaving 13 rod cells. The perimeter is the 5 by 5 outline of 20 plus 4 + 4 for the notch's
    // two sides.
    QTest::newRow("a U is open: its notch is outside")
        << V{{0, 0, 1, 5}, {4, 0, 1, 5}, {1, 4, 3, 1}} << qint64(13) << qint64(0) << qint64(28) << false;
    QTest::newRow("two separate squares add up")
        << V{{0, 0, 2, 1}, {0, 1, 2, 1}, {5, 5, 3, 1}, {5, 6, 3, 1}, {5, 7, 3, 1}} << qint64(13) << qint64(0) << qint64(20) << false;
    // Four single cells meeting only at corners still close the cell at (1, 1), which makes area 4
    // + 1 and interno 1. The 16 edges of four lone squares lose the 4 they share with the hole,
    // leaving 12.
    QTest::newRow("squares touching at corners close a hole")
        << V{{1, 0, 1, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}, {1, 2, 1, 1}} << qint64(5) << qint64(1) << qint64(12) << false;
    // Cells covered twice set sovrapposti and count once: the cross has 5 + 5 - 1 = 9 cells.
    QTest::newRow("overlapping rods: a crossing") << V{{0, 2, 5, 1}, {2, 0, 1, 5}} << qint64(9) << qint64(0) << qint64(20) << true;
    QTest::newRow("overlapping rods: one on another") << V{{0, 0, 5, 1}, {1, 0, 3, 1}} << qint64(5) << qint64(0) << qint64(12) << true;
    QTest::newRow("touching side by side is no overlap") << V{{0, 0, 5, 1}, {5, 0, 3, 1}} << qint64(8) << qint64(0) << qint64(18)
                                                         << false;
    QTest::newRow("two frames: their insides add up")
        << V{{0, 0, 3, 1}, {0, 2, 3, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}, {5, 0, 4, 1}, {5, 3, 4, 1}, {5, 1, 1, 2}, {8, 1, 1, 2}}
        << qint64(9 + 16) << qint64(1 + 4) << qint64(12 + 16) << false;
    QTest::newRow("far apart, no huge grid") << V{{-10000, -10000, 1, 1}, {10000, 10000, 10, 1}} << qint64(11) << qint64(0)
                                             << qint64(26) << false;
}

void TestFigureMeasure::misura()
{
    QFETCH(std::vector<RecordBastello>, bastelli);
    QFETCH(qint64, area);
    QFETCH(qint64, interno);
    QFETCH(qint64, perimetro);
    QFETCH(bool, sovrapposti);

    const MisuraFigura m = Misura_Figura(bastelli);
    QCOMPARE(m.area, area);
    QCOMPARE(m.interno, interno);
    QCOMPARE(m.perimetro, perimetro);
    QCOMPARE(m.sovrapposti, sovrapposti);
}

BASTELLI_TEST(TestFigureMeasure)
#include "test_figure_measure.moc"
