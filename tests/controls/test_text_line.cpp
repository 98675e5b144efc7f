/*
 * Qt Test cases for the Info line. It is a text area, the QPlainTextEdit named Text1, with a 25 px
 * handle strip on its right: the strip moves the line or widens it by dragging, and input rules
 * filter typed, pasted and dropped text. Banco places the line on a sheet inside a larger window
 * and sends pointer events to the QWindow at mapped points, so they pass through Qt's real
 * routing. QSignalSpy objects record MouseUp and KeyUp from construction onwards. The cases check
 * geometry, cursor shapes, painted pixels, Text() and the arguments of recorded signals.
 */
#include "controls/text_line.h"
#include "core/input_codes.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

namespace {

// A sheet with one line on it, inside a window with room around the sheet for the pointer to
// go past its edges; driven through the window as the pointer and the keyboard do.
struct Banco
{
    QWidget principale;
    QWidget* foglio;
    Info* linea;
    // Must stay declared after linea. Members are initialised in declaration order, and the spies
    // need linea already built.
    QSignalSpy mouse_up;
    QSignalSpy key_up;

    Banco()
        : foglio(new QWidget(&principale)), linea(new Info(foglio)), mouse_up(linea, &Info::MouseUp),
          key_up(linea, &Info::KeyUp)
    {
        principale.resize(1200, 800);
        // The sheet starts at x 300 and is 800 x 600. Its edges therefore lie inside the window,
        // so a drag can carry the pointer past them.
        foglio->setGeometry(300, 30, 800, 600);
        // Coordinates are relative to the sheet, which bounds the line's moves and widening.
        linea->setGeometry(100, 100, 200, 25);
        principale.show();
        QVERIFY(QTest::qWaitForWindowActive(&principale));
    }

    QWindow* finestra() { return principale.windowHandle(); }
    QPlainTextEdit* testo() { return linea->findChild<QPlainTextEdit*>(QStringLiteral("Text1")); }
    // A point of the line, where the window sees it now.
    QPoint qui(QPoint nella_linea) { return linea->mapTo(&principale, nella_linea); }

    // Typing as a person does: a click puts the caret into the text, then the keys go where
    // the focus is.
    void scrivi_in_fondo()
    {
        // The click at (5, 12) lands in the text area, giving it focus; End then puts the caret
        // after any existing text, so typing appends.
        QTest::mouseClick(finestra(), Qt::LeftButton, {}, qui({5, 12}));
        QVERIFY(testo()->hasFocus());
        QTest::keyClick(testo(), Qt::Key_End);
    }
    // Character by character, also those no key of a test keyboard carries.
    void scrivi(const QString& tasti)
    {
        for (const QChar c : tasti) {
            // The key code is the character's upper-case code point, so 'a' arrives as Qt::Key_A.
            // The text carries the character itself, so a character such as U+20AC can be sent
            // even though no key produces it.
            QKeyEvent giu(QEvent::KeyPress, c.toUpper().unicode(), {}, QString(c));
            QKeyEvent su(QEvent::KeyRelease, c.toUpper().unicode(), {}, QString(c));
            QWidget* fuoco = QApplication::focusWidget();
            // sendEvent delivers straight to the focused widget. A release follows each press, so
            // KeyUp fires for every character.
            QCoreApplication::sendEvent(fuoco, &giu);
            QCoreApplication::sendEvent(fuoco, &su);
        }
    }
};

} // namespace

class TestTextLine : public QObject
{
    Q_OBJECT

private slots:
    void layout_and_minimum_width_data();
    void layout_and_minimum_width();
    void layout_of_a_hidden_line_waits_for_aggiorna();
    void handle_painting();
    void pointer_over_handle_data();
    void pointer_over_handle();
    void dragging_the_handle_data();
    void dragging_the_handle();
    void release_without_drag_raises_mouse_up_data();
    void release_without_drag_raises_mouse_up();
    void other_buttons_do_not_drag();
    void mouse_move_over_the_text_area();
    void enter_is_dropped_but_reported();
    void numbers_only_data();
    void numbers_only();
    void every_way_in_passes_the_rules_data();
    void every_way_in_passes_the_rules();
    void program_text_keeps_its_characters();
    void long_text_wraps();
    void colours_and_font();
};

