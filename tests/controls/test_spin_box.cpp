/*
 * Qt Test cases for ucUpDownBox. They drive a real shown window with simulated keys, clicks and
 * the clipboard, then compare the inner field's text, selection and caret, the box's Value and
 * each Change the box emitted. Each case builds a fresh Banco. Banco puts a second line edit
 * before the box in the tab order, so focus can be moved away and brought back the way a person
 * would. Each _data slot adds rows, and its matching slot QFETCHes those columns by name, so a
 * column's name and type must match in both. Changes made during setup are cleared before the
 * row's own action runs.
 */
#include "controls/spin_box.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTestEventList>
#include <QWindow>

namespace {

// The window that holds the box; it records the keys that get past the box.
class Finestra : public QWidget
{
public:
    // Qt key codes of the presses that reached the window, in arrival order. The tests expect this
    // list to stay empty.
    QList<int> tasti;

protected:
    // Only presses are recorded, not releases.
    void keyPressEvent(QKeyEvent* e) override { tasti << e->key(); }
};

// Fixture that owns the window by value. altro and box are its children, so Qt deletes them along
// with finestra.
struct Banco
{
    Finestra finestra;
    QLineEdit* altro;
    ucUpDownBox* box;
    // The box's text at every Change, in order.
    QStringList cambi;

    // Min and Max are set before the value, so setValue is already held to the row's range. The
    // connect comes after setValue, so the initial value never shows up in cambi. The window must
    // be active, or keyboard focus and key events would not land.
    Banco(int Min, int Max, int valore) : altro(new QLineEdit(&finestra)), box(new ucUpDownBox(&finestra))
    {
        finestra.resize(300, 100);
        altro->setGeometry(100, 10, 80, 21);
        box->setGeometry(10, 10, 45, 21);
        // Tab from altro must lead into the box; fuoco_qui relies on this order.
        QWidget::setTabOrder(altro, box);
        box->setMin(Min);
        box->setMax(Max);
        box->setValue(valore);
        // The field's text is read when the signal fires, so cambi records what was on screen at
        // each Change.
        QObject::connect(box, &ucUpDownBox::Change, [this] { cambi << campo()->text(); });
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
    }

    QWindow* window() { return finestra.windowHandle(); }
    // The tests depend on the box naming its children txtValue and ucBar.
    QLineEdit* campo() { return box->findChild<QLineEdit*>(QStringLiteral("txtValue")); }
    QWidget* frecce() { return box->findChild<QWidget*>(QStringLiteral("ucBar")); }

    // The click is sent to the QWindow at a point mapped into finestra's coordinates. It then goes
    // through Qt's normal hit testing and focus handling, as a real click does, instead of
    // straight to the widget.
    void clicca(QWidget* w, QPoint pos) { QTest::mouseClick(window(), Qt::LeftButton, {}, w->mapTo(&finestra, pos)); }
    void clicca_freccia(int direzione)
    {
        QWidget* f = frecce();
        // Up is clicked near the top of the arrow bar and down near its bottom. For a bar 21 px
        // high, that is y 2 for up and y 18 for down.
        clicca(f, QPoint(f->width() / 2, direzione > 0 ? 2 : f->height() - 3));
    }
    // The focus elsewhere, where a person's click puts it.
    void fuoco_altrove()
    {
        clicca(altro, QPoint(5, 5));
        QVERIFY(altro->hasFocus());
    }
    // Into the box with the Tab key, from the field before it.
    void fuoco_qui()
    {
        fuoco_altrove();
        // Tab goes to whichever widget holds focus, here altro, and moves focus into the box's
        // field.
        QTest::keyClick(window(), Qt::Key_Tab);
        QVERIFY(campo()->hasFocus());
    }
};

} // namespace

class TestSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void typing_and_keys_data();
    void typing_and_keys();
    void arrows_data();
    void arrows();
    void writing_value_data();
    void writing_value();
    void paste_keeps_what_could_be_typed();
    void focus_selects_all();
    void size_follows_font_and_arrows_data();
    void size_follows_font_and_arrows();
    void enabled_and_colours();
};

