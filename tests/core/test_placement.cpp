/*
 * Checks the layout helpers that act on plain rectangles: grid snapping of a dropped control
 * inside the sheet, rectangle and point containment in a Rettangolo, the search for a spot free of
 * text lines, the pick of the rectangle nearest a point within the grab margin, and the
 * enlargement of the bin's area. Each check is a data table paired with a slot that calls one
 * function and compares its result.
 */
#include "core/placement.h"
#include "support/test_registry.h"

#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void snapping_data();
    void snapping();
    void containment_data();
    void containment();
    void pointInside_data();
    void pointInside();
    void free_place_data();
    void free_place();
    void nearest_rectangle_data();
    void nearest_rectangle();
    void bin_at_the_whiteboard_data();
    void bin_at_the_whiteboard();
};

void TestPlacement::snapping_data()
{
    QTest::addColumn<QRect>("posto");
    QTest::addColumn<QSize>("foglio");
    QTest::addColumn<QPoint>("atteso");
    const QSize grande(1024, 738);
    // The grid step is 25: 12 and 37 lie below the halfway mark of 12.5 and round down, while 13
    // and 38 round up.
    QTest::newRow("12, 37 rounds to 0, 25") << QRect(12, 37, 75, 25) << grande << QPoint(0, 25);
    QTest::newRow("13, 38 rounds to 25, 50") << QRect(13, 38, 75, 25) << grande << QPoint(25, 50);
    QTest::newRow("on the grid stays") << QRect(100, 200, 25, 100) << grande << QPoint(100, 200);
    QTest::newRow("past the left and top edges") << QRect(-20, -7, 50, 25) << grande << QPoint(0, 0);
    QTest::newRow("far past the left edge") << QRect(-40, 10, 50, 25) << grande << QPoint(0, 0);
    // The control's right end, 790 + 250 = 1040, would pass the width of 1024, so it is pushed
    // back to 1024 - 250 = 774, even though that is off the 25 grid.
    QTest::newRow("past the right edge: off the grid") << QRect(790, 100, 250, 25) << grande << QPoint(774, 100);
    // In the same way, 730 + 100 passes the height of 738, which gives 738 - 100 = 638.
    QTest::newRow("past the bottom edge") << QRect(100, 730, 25, 100) << grande << QPoint(100, 638);
}

void TestPlacement::snapping()
{
    QFETCH(QRect, posto);
    QFETCH(QSize, foglio);
    QFETCH(QPoint, atteso);
    QCOMPARE(Posizione_Allineata(posto, foglio), atteso);
}

void TestPlacement::containment_data()
{
    QTest::addColumn<QRect>("controllo");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("at the corner") << QRect(50, 75, 25, 25) << true;
    QTest::newRow("one pixel left") << QRect(49, 75, 25, 25) << false;
    // Rettangolo{50, 75, 300, 325} holds QRects whose x + width reaches 300 and whose y + height
    // reaches 325: here the last pixel is (299, 324).
    QTest::newRow("as large as the square") << QRect(50, 75, 250, 250) << true;
    QTest::newRow("one pixel too low") << QRect(50, 76, 250, 250) << false;
    QTest::newRow("reaching the right edge") << QRect(275, 300, 25, 25) << true;
}

void TestPlacement::containment()
{
    QFETCH(QRect, controllo);
    QFETCH(bool, dentro);
    QCOMPARE(Contenuto_In(controllo, Rettangolo{50, 75, 300, 325}), dentro);
}

void TestPlacement::pointInside_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("dentro");
    // For points, the far edges themselves count, so x = 300 and y = 325 are inside while 300.5 is
    // not.
    QTest::newRow("bottom-right corner counts") << 300.0 << 325.0 << true;
    QTest::newRow("top-left corner counts") << 50.0 << 75.0 << true;
    QTest::newRow("just right") << 300.5 << 200.0 << false;
    QTest::newRow("just above") << 100.0 << 74.0 << false;
}

void TestPlacement::pointInside()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, dentro);
    QCOMPARE(Punto_In(Rettangolo{50, 75, 300, 325}, x, y), dentro);
}