void TestTextLine::layout_and_minimum_width_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("attesa");
    QTest::newRow("wide") << 200 << 200;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("too narrow") << 30 << 50;
    QTest::newRow("nothing") << 0 << 50;
}

// The line is never narrower than 50, and its text area is the line minus the 25 px handle. For
// example, 30 is raised to 50, leaving a 25 px text area.
void TestTextLine::layout_and_minimum_width()
{
    QFETCH(int, larghezza);
    QFETCH(int, attesa);
    Banco b;
    b.linea->setGeometry(40, 60, larghezza, 25);
    QCOMPARE(b.linea->geometry(), QRect(40, 60, attesa, 25));
    QCOMPARE(b.testo()->geometry(), QRect(0, 0, attesa - 25, 25));
}

void TestTextLine::layout_of_a_hidden_line_waits_for_aggiorna()
{
    // The editor places hidden lines and then lays them out before showing them.
    Banco b;
    b.linea->hide();
    b.linea->setGeometry(50, 375, 500, 25);
    // Aggiorna lays out even while hidden: 500 - 25 leaves 475 for the text area.
    b.linea->Aggiorna();
    QCOMPARE(b.testo()->geometry(), QRect(0, 0, 475, 25));
}

void TestTextLine::handle_painting()
{
    Banco b;
    QPalette colori = b.linea->palette();
    const QColor fondo(0, 0, 200), luce(250, 250, 250), ombra(150, 150, 150);
    colori.setColor(QPalette::Highlight, fondo);
    colori.setColor(QPalette::Light, luce);
    colori.setColor(QPalette::Midlight, ombra);
    b.linea->setPalette(colori);
    b.linea->setGeometry(100, 100, 200, 30);
    const QImage img = b.linea->grab().toImage();
    // W and H are the line's size; T is the handle's first column, 200 - 25.
    const int W = 200, H = 30, T = 175;

    const auto pixel = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    // The handle's fill uses the palette's Highlight colour, its light edge uses Light, and its
    // shadow bands use Midlight.
    QCOMPARE(pixel(T + 10, 10), fondo);
    QCOMPARE(pixel(T + 10, 0), luce);             // top line
    QCOMPARE(pixel(T, 0), QColor(Qt::black));     // the left edge ends on the top line
    QCOMPARE(pixel(T, 10), QColor(Qt::black));    // left edge, beside the text area
    QCOMPARE(pixel(T, H - 3), QColor(Qt::black));
    QCOMPARE(pixel(T, H - 2), ombra);             // bottom band under the left edge
    QCOMPARE(pixel(T + 1, 10), fondo);
    QCOMPARE(pixel(W - 1, 10), ombra);            // right edge, three pixels wide with its inside
    QCOMPARE(pixel(W - 2, 10), fondo);
    QCOMPARE(pixel(W - 3, 10), ombra);
    QCOMPARE(pixel(W - 2, 0), ombra);             // the right band's own top
    QCOMPARE(pixel(T + 10, H - 3), ombra);        // bottom band, two pixels high
    QCOMPARE(pixel(T + 10, H - 2), ombra);
    QCOMPARE(pixel(T + 10, H - 1), fondo);        // the last row stays the handle's colour
    QCOMPARE(pixel(W - 1, H - 1), fondo);
}

void TestTextLine::pointer_over_handle_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("forma");
    // Columns 175 to 189 move the line. The last 10 columns, 190 to 199, widen it.
    QTest::newRow("handle's first pixel") << 175 << int(Qt::SizeAllCursor);
    QTest::newRow("11 px before the edge") << 189 << int(Qt::SizeAllCursor);
    QTest::newRow("10 px before the edge") << 190 << int(Qt::SizeHorCursor);
    QTest::newRow("last pixel") << 199 << int(Qt::SizeHorCursor);
}

void TestTextLine::pointer_over_handle()
{
    QFETCH(int, x);
    QFETCH(int, forma);
    Banco b;
    // From the other zone first, so the shape must change to pass.
    const int prima = forma == Qt::SizeAllCursor ? 195 : 180;
    QTest::mouseMove(b.finestra(), b.qui({prima, 12}));
    QTest::mouseMove(b.finestra(), b.qui({x, 12}));
    QCOMPARE(int(b.linea->cursor().shape()), forma);
    // The text area keeps its I-beam whatever the handle shows.
    QCOMPARE(b.testo()->viewport()->cursor().shape(), Qt::IBeamCursor);
}

