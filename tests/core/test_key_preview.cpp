#include "core/input_codes.h"
#include "core/key_preview.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <vector>

namespace {
struct Tasto
{
    bool giu;
    int KeyCode;
    int Shift;
    friend bool operator==(const Tasto&, const Tasto&) = default;
};

// A window with a text box, its key preview recording what it sees.
struct Finestra
{
    Finestra()
        : casella(new QLineEdit(&finestra)),
          anteprima(
              finestra, [this](int k, int s) { visti.push_back({true, k, s}); },
              [this](int k, int s) { visti.push_back({false, k, s}); })
    {
        finestra.show();
    }
    QWidget finestra;
    QLineEdit* casella;
    std::vector<Tasto> visti;
    AnteprimaTasti anteprima;
};
}

class TestKeyPreview : public QObject
{
    Q_OBJECT

private slots:
    void keys_reach_their_own_window_once();
    void key_let_go_in_another_window_stays_there();
};

void TestKeyPreview::keys_reach_their_own_window_once()
{
    Finestra prima;
    Finestra seconda;
    QApplication::setActiveWindow(&prima.finestra);
    prima.casella->setFocus();

    // Ctrl and Alt go down, then Shift: the text box's parents see each key too, but it counts once.
    QTest::keyPress(prima.casella, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(prima.casella, Qt::Key_4);
    QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier, QString(), true);
    QApplication::sendEvent(prima.casella, &ripetuto);
    QTest::keyRelease(prima.casella, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);

    // A modifier counts while it is down; the repeated release is not seen.
    const std::vector<Tasto> attesi{
        {true, Qt::Key_Control, CTRL},   {true, Qt::Key_Alt, CTRL | ALT}, {true, Qt::Key_Shift, CTRL | ALT | MAIUSC},
        {true, Qt::Key_4, 0},            {false, Qt::Key_4, 0},           {false, Qt::Key_Shift, CTRL | ALT},
        {false, Qt::Key_Alt, CTRL},      {false, Qt::Key_Control, 0}};
    QCOMPARE(prima.visti, attesi);
    QVERIFY(seconda.visti.empty());
    // The focused control still gets its keys.
    QCOMPARE(prima.casella->text(), QStringLiteral("4"));
}

// Esc pressed in one window closes it, and the keyboard goes back to another before the key is let
// go: the release must not act there (the main window would end the program).
void TestKeyPreview::key_let_go_in_another_window_stays_there()
{
    Finestra prima;
    Finestra seconda;
    QApplication::setActiveWindow(&prima.finestra);
    prima.casella->setFocus();
    QTest::keyPress(prima.casella, Qt::Key_Escape);
    QApplication::setActiveWindow(&seconda.finestra);
    seconda.casella->setFocus();
    QTest::keyRelease(seconda.casella, Qt::Key_Escape);
    QVERIFY(seconda.visti.empty());

    // Its own keys still go down and up there.
    QTest::keyClick(seconda.casella, Qt::Key_Escape);
    const std::vector<Tasto> attesi{{true, Qt::Key_Escape, 0}, {false, Qt::Key_Escape, 0}};
    QCOMPARE(seconda.visti, attesi);
}

BASTELLI_TEST(TestKeyPreview)
#include "test_key_preview.moc"
