/*
 * Tests the rod box window. They cover how Decidi_Presa picks what a press drags, the window's
 * fixed tool setup, how rods, numbers and background are placed and painted, pressing to start a
 * drag, drops, closing, and moving the window by dragging its background. Banco builds a Stato
 * with the rod colours and an FrmBox inside a plain owner widget. It swaps the box's
 * Esegui_Trascinamento for a recorder, so no real drag loop ever runs. Tests that need input or a
 * mapped window call mostra first; the rest grab the hidden box. Each _data slot fills rows that
 * its paired slot fetches.
 */
#include "core/input_codes.h"
#include "core/rod_catalogue.h"
#include "core/state.h"
#include "rodbox/rod_box.h"
#include "rodbox/rod_box_drag.h"
#include "rodbox/rod_box_layout.h"
#include "sheet/rod.h"
#include "sheet/rod_drag.h"
#include "support/test_registry.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <memory>
#include <optional>

namespace {

// What the box handed to the drag instead of running it.
struct Trascinamento_Visto
{
    // Holds what Decodifica_Trascinamento made of the drag's mime data; the tests check has_value
    // before reading it.
    std::optional<Bastello_Trascinato> bastello;
    QImage immagine;
    QPoint hot_spot;
    QObject* sorgente = nullptr;
};

// Members are destroyed in reverse order, so box is deleted first. If proprietario went first, Qt
// would delete the child box and the unique_ptr would then delete it a second time.
struct Banco
{
    Stato stato;
    QWidget proprietario;
    std::unique_ptr<FrmBox> box;
    // One entry per drag the box asked to run, in order; an empty vector means no drag was
    // started.
    std::vector<Trascinamento_Visto> trascinamenti;

    Banco()
    {
        // Filled before the box is built, since the rods take their colours from this table; a
        // later change needs Colora_Bastelli to show.
        stato.Colori_Bastelli = Crea_Colori_Bastelli();
        box = std::make_unique<FrmBox>(stato, &proprietario);
        // The lambda keeps `this`, so a Banco must stay where it was built and never be copied or
        // moved.
        box->Esegui_Trascinamento = [this](QDrag* d) {
            trascinamenti.push_back({Decodifica_Trascinamento(d->mimeData()), d->pixmap().toImage(), d->hotSpot(),
                                     d->source()});
            // Reporting a copy lets the box go on as if the drop had been taken.
            return Qt::CopyAction;
        };
    }

    void mostra()
    {
        // The owner is shown too, and the box sits at a known place so that rod->mapToGlobal gives
        // stable pointer positions.
        proprietario.setGeometry(0, 0, 800, 600);
        proprietario.show();
        box->move(400, 100);
        box->show();
        // Waits until the box is exposed, so mouse events and QCursor positions reach a mapped
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    }
};

// Lets the colour tables below be written as hex literals in the byte order Colore_BGR reads.
QColor colore(quint32 bbggrr)
{
    return Colore_BGR(bbggrr);
}

} // namespace

// QtTest runs each private slot as a test, feeding every row from the matching _data slot.
class TestRodBox : public QObject
{
    Q_OBJECT

private slots:
    void decidi_presa_data();
    void decidi_presa();
    void window_is_a_fixed_hidden_tool_window();
    void rods_geometry_and_colours_data();
    void rods_geometry_and_colours();
    void rod_1_is_the_same_square_in_both_forms();
    void background_gradient_and_grid_data();
    void background_gradient_and_grid();
    void numbers_data();
    void numbers();
    void press_starts_the_drag_data();
    void press_starts_the_drag();
    void drop_on_the_box_creates_nothing();
    void close_box_is_refused_and_reported();
    void other_closes_are_allowed();
    void dragging_background_or_number_moves_window_data();
    void dragging_background_or_number_moves_window();
};