void TestTextLine::dragging_the_handle_data()
{
    QTest::addColumn<int>("presa_x");
    QTest::addColumn<QPoint>("spostamento");
    QTest::addColumn<QRect>("atteso");
    QTest::newRow("move") << 180 << QPoint(30, 40) << QRect(130, 140, 200, 25);
    // 185 is still in the move zone, even though it is close to the widening columns.
    QTest::newRow("move from beside the widening pixels") << 185 << QPoint(20, 30) << QRect(120, 130, 200, 25);
    // (100, 100) moved by (-200, 600) would be (-100, 700). It is held to x 0 and to y 600 - 25 =
    // 575, keeping the line on the sheet.
    QTest::newRow("move stays inside the sheet") << 180 << QPoint(-200, 600) << QRect(0, 575, 200, 25);
    // Widening adds 60 to the width, and the 7 px vertical motion is ignored.
    QTest::newRow("widen") << 195 << QPoint(60, 7) << QRect(100, 100, 260, 25);
    // 200 - 400 would be -200, so the width stops at 50.
    QTest::newRow("narrow stops at 50") << 195 << QPoint(-400, 0) << QRect(100, 100, 50, 25);
    // 200 + 600 would reach past the sheet. With x at 100, the widest is 800 - 100 = 700.
    QTest::newRow("widen stops at the sheet's edge") << 195 << QPoint(600, 0) << QRect(100, 100, 700, 25);
}

void TestTextLine::dragging_the_handle()
{
    QFETCH(int, presa_x);
    QFETCH(QPoint, spostamento);
    QFETCH(QRect, atteso);
    Banco b;
    const QPoint presa = b.qui({presa_x, 12});
    // The pointer moves to the grab point before the press, as a real pointer would.
    QTest::mouseMove(b.finestra(), presa);
    QTest::mousePress(b.finestra(), Qt::LeftButton, {}, presa);
    // Through a point on the way, so the line follows the pointer and not only its last place.
    QTest::mouseMove(b.finestra(), presa + spostamento / 2);
    QTest::mouseMove(b.finestra(), presa + spostamento);
    QCOMPARE(b.linea->geometry(), atteso);
    // The pointer shows what the press grabbed, wherever it has gone since.
    QCOMPARE(b.linea->cursor().shape(), presa_x >= 190 ? Qt::SizeHorCursor : Qt::SizeAllCursor);
    QTest::mouseRelease(b.finestra(), Qt::LeftButton, {}, presa + spostamento);

    // A release that ends a drag raises no MouseUp, and the text area has been laid out again at
    // the new width minus 25.
    QCOMPARE(b.mouse_up.count(), 0);
    QCOMPARE(b.testo()->geometry(), QRect(0, 0, atteso.width() - 25, 25));
    // With the button up the line stays where it was left.
    QTest::mouseMove(b.finestra(), presa + spostamento + QPoint(-5, 5));
    QCOMPARE(b.linea->geometry(), atteso);
}

void TestTextLine::release_without_drag_raises_mouse_up_data()
{
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<Qt::KeyboardModifiers>("tasti");
    // Button and Shift hold the codes from core/input_codes.h that MouseUp is expected to carry,
    // with modifiers combined as CTRL | MAIUSC.
    QTest::addColumn<int>("Button");
    QTest::addColumn<int>("Shift");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << PULSANTE_SINISTRO << 0;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << PULSANTE_DESTRO << 0;
    QTest::newRow("right with Ctrl and Shift")
        << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << PULSANTE_DESTRO
        << (CTRL | MAIUSC);
}

void TestTextLine::release_without_drag_raises_mouse_up()
{
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(Qt::KeyboardModifiers, tasti);
    QFETCH(int, Button);
    QFETCH(int, Shift);
    Banco b;
    // A click in the widen zone with no motion in between is not a drag: the geometry stays and
    // MouseUp fires once.
    QTest::mouseClick(b.finestra(), pulsante, tasti, b.qui({190, 10}));
    QCOMPARE(b.mouse_up.count(), 1);
    QCOMPARE(b.mouse_up.at(0).at(0).toInt(), Button);
    QCOMPARE(b.mouse_up.at(0).at(1).toInt(), Shift);
    // The position is reported in the line's own coordinates, not the window's.
    QCOMPARE(b.mouse_up.at(0).at(2).toPointF(), QPointF(190, 10));
    QCOMPARE(b.linea->geometry(), QRect(100, 100, 200, 25));
}