// Columns: bounds, start value, events sent to the focused field, then the expected text, selected
// text, caret position and list of Change texts.
void TestSpinBox::typing_and_keys_data()
{
    QTest::addColumn<int>("Min");
    QTest::addColumn<int>("Max");
    QTest::addColumn<int>("valore");
    QTest::addColumn<QTestEventList>("eventi");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("selezione");
    QTest::addColumn<int>("cursore");
    QTest::addColumn<QStringList>("cambi");

    // The box starts with the focus and its whole text selected.
    QTestEventList uno_due;
    uno_due.addKeyClicks(QStringLiteral("12"));
    // The whole "0" is selected, so '1' replaces it and gives "1". Then '2' makes "12", which is
    // above Max 10, so the text becomes "10" and Change is recorded twice with "10". The caret
    // ends at 2 with nothing selected.
    QTest::newRow("Max 10: 1, then 12 becomes 10 with the caret at its end")
        << 0 << 10 << 0 << uno_due << "10" << "" << 2 << QStringList{"1", "10", "10"};

    QTestEventList cancella;
    cancella.addKeyClick(Qt::Key_Backspace);
    // Backspace on the fully selected "45" empties the field, and the box puts back Min "3",
    // selected, with one Change.
    QTest::newRow("deleting everything gives Min, selected") << 3 << 100 << 45 << cancella << "3" << "3" << 1
                                                             << QStringList{"3"};

    QTestEventList meno;
    meno.addKeyClick(Qt::Key_Home);
    // Home puts the caret before "12", so '-' would give "-12". That is below Min 0, so the box
    // shows "0", selected, after two Changes.
    meno.addKeyClick('-');
    QTest::newRow("minus in front with Min 0 gives Min, selected") << 0 << 100 << 12 << meno << "0" << "0" << 1
                                                                  << QStringList{"0", "0"};

    QTestEventList rifiutati;
    // None of these characters is accepted. "12" stays wholly selected, no Change fires, and the
    // refused keys do not reach the window either.
    rifiutati.addKeyClicks(QStringLiteral("a .,+eZ"));
    QTest::newRow("letters, blanks and separators cannot be typed") << 0 << 100 << 12 << rifiutati << "12" << "12"
                                                                   << 2 << QStringList{};

    QTestEventList sette;
    sette.addKeyClick('7');
    QTest::newRow("a digit replaces the selection") << 0 << 100 << 12 << sette << "7" << "" << 1 << QStringList{"7"};

    QTestEventList indietro;
    indietro.addKeyClick(Qt::Key_End);
    indietro.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("Backspace deletes") << 0 << 100 << 45 << indietro << "4" << "" << 1 << QStringList{"4"};

    // From the caret at the end, so the selection is the step's own doing.
    QTestEventList su;
    // End clears the select-all from focusing, so any selection seen afterwards was made by the
    // step itself.
    su.addKeyClick(Qt::Key_End);
    su.addKeyClick(Qt::Key_Up);
    QTestEventList giu;
    giu.addKeyClick(Qt::Key_End);
    giu.addKeyClick(Qt::Key_Down);
    QTest::newRow("Up steps") << 0 << 100 << 5 << su << "6" << "6" << 1 << QStringList{"6"};
    QTest::newRow("Down steps") << 0 << 100 << 5 << giu << "4" << "4" << 1 << QStringList{"4"};
    // With the value at Max, Up changes nothing and emits nothing, but still selects "10", leaving
    // the caret at 2.
    QTest::newRow("Up at Max only selects") << 0 << 10 << 10 << su << "10" << "10" << 2 << QStringList{};
    QTest::newRow("Down at Min only selects") << 0 << 10 << 0 << giu << "0" << "0" << 1 << QStringList{};
}

void TestSpinBox::typing_and_keys()
{
    QFETCH(int, Min);
    QFETCH(int, Max);
    QFETCH(int, valore);
    QFETCH(QTestEventList, eventi);
    QFETCH(QString, testo);
    QFETCH(QString, selezione);
    QFETCH(int, cursore);
    QFETCH(QStringList, cambi);
    Banco b(Min, Max, valore);
    // Focus arrives by Tab, which must select all of the text; cambi is cleared so only the row's
    // own events are counted.
    b.fuoco_qui();
    QCOMPARE(b.campo()->selectedText(), b.campo()->text());
    b.cambi.clear();

    // The events go to the inner field, which now has focus, not to the box itself.
    eventi.simulate(QApplication::focusWidget());
    QCOMPARE(b.campo()->text(), testo);
    QCOMPARE(b.campo()->selectedText(), selezione);
    QCOMPARE(b.campo()->cursorPosition(), cursore);
    QCOMPARE(b.cambi, cambi);
    QCOMPARE(b.box->Value(), testo.toInt());
    // Up and Down are the box's own; nothing the box refused reaches the window either.
    QCOMPARE(b.finestra.tasti, QList<int>{});
}

