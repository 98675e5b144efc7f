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

BASTELLI_TEST(TestKeyPreview)
#include "test_key_preview.moc"
