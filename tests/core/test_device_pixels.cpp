/*
 * Checks Contorno_Su_Schermo, which takes a control's rectangle already scaled to screen pixels,
 * plus the scale factor, and returns an integer outer rectangle and an edge thickness. One table
 * pins the result for fixed rectangles at factors from 1 to 2.75. The other case builds stacked
 * boxes for each factor, each overlapping the next by one unscaled pixel. It checks that the
 * shared edge lands on the same screen rows and that the left edges agree.
 */
#include "core/device_pixels.h"
#include "support/test_registry.h"

#include <QTest>

class TestDevicePixels : public QObject
{
    Q_OBJECT
private slots:
    void outline_data();
    void outline();
    void shared_edge_lands_on_the_same_pixels_data();
    void shared_edge_lands_on_the_same_pixels();
};

void TestDevicePixels::outline_data()
{
    QTest::addColumn<QRectF>("schermo");
    QTest::addColumn<qreal>("densita");
    QTest::addColumn<QRect>("esterno");
    QTest::addColumn<int>("spessore");

    QTest::newRow("factor 1: the control's own pixels") << QRectF(29, 2, 50, 25) << 1.0 << QRect(29, 2, 50, 25) << 1;
    // Rod 1 of the box at (29, 2): its edges fall a quarter and a half into screen pixels.
    QTest::newRow("1.25, halves go down the screen") << QRectF(36.25, 2.5, 31.25, 31.25) << 1.25
                                                     << QRect(36, 3, 31, 31) << 1;
    // Positions round to nearest while sizes keep only their whole part: 37.5 gives 37 here, and
    // in the next row 43.75 gives 44 as a position but 43 as a width.
    QTest::newRow("1.5") << QRectF(0, 0, 37.5, 37.5) << 1.5 << QRect(0, 0, 37, 37) << 1;
    QTest::newRow("1.75") << QRectF(43.75, 0, 43.75, 87.5) << 1.75 << QRect(44, 0, 43, 87) << 1;
    // The thickness reaches 2 only at this factor; 1.25, 1.5 and 1.75 all keep 1.
    QTest::newRow("2.75: two pixels a side") << QRectF(0, 0, 68.75, 68.75) << 2.75 << QRect(0, 0, 68, 68) << 2;
}

void TestDevicePixels::outline()
{
    QFETCH(QRectF, schermo);
    QFETCH(qreal, densita);
    QFETCH(QRect, esterno);
    QFETCH(int, spessore);

    const ContornoSchermo c = Contorno_Su_Schermo(schermo, densita);
    QCOMPARE(c.esterno, esterno);
    QCOMPARE(c.spessore, spessore);
}

void TestDevicePixels::shared_edge_lands_on_the_same_pixels_data()
{
    QTest::addColumn<qreal>("densita");
    for (qreal d : {1.0, 1.25, 1.5, 1.75, 2.75})
        QTest::addRow("factor %g", d) << d;
}

// The box's rods overlap by one program pixel: the bottom edge of one is the top edge of the next.
void TestDevicePixels::shared_edge_lands_on_the_same_pixels()
{
    QFETCH(qreal, densita);
    for (int i = 0; i < 9; ++i) {
        const QRectF sopra(29 * densita, (2 + 24 * i) * densita, 25 * (i + 1) * densita, 25 * densita);
        const QRectF sotto(29 * densita, (2 + 24 * (i + 1)) * densita, 25 * (i + 2) * densita, 25 * densita);
        const ContornoSchermo a = Contorno_Su_Schermo(sopra, densita);
        const ContornoSchermo b = Contorno_Su_Schermo(sotto, densita);
        // bottom() is the last row inside the rectangle, so bottom() - spessore + 1 is the first
        // row of a's bottom edge line. At factor 1 and i = 0, a spans rows 2 to 26 and b starts at
        // row 26.
        QCOMPARE(a.esterno.bottom() - a.spessore + 1, b.esterno.top());
        QCOMPARE(a.esterno.left(), b.esterno.left());
    }
}

BASTELLI_TEST(TestDevicePixels)
#include "test_device_pixels.moc"