// The body always uses bounds 0 and 10, so rows at 10 and 0 sit on Max and Min.
void TestSpinBox::arrows_data()
{
    QTest::addColumn<int>("valore");
    QTest::addColumn<int>("direzione");
    QTest::addColumn<bool>("da_fuori");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("cambi");
    QTest::newRow("up") << 5 << 1 << false << "6" << QStringList{"6"};
    QTest::newRow("down") << 5 << -1 << false << "4" << QStringList{"4"};
    QTest::newRow("up at Max") << 10 << 1 << false << "10" << QStringList{};
    QTest::newRow("down at Min") << 0 << -1 << false << "0" << QStringList{};
    // With focus in altro, clicking an arrow still steps the value. The checks below then expect
    // focus to have moved into the field.
    QTest::newRow("up with the focus in another field") << 5 << 1 << true << "6" << QStringList{"6"};
    QTest::newRow("at Max with the focus in another field") << 10 << 1 << true << "10" << QStringList{};
}

void TestSpinBox::arrows()
{
    QFETCH(int, valore);
    QFETCH(int, direzione);
    QFETCH(bool, da_fuori);
    QFETCH(QString, testo);
    QFETCH(QStringList, cambi);
    Banco b(0, 10, valore);
    if (da_fuori) {
        b.fuoco_altrove();
    } else {
        b.fuoco_qui();
        // End clears the selection, so the selection checked after the click must come from the
        // click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QVERIFY(!b.campo()->hasSelectedText());
    }
    b.cambi.clear();

    b.clicca_freccia(direzione);
    QCOMPARE(b.campo()->text(), testo);
    QCOMPARE(b.cambi, cambi);
    // Each click is one step, and the text is left selected for typing over.
    QVERIFY(b.campo()->hasFocus());
    QCOMPARE(b.campo()->selectedText(), testo);
}

void TestSpinBox::writing_value_data()
{
    QTest::addColumn<int>("Min");
    QTest::addColumn<int>("Max");
    QTest::addColumn<int>("scritto");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("cambi");
    QTest::newRow("inside") << 0 << 100 << 42 << "42" << QStringList{"42"};
    QTest::newRow("-5 with Min 0") << 0 << 100 << -5 << "0" << QStringList{"0"};
    QTest::newRow("500 with Max 100") << 0 << 100 << 500 << "100" << QStringList{"100"};
    QTest::newRow("negative bounds") << -20 << -10 << 0 << "-10" << QStringList{"-10"};
    // Min 10 above Max 5: writing 3 ends at 5, so Max is what holds.
    QTest::newRow("crossed bounds settle on Max") << 10 << 5 << 3 << "5" << QStringList{"5"};
}

void TestSpinBox::writing_value()
{
    QFETCH(int, Min);
    QFETCH(int, Max);
    QFETCH(int, scritto);
    QFETCH(QString, testo);
    QFETCH(QStringList, cambi);
    // The box starts at 7 in 0..100. The row's bounds come afterwards, and even bounds that
    // exclude 7, such as -20..-10, leave "7" until the next setValue.
    Banco b(0, 100, 7);
    b.box->setMin(Min);
    b.box->setMax(Max);
    QCOMPARE(b.campo()->text(), QStringLiteral("7")); // the bounds alone change nothing
    b.fuoco_altrove();
    b.cambi.clear();

    // Focus is in altro first, so the checks below show that setValue by the host moves focus into
    // the field and selects the new text.
    b.box->setValue(scritto);
    QCOMPARE(b.campo()->text(), testo);
    QCOMPARE(b.cambi, cambi);
    // A change by the host brings the focus into the box too.
    QVERIFY(b.campo()->hasFocus());
    QCOMPARE(b.campo()->selectedText(), testo);

    // The same text again is no change at all.
    b.fuoco_altrove();
    // Writing the same value again yields the same text. For the -5 row, that is "0" again. So no
    // Change is added and focus stays in altro.
    b.box->setValue(scritto);
    QCOMPARE(b.cambi, cambi);
    QVERIFY(b.altro->hasFocus());
}

