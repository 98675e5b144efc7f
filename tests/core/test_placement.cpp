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
};

void TestPlacement::snapping_data()
{
    QTest::addColumn<QRect>("posto");
    QTest::addColumn<QSize>("foglio");
    QTest::addColumn<QPoint>("atteso");
    const QSize grande(1024, 738);
    QTest::newRow("12, 37 rounds to 0, 25") << QRect(12, 37, 75, 25) << grande << QPoint(0, 25);
    QTest::newRow("13, 38 rounds to 25, 50") << QRect(13, 38, 75, 25) << grande << QPoint(25, 50);
    QTest::newRow("on the grid stays") << QRect(100, 200, 25, 100) << grande << QPoint(100, 200);
    QTest::newRow("past the left and top edges") << QRect(-20, -7, 50, 25) << grande << QPoint(0, 0);
    QTest::newRow("far past the left edge") << QRect(-40, 10, 50, 25) << grande << QPoint(0, 0);
    QTest::newRow("past the right edge: off the grid") << QRect(790, 100, 250, 25) << grande << QPoint(774, 100);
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

BASTELLI_TEST(TestPlacement)
#include "test_placement.moc"
