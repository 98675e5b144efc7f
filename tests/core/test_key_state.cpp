#include "core/key_state.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestKeyState : public QObject
{
    Q_OBJECT
private slots:
    void keysDownUntilReleased();
    void forgottenWhenTheProgramIsLeft();
};

// Whatever control takes the keys, a letter counts as down from its press to its release, held
// through its repeats; a modifier with it does not change which key it is.
void TestKeyState::keysDownUntilReleased()
{
    StatoTastieraQt tastiera;
    QWidget finestra;
    auto* campo = new QLineEdit(&finestra);
    // Each key on its own: QTest would press and release the modifiers around a key itself.
    QTest::keyPress(campo, Qt::Key_Control);
    QTest::keyPress(campo, Qt::Key_M);
    QVERIFY(tastiera.Premuto(Qt::Key_M));
    QVERIFY(tastiera.Premuto(Qt::Key_Control));
    QVERIFY(!tastiera.Premuto(Qt::Key_E));

    QKeyEvent ripetuto_su(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(campo, &ripetuto_su);
    QVERIFY(tastiera.Premuto(Qt::Key_M));
    QTest::keyRelease(&finestra, Qt::Key_M);
    QVERIFY(!tastiera.Premuto(Qt::Key_M));
    QVERIFY(tastiera.Premuto(Qt::Key_Control));
    QTest::keyRelease(campo, Qt::Key_Control);
    QVERIFY(!tastiera.Premuto(Qt::Key_Control));
}

// Keys let go while another program has the keyboard never reach this one: it forgets them all.
void TestKeyState::forgottenWhenTheProgramIsLeft()
{
    StatoTastieraQt tastiera;
    QWidget finestra;
    QTest::keyPress(&finestra, Qt::Key_M);
    QVERIFY(tastiera.Premuto(Qt::Key_M));
    QApplicationStateChangeEvent via(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &via);
    QVERIFY(!tastiera.Premuto(Qt::Key_M));
}

BASTELLI_TEST(TestKeyState)
#include "test_key_state.moc"
