/*
 * Checks that Dentro_Schermo moves a window frame's top-left so the frame lies in a 1024 × 738
 * work area starting at y = 30. Its bottom is 768, so a 270-high frame tops out at 498, and a
 * 288-wide one at x = 736.
 */
#include "core/window_move.h"
#include "support/test_registry.h"

#include <QTest>

class TestWindowMove : public QObject
{
    Q_OBJECT
private slots:
    void dentro_schermo_data()
    {
        QTest::addColumn<QRect>("cornice");
        QTest::addColumn<QPoint>("atteso");
        // On a work area of 1024 x 738 from (0, 30).
        QTest::newRow("inside stays") << QRect(100, 100, 288, 270) << QPoint(100, 100);
        QTest::newRow("touching every edge") << QRect(736, 498, 288, 270) << QPoint(736, 498);
        // 900 + 288 = 1188 passes 1024, so x becomes 1024 - 288 = 736.
        QTest::newRow("off the right") << QRect(900, 100, 288, 270) << QPoint(736, 100);
        QTest::newRow("off the bottom left") << QRect(-50, 700, 288, 270) << QPoint(0, 498);
        QTest::newRow("above the work area") << QRect(10, 5, 288, 270) << QPoint(10, 30);
        QTest::newRow("far away") << QRect(-5000, 9000, 288, 270) << QPoint(0, 498);
        // A frame larger than the area is pinned to its top-left corner, (0, 30).
        QTest::newRow("larger than the area") << QRect(50, 50, 2000, 1000) << QPoint(0, 30);
    }
    void dentro_schermo()
    {
        QFETCH(QRect, cornice);
        QFETCH(QPoint, atteso);
        QCOMPARE(Dentro_Schermo(cornice, QRect(0, 30, 1024, 738)), atteso);
    }
};

BASTELLI_TEST(TestWindowMove)
#include "test_window_move.moc"