// Columns: activity type, editor mode, button, pressed rod index, press point in rod coordinates;
// then expected drag flag, dragged label index, size, grip point and whether the pointer is moved.
void TestRodBox::decidi_presa_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("pulsante");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("trascina");
    QTest::addColumn<int>("trascinato");
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<QPoint>("presa");
    QTest::addColumn<bool>("sposta");

    const int S = PULSANTE_SINISTRO, D = PULSANTE_DESTRO, C = PULSANTE_CENTRALE;
    // Left on rod 3 (index 2) at (30.7, 10.9): that same rod is dragged at 75x25, and the grip is
    // the press point rounded down, (30, 10).
    QTest::newRow("free, left: rod, press rounded down") << 0 << false << S << 2 << QPointF(30.7, 10.9) << true << 2
                                                         << QSize(75, 25) << QPoint(30, 10) << false;
    // Right on rod 4 at (80.2, 7.6): index 3+10=13, the standing twin, 25x100. The grip's x is
    // moved to 12, the middle of the first square, while y rounds down to 7; sposta asks for the
    // pointer to follow.
    QTest::newRow("free, right: twin on first square") << 0 << false << D << 3 << QPointF(80.2, 7.6) << true << 13
                                                       << QSize(25, 100) << QPoint(12, 7) << true;
    QTest::newRow("free, right on rod 1") << 0 << false << D << 0 << QPointF(3, 20) << true << 10 << QSize(25, 25)
                                          << QPoint(12, 20) << true;
    QTest::newRow("free, left on far end of rod 10") << 0 << false << S << 9 << QPointF(249.5, 24.99) << true << 9
                                                     << QSize(250, 25) << QPoint(249, 24) << false;
    // Type 3 without the editor refuses both buttons; with the editor on, both drag as in free
    // mode.
    QTest::newRow("tasks, left, no editor") << 3 << false << S << 4 << QPointF(5, 5) << false << -1 << QSize()
                                            << QPoint() << false;
    QTest::newRow("tasks, right, no editor") << 3 << false << D << 4 << QPointF(5, 5) << false << -1 << QSize()
                                             << QPoint() << false;
    QTest::newRow("tasks, left, editor") << 3 << true << S << 4 << QPointF(5, 5) << true << 4 << QSize(125, 25)
                                         << QPoint(5, 5) << false;
    QTest::newRow("tasks, right, editor") << 3 << true << D << 4 << QPointF(100, 5) << true << 14 << QSize(25, 125)
                                          << QPoint(12, 5) << true;
    // Right is allowed in type 5 but refused in type 6, and the middle button is refused in any
    // row.
    QTest::newRow("Quadrati 1, right") << 5 << false << D << 6 << QPointF(40, 13) << true << 16 << QSize(25, 175)
                                       << QPoint(12, 13) << true;
    QTest::newRow("Quadrati 2, left") << 6 << false << S << 6 << QPointF(40, 13) << true << 6 << QSize(175, 25)
                                      << QPoint(40, 13) << false;
    QTest::newRow("Quadrati 2, right") << 6 << false << D << 6 << QPointF(40, 13) << false << -1 << QSize()
                                       << QPoint() << false;
    QTest::newRow("middle button") << 0 << false << C << 1 << QPointF(5, 5) << false << -1 << QSize() << QPoint()
                                   << false;
}

void TestRodBox::decidi_presa()
{
    QFETCH(int, tipo);
    QFETCH(bool, edit);
    QFETCH(int, pulsante);
    QFETCH(int, indice);
    QFETCH(QPointF, pos);
    // Decidi_Presa takes the rod index before the button, the other way round from the table's
    // columns.
    const Presa_Box presa = Decidi_Presa(tipo, edit, indice, pulsante, pos);
    QTEST(presa.trascina, "trascina");
    // Refused rows leave the other expected columns default-built, so they are not compared.
    if (!presa.trascina)
        return;
    QTEST(presa.indice, "trascinato");
    QTEST(presa.dimensione, "dimensione");
    QTEST(presa.Punto_Presa, "presa");
    QTEST(presa.sposta_puntatore, "sposta");
}

void TestRodBox::window_is_a_fixed_hidden_tool_window()
{
    Banco banco;
    FrmBox& box = *banco.box;
    QVERIFY(!box.isVisible());
    QCOMPARE(box.windowTitle(), QStringLiteral("Box"));
    QCOMPARE(box.windowType(), Qt::Tool);
    QCOMPARE(box.parentWidget(), &banco.proprietario);
    // Equal minimum and maximum size keep the 282x246 window from being resized.
    QCOMPARE(box.size(), QSize(282, 246));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Inside the closed box only the rods, their numbers and the print panel's toggle show; the
    // count boxes are there, beyond the right edge.
    int visibili = 0;
    for (QWidget* figlio : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (figlio->isVisibleTo(&box) && box.rect().intersects(figlio->geometry()))
            ++visibili;
    // 10 lying rods, 10 numbers and the print toggle make 21. The standing twins are hidden, so
    // they are not counted.
    QCOMPARE(visibili, 10 + 10 + 1);
}

void TestRodBox::rods_geometry_and_colours_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QColor>("atteso");
    const quint32 colori[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00FFFF,
                              0x008000, 0x000000, 0x0087C1, 0xCC5400, 0x42C7FF};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("rod %d", i + 1) << i << colore(colori[i]);
}