void TestPlacement::free_place_data()
{
    QTest::addColumn<QSize>("superficie");
    QTest::addColumn<QRect>("voluto");
    QTest::addColumn<QList<QRect>>("testi");
    QTest::addColumn<QPoint>("posto");

    // The smile in the middle of a 1024 x 708 sheet: 84 x 84 at (470, 312).
    const QSize foglio(1024, 708);
    const QRect smile(470, 312, 84, 84);
    QTest::newRow("no text: where it was wanted") << foglio << smile << QList<QRect>{} << QPoint(470, 312);
    QTest::newRow("a line elsewhere") << foglio << smile << QList<QRect>{{50, 50, 300, 20}} << QPoint(470, 312);
    QTest::newRow("a line touching it edge to edge") << foglio << smile << QList<QRect>{{50, 396, 600, 20}}
                                                     << QPoint(470, 312);
    // The line covers rows 380 to 399 and the smile covers rows 312 to 395. The smile moves up
    // until its foot meets the line: 380 - 84 = 296.
    QTest::newRow("a line across its foot: up above it") << foglio << smile << QList<QRect>{{50, 380, 600, 20}}
                                                         << QPoint(470, 296);
    QTest::newRow("a line across its top: down below it") << foglio << smile << QList<QRect>{{100, 300, 800, 20}}
                                                           << QPoint(470, 320);
    // This line ends at x = 480, so shifting right by 10 clears it, a shorter move than going
    // above or below it.
    QTest::newRow("the end of a short line: aside, the shorter way")
        << foglio << smile << QList<QRect>{{300, 340, 180, 20}} << QPoint(480, 312);
    // The gap between the lines, rows 320 to 399, is only 80 high, less than 84, so the smile goes
    // above the first line: 300 - 84 = 216.
    QTest::newRow("between two lines too close: above both")
        << foglio << smile << QList<QRect>{{0, 300, 1024, 20}, {0, 400, 1024, 20}} << QPoint(470, 216);
    // Going up means starting at 349 - 84 = 265, a move of 47. Going down means starting at 359,
    // also a move of 47. On this tie the smile goes up.
    QTest::newRow("as far up as down: up") << foglio << smile << QList<QRect>{{0, 349, 1024, 10}} << QPoint(470, 265);
    // Below the line the smile would end at 170 + 84 = 254, past the sheet height of 200, so only
    // the spot above remains: 150 - 84 = 66.
    QTest::newRow("never off the sheet: not below the bottom line")
        << QSize(400, 200) << QRect(158, 116, 84, 84) << QList<QRect>{{0, 150, 400, 20}} << QPoint(158, 66);
    QTest::newRow("no free place: where it was wanted")
        << QSize(400, 200) << QRect(158, 58, 84, 84) << QList<QRect>{{0, 0, 400, 200}} << QPoint(158, 58);
}

void TestPlacement::free_place()
{
    QFETCH(QSize, superficie);
    QFETCH(QRect, voluto);
    QFETCH(QList<QRect>, testi);
    QFETCH(QPoint, posto);

    QCOMPARE(Posto_Libero(voluto, superficie, std::vector<QRect>(testi.begin(), testi.end())),
             QRect(posto, voluto.size()));
}

void TestPlacement::nearest_rectangle_data()
{
    using V = std::vector<QRect>;
    QTest::addColumn<V>("rettangoli");
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<int>("atteso");
    const QRect rod(100, 100, 75, 25); // right edge x 174, bottom edge y 124
    QTest::newRow("inside") << V{rod} << QPoint(120, 110) << 0;
    QTest::newRow("6 px below the bottom edge") << V{rod} << QPoint(120, 130) << 0;
    // Rows 130 and 131 are 6 and 7 below the bottom row 124. With MARGINE_PRESA the reach in these
    // rows is 6 pixels.
    QTest::newRow("7 px below") << V{rod} << QPoint(120, 131) << -1;
    QTest::newRow("6 px right") << V{rod} << QPoint(180, 110) << 0;
    // (179, 129) is 5 right of and 5 below the corner (174, 124). Its straight-line distance,
    // about 7.07, exceeds the reach although neither axis alone does.
    QTest::newRow("a corner's diagonal counts as distance") << V{rod} << QPoint(179, 129) << -1;
    QTest::newRow("the nearer of two") << V{rod, QRect(100, 134, 75, 25)} << QPoint(120, 128) << 0;
    // At y = 129 the point is 5 below the first rectangle and 5 above the second, which starts at
    // 134. The tie returns index 1, the later one in the list.
    QTest::newRow("a tie goes to the upper one") << V{rod, QRect(100, 134, 75, 25)} << QPoint(120, 129) << 1;
    QTest::newRow("none") << V{} << QPoint(0, 0) << -1;
}

void TestPlacement::nearest_rectangle()
{
    QFETCH(std::vector<QRect>, rettangoli);
    QFETCH(QPoint, punto);
    QFETCH(int, atteso);
    QCOMPARE(Rettangolo_Vicino(rettangoli, punto, MARGINE_PRESA), atteso);
}

void TestPlacement::bin_at_the_whiteboard_data()
{
    QTest::addColumn<Rettangolo>("cestino");
    QTest::addColumn<Rettangolo>("atteso");
    // As the sheet draws it: two squares from the right and bottom, on to the window's edge.
    QTest::newRow("free on the left and top") << Rettangolo{924, 638, 1024, 768} << Rettangolo{899, 613, 1024, 768};
    QTest::newRow("free on every side") << Rettangolo{100, 100, 200, 200} << Rettangolo{75, 75, 225, 225};
    QTest::newRow("at the top-left corner") << Rettangolo{0, 0, 50, 50} << Rettangolo{0, 0, 75, 75};
}

void TestPlacement::bin_at_the_whiteboard()
{
    QFETCH(Rettangolo, cestino);
    QFETCH(Rettangolo, atteso);
    QCOMPARE(Cestino_Allargato(cestino, QSize(1024, 738), LATO), atteso);
}

BASTELLI_TEST(TestPlacement)
#include "test_placement.moc"
