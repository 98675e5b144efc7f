/*
 * Checks two press-and-hold rules. Tenuta_Attiva says whether a device type starts a hold, given
 * whether the program runs at the whiteboard. Oltre_Tenuta says whether the pointer has moved too
 * far from the point where it was pressed.
 */
#include "core/press_hold_rules.h"
#include "support/test_registry.h"

#include <QTest>

class TestPressHold : public QObject
{
    Q_OBJECT
private slots:
    void who_holds_data();
    void who_holds();
    void how_far_a_hold_may_wander_data();
    void how_far_a_hold_may_wander();
};

void TestPressHold::who_holds_data()
{
    using T = QInputDevice::DeviceType;
    QTest::addColumn<T>("dispositivo");
    QTest::addColumn<bool>("lavagna");
    QTest::addColumn<bool>("attiva");
    QTest::newRow("finger") << T::TouchScreen << false << true;
    QTest::newRow("pen") << T::Stylus << false << true;
    QTest::newRow("airbrush pen") << T::Airbrush << false << true;
    // A mouse holds only at the whiteboard, and the touchpad does not hold at a PC. The finger and
    // both pen types hold with the whiteboard flag off.
    QTest::newRow("mouse at a PC") << T::Mouse << false << false;
    QTest::newRow("mouse at the whiteboard") << T::Mouse << true << true;
    QTest::newRow("touchpad at a PC") << T::TouchPad << false << false;
}

void TestPressHold::who_holds()
{
    QFETCH(QInputDevice::DeviceType, dispositivo);
    QFETCH(bool, lavagna);
    QFETCH(bool, attiva);
    QCOMPARE(Tenuta_Attiva(dispositivo, lavagna), attiva);
}

void TestPressHold::how_far_a_hold_may_wander_data()
{
    QTest::addColumn<QPointF>("ora");
    QTest::addColumn<bool>("oltre");
    QTest::newRow("still") << QPointF(100, 100) << false;
    QTest::newRow("8 px across") << QPointF(108, 100) << false;
    QTest::newRow("just past 8 px across") << QPointF(108.1, 100) << true;
    // The limit is a circle of radius 8 around (100, 100). An offset of 5.6 on both axes is about
    // 7.92 away, inside; 5.7 is about 8.06, outside; exactly 8 across still counts as within.
    QTest::newRow("diagonal within the circle") << QPointF(105.6, 105.6) << false;
    QTest::newRow("diagonal past it") << QPointF(105.7, 105.7) << true;
}

void TestPressHold::how_far_a_hold_may_wander()
{
    QFETCH(QPointF, ora);
    QFETCH(bool, oltre);
    QCOMPARE(Oltre_Tenuta(QPointF(100, 100), ora), oltre);
}

BASTELLI_TEST(TestPressHold)
#include "test_press_hold.moc"