void TestRodBox::rods_geometry_and_colours()
{
    QFETCH(int, i);
    QFETCH(QColor, atteso);
    Banco banco;
    FrmBox& box = *banco.box;
    // Rods are 25 high but step 24, so neighbours share one pixel row. Rod 3 (i=2) is (29, 50, 75,
    // 25); its twin keeps the top-left corner and swaps width and height.
    const QRect rod(29, 2 + 24 * i, 25 * (i + 1), 25);
    QCOMPARE(box.Label1(i)->geometry(), rod);
    QCOMPARE(box.Label1(i)->Tag(), QStringLiteral("BASTELLO"));
    QCOMPARE(box.Label1(10 + i)->geometry(), QRect(29, 2 + 24 * i, 25, 25 * (i + 1)));
    QCOMPARE(box.Label1(10 + i)->BackColor(), atteso);
    QVERIFY(!box.Label1(10 + i)->isVisibleTo(&box));

    const QImage schermo = box.grab().toImage();
    // Row 12 is the middle of the rod. Three pixels in from each end shows the colour, while the
    // end columns themselves are the black edge.
    const int y = rod.top() + 12;
    QCOMPARE(schermo.pixelColor(rod.right() - 3, y), atteso);
    QCOMPARE(schermo.pixelColor(rod.left() + 3, y), atteso);
    QCOMPARE(schermo.pixelColor(rod.left(), y), QColor(Qt::black));
    QCOMPARE(schermo.pixelColor(rod.right(), y), QColor(Qt::black));
    // Just past the rod's end lies the background again.
    QVERIFY(schermo.pixelColor(rod.right() + 2, y) != atteso || i == 0);
    QVERIFY(schermo.pixelColor(rod.right() + 2, y).red() >= 192);
}

void TestRodBox::rod_1_is_the_same_square_in_both_forms()
{
    // Entry i becomes (10*i, 20, 30), so a colour read back names its entry.
    Banco banco;
    // A table whose entries all differ shows which entry each form took.
    for (int i = 0; i < LUNGHEZZA_MAX; ++i)
        banco.stato.Colori_Bastelli[i] = QColor(10 * i, 20, 30);
    banco.box->Colora_Bastelli();
    const Bastello* orizzontale = banco.box->Label1(0);
    const Bastello* verticale = banco.box->Label1(10);
    QCOMPARE(orizzontale->geometry(), QRect(29, 2, 25, 25));
    QCOMPARE(verticale->geometry(), orizzontale->geometry());
    QCOMPARE(orizzontale->BackColor(), QColor(0, 20, 30));
    QCOMPARE(verticale->BackColor(), QColor(0, 20, 30));
    // Label1(19) is rod 10's standing twin and takes entry 9, (90, 20, 30): twin k+10 shares rod
    // k's colour.
    QCOMPARE(banco.box->Label1(19)->BackColor(), QColor(90, 20, 30));
}