void TestTextLine::other_buttons_do_not_drag()
{
    Banco b;
    const QPoint presa = b.qui({180, 12});
    // Only the left button grabs the handle. A right-button drag leaves the line in place, and its
    // release still raises one MouseUp.
    QTest::mousePress(b.finestra(), Qt::RightButton, {}, presa);
    QTest::mouseMove(b.finestra(), presa + QPoint(40, 40));
    QTest::mouseRelease(b.finestra(), Qt::RightButton, {}, presa + QPoint(40, 40));
    QCOMPARE(b.linea->geometry(), QRect(100, 100, 200, 25));
    QCOMPARE(b.mouse_up.count(), 1);
}

void TestTextLine::mouse_move_over_the_text_area()
{
    Banco b;
    QSignalSpy mosse(b.linea, &Info::MouseMove);
    QTest::mouseMove(b.finestra(), b.qui({40, 8}));
    QVERIFY(!mosse.isEmpty());
    // With no button held, the first argument is 0. The text area sits at the line's origin, so
    // (40, 8) comes back unchanged.
    QCOMPARE(mosse.last().at(0).toInt(), 0);
    QCOMPARE(mosse.last().at(2).toPointF(), QPointF(40, 8));
}

void TestTextLine::enter_is_dropped_but_reported()
{
    Banco b;
    b.scrivi_in_fondo();
    // The spy is cleared so the releases from the click and End do not count.
    b.key_up.clear();
    b.scrivi(QStringLiteral("ab"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(b.linea->Text(), QStringLiteral("ab"));
    QList<QPair<int, int>> rilasci;
    for (const auto& argomenti : b.key_up)
        rilasci << qMakePair(argomenti.at(0).toInt(), argomenti.at(1).toInt());
    // None of the three kinds of Enter inserts anything, yet each release is reported. The Shift
    // release after Shift+Return arrives as Key_Shift with no modifiers.
    const QList<QPair<int, int>> attesi{{Qt::Key_A, 0},      {Qt::Key_B, 0},          {Qt::Key_Return, 0},
                                        {Qt::Key_Enter, 0},  {Qt::Key_Return, MAIUSC}, {Qt::Key_Shift, 0}};
    QCOMPARE(rilasci, attesi);
}

void TestTextLine::numbers_only_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("digits and comma") << "12,5" << "12,5";
    QTest::newRow("point") << "3.7" << "3.7";
    // With numbers on, only digits, comma and point are accepted. "a-1 b" keeps just "1".
    QTest::newRow("letters, minus and blanks change nothing") << "a-1 b" << "1";
}

void TestTextLine::numbers_only()
{
    QFETCH(QString, tasti);
    QFETCH(QString, atteso);
    Banco b;
    b.linea->setNumbers(true);
    b.scrivi_in_fondo();
    b.scrivi(tasti);
    QCOMPARE(b.linea->Text(), atteso);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    // Backspace still deletes under the numbers rule.
    QCOMPARE(b.linea->Text(), atteso.chopped(1));
    // A paste is a command, not a letter; what it brings is filtered instead.
    QApplication::clipboard()->setText(QStringLiteral("9x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The paste arrives through Ctrl+V, and its "9x" is filtered down to "9".
    QCOMPARE(b.linea->Text(), atteso.chopped(1) + QLatin1Char('9'));
}

void TestTextLine::every_way_in_passes_the_rules_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("inserito");
    QTest::addColumn<QString>("atteso");

    // The line starts as "abc" with room for 10 characters and Latin-1 only.
    for (const char* via : {"typed", "pasted", "dropped"}) {
        // Each way in gets the same three rows, with names built from the way.
        const QString v = QLatin1String(via);
        QTest::addRow("%s: accepted", via) << v << "de" << "abcde";
        // U+20AC lies outside Latin-1, so it is dropped, and "d" and "e" still go in.
        QTest::addRow("%s: refused character", via) << v << QString::fromUtf16(u"d\u20ACe") << "abcde";
        // "abc" plus nine letters would be 12 characters; only the first 10 are kept.
        QTest::addRow("%s: cut at the maximum", via) << v << "defghijkl" << "abcdefghij";
    }
    // A CR LF pair becomes a single blank, not two.
    QTest::newRow("pasted: line break becomes a blank") << "pasted" << "d\r\ne" << "abcd e";
    QTest::newRow("dropped: line break becomes a blank") << "dropped" << "d\ne" << "abcd e";
}

void TestTextLine::every_way_in_passes_the_rules()
{
    QFETCH(QString, via);
    QFETCH(QString, inserito);
    QFETCH(QString, atteso);
    Banco b;
    RegoleInserimento regole;
    // Characters below 0x100 pass, and the length is capped at 10.
    regole.carattere_ammesso = [](QChar c) { return c.unicode() < 0x100; };
    regole.lunghezza_massima = [] { return 10; };
    b.linea->setRegole(regole);
    b.linea->setText(QStringLiteral("abc"));
    b.scrivi_in_fondo();

    if (via == QLatin1String("typed")) {
        b.scrivi(inserito);
    } else if (via == QLatin1String("pasted")) {
        QApplication::clipboard()->setText(inserito);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else {
        QMimeData dati;
        dati.setText(inserito);
        QWidget* vista = b.testo()->viewport();
        // The drop point sits near the right end of the viewport's first line, which is past the
        // end of "abc", so the drop appends.
        const QPointF dove(vista->width() - 2, 10);
        QDragEnterEvent entra(dove.toPoint(), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(vista, &entra);
        // Unless the enter event is accepted, the viewport ignores the drop that follows.
        QVERIFY(entra.isAccepted());
        QDropEvent lascia(dove, Qt::CopyAction, &dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(vista, &lascia);
    }
    QCOMPARE(b.linea->Text(), atteso);
}

void TestTextLine::program_text_keeps_its_characters()
{
    // A task file's text comes back whole, even past what typing would let in; only a line
    // break, which a line cannot show, becomes a blank.
    Banco b;
    RegoleInserimento regole;
    regole.carattere_ammesso = [](QChar c) { return c.unicode() < 0x80; };
    regole.lunghezza_massima = [] { return 5; };
    b.linea->setRegole(regole);
    // Through setText, é and ì pass even though the rule allows only below 0x80, and the text is
    // longer than 5. Only the newline becomes a blank.
    b.linea->setText(QString::fromUtf16(u"Perch\u00E9 no?\nS\u00EC"));
    QCOMPARE(b.linea->Text(), QString::fromUtf16(u"Perch\u00E9 no? S\u00EC"));
}

void TestTextLine::long_text_wraps()
{
    Banco b;
    b.linea->setText(QStringLiteral("Quanto misura il perimetro della figura disegnata sul foglio?"));
    QPlainTextEdit* testo = b.testo();
    // The text stays one block but takes several layout lines, with no horizontal scrolling, so it
    // wraps.
    QCOMPARE(testo->document()->blockCount(), 1);
    QVERIFY(testo->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(testo->horizontalScrollBar()->maximum() == 0);
}

void TestTextLine::colours_and_font()
{
    Banco b;
    b.linea->setBackColor(QColor(255, 224, 192));
    b.linea->setForeColor(QColor(0, 0, 128));
    b.linea->setText(QStringLiteral("x"));
    QCOMPARE(b.linea->BackColor(), QColor(255, 224, 192));
    QCOMPARE(b.linea->ForeColor(), QColor(0, 0, 128));
    const QImage img = b.testo()->grab().toImage();
    // A pixel near the bottom-right corner of the text area, clear of the single "x", shows the
    // background colour.
    QCOMPARE(QColor(img.pixel(img.width() - 3, img.height() - 3)), QColor(255, 224, 192));

    // The text area follows the font the holder gives the line.
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(14.5);
    b.linea->setFont(carattere);
    // The line's font is passed on to its text area.
    QCOMPARE(b.testo()->font().pointSizeF(), 14.5);
}

BASTELLI_TEST(TestTextLine)
#include "test_text_line.moc"