void TestSpinBox::paste_keeps_what_could_be_typed()
{
    Banco b(0, 100, 7);
    b.fuoco_qui();
    // Only the digits of "1 a2" survive the paste, giving "12" with a single Change.
    QApplication::clipboard()->setText(QStringLiteral("1 a2"));
    b.cambi.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(b.campo()->text(), QStringLiteral("12"));
    QCOMPARE(b.cambi, QStringList{"12"});
}

void TestSpinBox::focus_selects_all()
{
    Banco b(0, 100, 37);
    b.fuoco_qui();
    QCOMPARE(b.campo()->selectedText(), QStringLiteral("37"));
}

void TestSpinBox::size_follows_font_and_arrows_data()
{
    QTest::addColumn<int>("bordo");
    QTest::addColumn<qreal>("punti");
    QTest::addColumn<QSize>("chiesta");
    QTest::addColumn<bool>("stretta");
    QTest::newRow("the rod box's size") << 1 << 8.25 << QSize(45, 21) << false;
    QTest::newRow("too narrow and too tall") << 1 << 8.25 << QSize(10, 60) << true;
    QTest::newRow("no border, too short") << 0 << 8.25 << QSize(10, 5) << true;
    QTest::newRow("large font") << 1 << 20.0 << QSize(120, 10) << false;
}

void TestSpinBox::size_follows_font_and_arrows()
{
    QFETCH(int, bordo);
    QFETCH(qreal, punti);
    QFETCH(QSize, chiesta);
    QFETCH(bool, stretta);
    Banco b(0, 100, 0);
    // A fixed family and a bold font keep font metrics, and so every expected size, the same from
    // run to run.
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(punti);
    carattere.setBold(true);
    b.box->setFont(carattere);
    b.box->setBorderStyle(bordo);
    b.box->resize(chiesta);

    // Border style 1 adds a 2 px frame on each side; style 0 adds none.
    const int spessore = bordo == 1 ? 2 : 0;
    const int frecce = b.box->larghezza_frecce();
    // The inner height is the font's line height plus 4, whatever height was requested.
    const int interna = QFontMetrics(carattere).height() + 4;
    // A requested width that is too small is raised to two arrow widths plus the frames; otherwise
    // the requested width stays.
    const int larghezza = stretta ? 2 * frecce + 2 * spessore : chiesta.width();
    QCOMPARE(b.box->size(), QSize(larghezza, interna + 2 * spessore));
    // The field gets what is left after the frames, the arrow bar and 1 px. With a 2 px frame, a
    // 45 px box and arrows f wide, that is 45 - 4 - f - 1 = 40 - f.
    const int testo = larghezza - 2 * spessore - frecce - 1;
    QCOMPARE(b.campo()->geometry(), QRect(spessore + 1, spessore + 2, testo, interna - 2));
    QCOMPARE(b.frecce()->geometry(), QRect(spessore + testo + 1, spessore, frecce, interna));

    // A later font change lays the box out again.
    carattere.setPointSizeF(punti * 2);
    b.box->setFont(carattere);
    // Doubling the point size must resize the height again without any new resize call.
    QCOMPARE(b.box->height(), QFontMetrics(carattere).height() + 4 + 2 * spessore);
}

void TestSpinBox::enabled_and_colours()
{
    Banco b(0, 100, 5);
    const QColor fondo(255, 224, 192), testo(0, 0, 128);
    b.box->setBackColor(fondo);
    b.box->setForeColor(testo);
    QCOMPARE(b.box->BackColor(), fondo);
    QCOMPARE(b.box->ForeColor(), testo);
    const QImage img = b.box->grab().toImage();
    // This pixel lies above the field, so it shows the box's own painted background.
    QCOMPARE(QColor(img.pixel(2, 2)), fondo);                                   // the box's own, above the field
    QCOMPARE(QColor(img.pixel(b.campo()->geometry().right() - 1, 10)), fondo); // the field's

    // Focus is moved away before disabling, so the arrow click below cannot reach the field
    // through focus.
    b.fuoco_altrove();
    b.box->setEnabled(false);
    QVERIFY(!b.campo()->isEnabled());
    QVERIFY(!b.frecce()->isEnabled());
    // A click on the disabled arrow bar changes nothing. After re-enabling, one click steps 5 to
    // 6.
    b.clicca_freccia(1);
    QCOMPARE(b.campo()->text(), QStringLiteral("5"));
    b.box->setEnabled(true);
    b.clicca_freccia(1);
    QCOMPARE(b.campo()->text(), QStringLiteral("6"));
}

BASTELLI_TEST(TestSpinBox)
#include "test_spin_box.moc"