void TestRodBox::background_gradient_and_grid_data()
{
    QTest::addColumn<QPoint>("punto");
    QTest::addColumn<QColor>("atteso");
    // Grid columns fall every 25 pixels from x=29 (29, 54, … 279). Rows lie on the rods' tops,
    // 2+24k (2, 122, 218), and under the last rod at 218+25=243.
    const QColor griglia = colore(0xC0C0C0);
    // The gradient runs from 0xFFFFFE on the top row to 0xDDDDDC on the bottom row.
    QTest::newRow("top row") << QPoint(0, 0) << colore(0xFFFFFE);
    QTest::newRow("bottom row") << QPoint(281, 245) << colore(0xDDDDDC);
    QTest::newRow("column on the rods' left edge") << QPoint(29, 0) << griglia;
    QTest::newRow("column below the rods") << QPoint(54, 245) << griglia;
    QTest::newRow("last column within the width") << QPoint(279, 120) << griglia;
    QTest::newRow("row on the first rod's top") << QPoint(3, 2) << griglia;
    QTest::newRow("row on rod 6's top, beside it") << QPoint(200, 122) << griglia;
    QTest::newRow("row on the last rod's top") << QPoint(281, 218) << griglia;
    QTest::newRow("row under the last rod") << QPoint(3, 243) << griglia;
    // No colour given: a plain gradient pixel, like the left edge of its row.
    QTest::newRow("no column left of the rods") << QPoint(4, 120) << QColor();
    QTest::newRow("no column past the last one") << QPoint(281, 120) << QColor();
    QTest::newRow("no row above the first rod") << QPoint(200, 1) << QColor();
    QTest::newRow("no row below the last one") << QPoint(100, 244) << QColor();
}

void TestRodBox::background_gradient_and_grid()
{
    QFETCH(QPoint, punto);
    QFETCH(QColor, atteso);
    Banco banco;
    const QImage schermo = banco.box->grab().toImage();
    // An invalid colour in the row marks a point with no grid line. Because the gradient changes
    // only down the window, x=0 of the same row gives its plain colour.
    if (atteso.isValid()) {
        QCOMPARE(schermo.pixelColor(punto), atteso);
    } else {
        QVERIFY(schermo.pixelColor(punto) != colore(0xC0C0C0));
        QCOMPARE(schermo.pixelColor(punto), schermo.pixelColor(0, punto.y()));
    }
}

void TestRodBox::numbers_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QRect>("posto");
    // Tops of numbers 2 to 9. Number 1 sits one pixel further left, and number 10 is twice as wide
    // (18) for its two digits.
    const int cime[] = {6, 30, 53, 76, 101, 125, 149, 173, 197, 220};
    QTest::newRow("1") << 0 << QRect(14, 6, 9, 19);
    for (int i = 1; i < 9; ++i)
        QTest::addRow("%d", i + 1) << i << QRect(15, cime[i], 9, 19);
    QTest::newRow("10") << 9 << QRect(7, 220, 18, 19);
}

void TestRodBox::numbers()
{
    QFETCH(int, i);
    QFETCH(QRect, posto);
    Banco banco;
    const QLabel* numero = banco.box->Label2(i);
    QCOMPARE(numero->text(), QString::number(i + 1));
    // The label's Tag property carries the same digits as its text.
    QCOMPARE(numero->property("Tag").toString(), numero->text());
    QCOMPARE(numero->geometry(), posto);
    QVERIFY(numero->alignment().testFlag(Qt::AlignRight));
    QCOMPARE(numero->font().family(), QStringLiteral("Arial"));
    QVERIFY(numero->font().bold());
    QCOMPARE(numero->font().pixelSize(), 16);

    const QImage schermo = banco.box->grab().toImage();
    // Transparent: above the digits the background shows; and the digits are drawn in black.
    QCOMPARE(schermo.pixelColor(posto.topLeft()), schermo.pixelColor(2, posto.top()));
    int scuri = 0;
    for (int y = posto.top(); y <= posto.bottom(); ++y)
        for (int x = posto.left(); x <= posto.right(); ++x)
            scuri += schermo.pixelColor(x, y).lightness() < 64 ? 1 : 0;
    // More than 10 dark pixels (lightness under 64) inside the label show the digits were drawn.
    QVERIFY(scuri > 10);
}

// The colore column is an index into Colori_Bastelli; the other columns follow decidi_presa_data,
// with whole-pixel press points.
void TestRodBox::press_starts_the_drag_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("trascina");
    QTest::addColumn<int>("colore");
    QTest::addColumn<QSize>("dimensione");
    QTest::addColumn<QPoint>("presa");

    QTest::newRow("left on rod 3") << 0 << false << Qt::LeftButton << 2 << QPoint(60, 10) << true << 2
                                   << QSize(75, 25) << QPoint(60, 10);
    QTest::newRow("right on rod 4: vertical twin") << 0 << false << Qt::RightButton << 3 << QPoint(80, 7) << true << 3
                                                   << QSize(25, 100) << QPoint(12, 7);
    QTest::newRow("left on rod 1") << 5 << false << Qt::LeftButton << 0 << QPoint(20, 4) << true << 0
                                   << QSize(25, 25) << QPoint(20, 4);
    QTest::newRow("right on rod 10 in the editor") << 3 << true << Qt::RightButton << 9 << QPoint(200, 20) << true
                                                   << 9 << QSize(25, 250) << QPoint(12, 20);
    QTest::newRow("right during tasks: refused") << 3 << false << Qt::RightButton << 3 << QPoint(80, 7) << false
                                                 << 0 << QSize() << QPoint();
    QTest::newRow("right in Quadrati 2: refused") << 6 << false << Qt::RightButton << 3 << QPoint(80, 7) << false
                                                  << 0 << QSize() << QPoint();
}

void TestRodBox::press_starts_the_drag()
{
    QFETCH(int, tipo);
    QFETCH(bool, edit);
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(int, indice);
    QFETCH(QPoint, pos);
    QFETCH(bool, trascina);

    Banco banco;
    banco.mostra();
    // Set after mostra and before the press, so the box sees this activity and editor mode when
    // the rod is pressed.
    banco.stato.Tipo_Attivita = tipo;
    banco.stato.Figura_Corrente.Modo_Edit = edit;
    Bastello* rod = banco.box->Label1(indice);
    const QPoint puntatore = rod->mapToGlobal(pos);
    // The pointer starts on the press point, giving a known start for the pointer-slide check.
    QCursor::setPos(puntatore);

    QTest::mousePress(rod, pulsante, {}, pos);
    QTest::mouseRelease(rod, pulsante, {}, pos);

    if (!trascina) {
        QVERIFY(banco.trascinamenti.empty());
        // A refused press starts no drag and leaves the pointer where it was.
        QCOMPARE(QCursor::pos(), puntatore);
        return;
    }
    QFETCH(int, colore);
    QFETCH(QSize, dimensione);
    QFETCH(QPoint, presa);
    QCOMPARE(banco.trascinamenti.size(), size_t(1));
    const Trascinamento_Visto& visto = banco.trascinamenti.front();
    QVERIFY(visto.bastello.has_value());
    QCOMPARE(visto.bastello->colore, banco.stato.Colori_Bastelli[colore]);
    QCOMPARE(visto.bastello->dimensione, dimensione);
    QCOMPARE(visto.bastello->Punto_Presa, presa);
    // The box also keeps the grip point for later use.
    QCOMPARE(banco.box->Punto_Presa(), presa);
    const bool verticale = pulsante == Qt::RightButton;
    // A right press makes the standing twin, 10 labels on, the drag's source.
    QCOMPARE(visto.sorgente, banco.box->Label1(indice + (verticale ? 10 : 0)));

    // The pointer carries the rod's outline, hanging from the point where it holds the rod.
    QCOMPARE(visto.immagine.size(), dimensione);
    QCOMPARE(visto.hot_spot, presa);
    const QImage& contorno = visto.immagine;
    // The two opposite corners and the left side's middle are opaque dark edge pixels; the
    // transparent centre shows the pixmap is only an outline.
    for (const QPoint bordo : {QPoint(0, 0), QPoint(dimensione.width() - 1, dimensione.height() - 1),
                               QPoint(1, dimensione.height() / 2)}) {
        QCOMPARE(contorno.pixelColor(bordo).alpha(), 255);
        QVERIFY(contorno.pixelColor(bordo).lightness() < 100);
    }
    QCOMPARE(contorno.pixelColor(dimensione.width() / 2, dimensione.height() / 2).alpha(), 0);

    // The right button first slides the pointer sideways onto the rod's first square.
    const QPoint atteso = verticale ? QPoint(rod->mapToGlobal(QPoint(12, 0)).x(), puntatore.y()) : puntatore;
    QCOMPARE(QCursor::pos(), atteso);
}

void TestRodBox::drop_on_the_box_creates_nothing()
{
    // Rods and numbers take no drops, so a drop over them reaches the window like this one.
    const QPoint punto(270, 5);
    Banco banco;
    banco.mostra();
    FrmBox& box = *banco.box;
    const int figli = box.findChildren<QObject*>().size();
    const QImage prima = box.grab().toImage();

    // Codifica_Trascinamento hands back a QMimeData that the unique_ptr then owns; both events
    // point at it while it lives.
    std::unique_ptr<QMimeData> dati(Codifica_Trascinamento({colore(0x00FF00), QSize(75, 25), QPoint(30, 10)}));
    QDragEnterEvent entra(punto, Qt::CopyAction, dati.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&box, &entra);
    QVERIFY(entra.isAccepted());
    QDropEvent lascia(QPointF(punto), Qt::CopyAction, dati.get(), {}, {});
    QCoreApplication::sendEvent(&box, &lascia);
    QVERIFY(lascia.isAccepted());
    QCOMPARE(lascia.dropAction(), Qt::CopyAction);

    // Same child count, same picture and no recorded drag: the drop was accepted as a copy yet
    // made no rod.
    QCOMPARE(box.findChildren<QObject*>().size(), figli);
    QCOMPARE(box.grab().toImage(), prima);
    QVERIFY(banco.trascinamenti.empty());
}

void TestRodBox::close_box_is_refused_and_reported()
{
    Banco banco;
    banco.mostra();
    FrmBox& box = *banco.box;
    // Counts Chiusura_Richiesta, which the box emits when it refuses a user close.
    QSignalSpy richieste(&box, &FrmBox::Chiusura_Richiesta);
    const QRect posto = box.geometry();
    const QImage prima = box.grab().toImage();

    // The window system's close box arrives as a spontaneous close event; sendEvent would
    // clear that mark, so hand it to the window's event handler directly.
    QCloseEvent chiusura;
    QSpontaneKeyEvent::setSpontaneous(&chiusura);
    static_cast<QObject&>(box).event(&chiusura);

    // The box ignores the event, reports it once and keeps its place on screen.
    QVERIFY(!chiusura.isAccepted());
    QCOMPARE(richieste.size(), 1);
    QVERIFY(box.isVisible());
    QCOMPARE(box.geometry(), posto);
    // What the main window does next: hide it, and show it again later as it was.
    box.hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.geometry(), posto);
    QCOMPARE(box.grab().toImage(), prima);
}

void TestRodBox::other_closes_are_allowed()
{
    Banco banco;
    banco.mostra();
    QSignalSpy richieste(banco.box.get(), &FrmBox::Chiusura_Richiesta);
    // A close from the program is not spontaneous: it succeeds, hides the box and emits nothing.
    QVERIFY(banco.box->close());
    QVERIFY(!banco.box->isVisible());
    QCOMPARE(richieste.size(), 0);
}

void TestRodBox::dragging_background_or_number_moves_window_data()
{
    QTest::addColumn<QPoint>("presa");
    QTest::newRow("background") << QPoint(150, 8);
    QTest::newRow("number 5") << QPoint(19, 110);
}

void TestRodBox::dragging_background_or_number_moves_window()
{
    // The press point in window coordinates, on bare background or on number 5's label.
    QFETCH(QPoint, presa);
    Banco banco;
    banco.mostra();
    FrmBox& box = *banco.box;
    QWindow* finestra = box.windowHandle();
    const QPoint inizio = box.pos();

    // Offscreen has no window manager to move us, as under Xvfb: the box follows the pointer
    // itself, so the pointer keeps its place in the window.
    QTest::mousePress(finestra, Qt::LeftButton, {}, presa);
    QTest::mouseMove(finestra, presa + QPoint(20, 30));
    // Moving by (20, 30) moves the box by the same amount.
    QCOMPARE(box.pos(), inizio + QPoint(20, 30));
    // Window coordinates now start from the moved box. The pointer's global place is
    // inizio+presa+(20,30)+(-25,-20), so the box lands at inizio+(-5, 10).
    QTest::mouseMove(finestra, presa + QPoint(-25, -20));
    QCOMPARE(box.pos(), inizio + QPoint(-5, 10));
    QTest::mouseRelease(finestra, Qt::LeftButton, {}, presa);

    // Once the button is up the window stays put.
    QTest::mouseMove(finestra, presa + QPoint(7, 7));
    // With the button up, a move changes nothing, and no rod drag was started along the way.
    QCOMPARE(box.pos(), inizio + QPoint(-5, 10));
    QVERIFY(banco.trascinamenti.empty());
}

BASTELLI_TEST(TestRodBox)
#include "test_rod_box.moc"
