// A finger, a pen, and a mouse at the interactive whiteboard: one button, so a held press stands in
// for the right one. The events go in as the window system delivers them.
#include "activities/answer_box.h"
#include "activities/task_activity.h"
#include "controls/picture_button.h"
#include "core/hold_ring.h"
#include "core/rod_catalogue.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"
#include "support/box_drag.h"
#include "support/editor_fixture.h"
#include "support/pointer_events.h"
#include "support/task_window_fixture.h"
#include "support/test_registry.h"
#include "tasks/task_list.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace {
// A rod of `lunghezza` carried from the box with the mouse; its top-left corner at `angolo`. The
// pointer moves away before it lets go, as at the whiteboard a drag must.
Bastello* Posa(Form1& f, int lunghezza, QPoint angolo)
{
    // The drop point given to the drag helper is the corner plus the (5, 5) at which the box rod
    // is pressed below.
    TrascinamentoDalBox box(f);
    box.cadute.push_back(angolo + QPoint(5, 5));
    // Box rods are indexed from 0, so a rod of length n is Label1(n - 1); length 3 gives a rod 75
    // by 25.
    Bastello* dal_box = f.box()->Label1(lunghezza - 1);
    Puntatore mouse;
    mouse.premi(dal_box, {5, 5});
    mouse.muovi(dal_box, {25, 5});
    mouse.rilascia(dal_box, {25, 5});
    lascia_finire();
    const auto rods = Bastelli_Visibili(f);
    // The last visible rod is taken as the one just placed; null if the drop placed none.
    return rods.empty() ? nullptr : rods.back();
}

int Anelli_Visibili(const QWidget& finestra)
{
    int visibili = 0;
    // Every hold ring among the window's children is counted only while it is visible; a hold that
    // fills shows one.
    for (const AnelloTenuta* anello : finestra.findChildren<AnelloTenuta*>())
        visibili += anello->isVisible() ? 1 : 0;
    return visibili;
}

// Chooses in Gesto whether events go as a touch sequence or through a Puntatore.
enum class Mano
{
    Dito,       // a finger on the touch screen
    Penna,      // a pen whose events come as the mouse's
    Mouse,      // the mouse
};

// One press, held still or not, by that hand at a point of `w`, in `w`'s pixels.
struct Gesto
{
    // The touch sequence is made with autoCommit off, so each step below commits on its own; the
    // pen swaps in a Puntatore built from Penna(), while the mouse keeps the default one.
    Gesto(Mano m, QWidget* finestra) : mano(m), dito(QTest::touchEvent(finestra, Schermo_Tattile(), false))
    {
        if (mano == Mano::Penna)
            puntatore = Puntatore(Penna());
    }
    void premi(QWidget* w, QPoint p)
    {
        if (mano == Mano::Dito)
            dito.press(0, p, w).commit();
        else
            puntatore.premi(w, p);
    }
    void muovi(QWidget* w, QPoint p)
    {
        if (mano == Mano::Dito)
            dito.move(0, p, w).commit();
        else
            puntatore.muovi(w, p);
    }
    void rilascia(QWidget* w, QPoint p)
    {
        if (mano == Mano::Dito)
            dito.release(0, p, w).commit();
        else
            puntatore.rilascia(w, p);
    }

    Mano mano;
    QTest::QTouchEventWidgetSequence dito;
    Puntatore puntatore;
};

// A hold by that hand on the sheet at `punto`, until the ring is full, then the lift.
void Tieni_Sul_Foglio(ProgrammaConCompiti& c, Mano mano, QPoint punto)
{
    // The ring's time is made to run out with scade() between press and lift, instead of waiting
    // for it.
    Gesto g(mano, &c.f());
    g.premi(c.f().foglio(), punto);
    c.p.tempo->scade();
    g.rilascia(c.f().foglio(), punto);
    lascia_finire();
}
} // namespace

// Lets Mano be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Mano)

class TestTouch : public QObject
{
    Q_OBJECT
private slots:
    void a_tap_on_a_tab_chooses_it();
    void a_finger_moves_a_sheet_rod();
    void a_hold_turns_a_sheet_rod_data();
    void a_hold_turns_a_sheet_rod();
    void a_hold_that_moves_away_is_a_drag();
    void a_finger_carries_a_box_rod_to_the_sheet_data();
    void a_finger_carries_a_box_rod_to_the_sheet();
    void a_second_finger_moves_nothing_while_a_rod_is_held();
    void a_cancelled_touch_puts_the_rod_back();
    void a_hold_on_the_tasks_sheet_opens_the_list_there();
    void a_hold_in_the_editor_opens_its_menus();
    void a_hold_on_a_list_entry_renames_it();
    void a_double_tap_on_a_list_entry_loads_it_data();
    void a_double_tap_on_a_list_entry_loads_it();
    void at_the_whiteboard_rods_and_bin_are_easier_to_hit_data();
    void at_the_whiteboard_rods_and_bin_are_easier_to_hit();
};

void TestTouch::a_tap_on_a_tab_chooses_it()
{
    ProgramFixture p;
    Form1& f = p.form();
    PictureButton* quadrati = f.Opzione(QUADRATI_1);
    // Each temporary sequence commits when it is destroyed at the end of its statement, so press
    // and release go in as two events.
    QTest::touchEvent(&f, Schermo_Tattile()).press(0, quadrati->geometry().center());
    QTest::touchEvent(&f, Schermo_Tattile()).release(0, quadrati->geometry().center());
    lascia_finire();
    QCOMPARE(p.stato().Attivita_Corrente, QUADRATI_1);
}

void TestTouch::a_finger_moves_a_sheet_rod()
{
    ProgramFixture p;
    Form1& f = p.form();
    // A rod of length 3 is laid on the sheet, then pressed 10 px inside its corner.
    Bastello* rod = Posa(f, 3, {300, 200});
    QVERIFY(rod);
    const QPoint prima = rod->pos();
    Foglio* foglio = f.foglio();
    const QPoint presa = prima + QPoint(10, 10);
    Gesto g(Mano::Dito, &f);
    g.premi(foglio, presa);
    // Five steps of 20 px carry it 100 px to the right; its size stays 75 by 25.
    for (int passo = 1; passo <= 5; ++passo)
        g.muovi(foglio, presa + QPoint(20 * passo, 0));
    g.rilascia(foglio, presa + QPoint(100, 0));
    QCOMPARE(rod->pos(), prima + QPoint(100, 0));
    QCOMPARE(rod->size(), QSize(75, 25));
}

void TestTouch::a_hold_turns_a_sheet_rod_data()
{
    QTest::addColumn<Mano>("mano");
    QTest::addColumn<bool>("lavagna");
    QTest::addColumn<bool>("gira");
    QTest::newRow("finger") << Mano::Dito << false << true;
    QTest::newRow("pen") << Mano::Penna << false << true;
    QTest::newRow("mouse at the whiteboard") << Mano::Mouse << true << true;
    // Only the mouse at a PC does not turn the rod on a hold.
    QTest::newRow("mouse at a PC") << Mano::Mouse << false << false;
}

void TestTouch::a_hold_turns_a_sheet_rod()
{
    QFETCH(Mano, mano);
    QFETCH(bool, lavagna);
    QFETCH(bool, gira);
    ProgramFixture p(1024, lavagna);
    Form1& f = p.form();
    Bastello* rod = Posa(f, 4, {300, 200});
    QVERIFY(rod);
    const QPoint prima = rod->pos();
    Gesto g(mano, &f);
    g.premi(rod, {30, 12});
    g.muovi(rod, {33, 15}); // a hand is never quite still
    // The hold's time runs out while the press is still down: the ring shows, but the rod keeps
    // its size until the lift.
    p.tempo->scade();
    QCOMPARE(Anelli_Visibili(f), gira ? 1 : 0);
    QCOMPARE(rod->size(), QSize(100, 25)); // the right button acts at the release
    g.rilascia(rod, {33, 15});
    lascia_finire();
    // A turn keeps the rod's corner in place and swaps its sides: 100 by 25 becomes 25 by 100.
    QCOMPARE(rod->size(), gira ? QSize(25, 100) : QSize(100, 25));
    QCOMPARE(rod->pos(), prima);
    QCOMPARE(Anelli_Visibili(f), 0);
}

void TestTouch::a_hold_that_moves_away_is_a_drag()
{
    ProgramFixture p;
    Form1& f = p.form();
    Bastello* rod = Posa(f, 4, {300, 200});
    QVERIFY(rod);
    const QPoint prima = rod->pos();
    const QPoint presa = prima + QPoint(30, 12);
    Gesto g(Mano::Dito, &f);
    g.premi(f.foglio(), presa);
    // The hold time runs out first, yet moving 50 px afterwards makes a drag: the rod moves and
    // does not turn.
    p.tempo->scade();
    g.muovi(f.foglio(), presa + QPoint(50, 0));
    g.rilascia(f.foglio(), presa + QPoint(50, 0));
    QCOMPARE(rod->size(), QSize(100, 25));
    QCOMPARE(rod->pos(), prima + QPoint(50, 0));
}

void TestTouch::a_finger_carries_a_box_rod_to_the_sheet_data()
{
    QTest::addColumn<bool>("tenuta");
    QTest::addColumn<QSize>("dimensione");
    QTest::newRow("a plain drag: as it lies") << false << QSize(75, 25);
    QTest::newRow("held first: vertical") << true << QSize(25, 75);
}

void TestTouch::a_finger_carries_a_box_rod_to_the_sheet()
{
    QFETCH(bool, tenuta);
    QFETCH(QSize, dimensione);
    ProgramFixture p;
    Form1& f = p.form();
    FrmBox* box = f.box();
    QVERIFY(box->isVisible());
    Bastello* tre = box->Label1(2);
    // The drop point is (200, 300) on the sheet, in global coordinates, and lies outside the box's
    // window, so the finger must leave the box.
    const QPoint caduta = f.foglio()->mapToGlobal(QPoint(200, 300));
    QVERIFY(!box->frameGeometry().contains(caduta));

    Gesto g(Mano::Dito, box);
    g.premi(tre, {40, 10});
    if (tenuta)
        p.tempo->scade();
    // A first 20 px step starts the drag before the finger goes to the drop point.
    g.muovi(tre, {60, 10});
    g.muovi(tre, tre->mapFromGlobal(caduta));
    g.rilascia(tre, tre->mapFromGlobal(caduta));
    lascia_finire();
    const auto rods = Bastelli_Visibili(f);
    QCOMPARE(rods.size(), size_t(1));
    QCOMPARE(rods.front()->size(), dimensione);
    QCOMPARE(rods.front()->BackColor(), tre->BackColor());
    // The rod lands within 25 px of the drop point, one square each way.
    QVERIFY(rods.front()->geometry().adjusted(-25, -25, 25, 25).contains(f.foglio()->mapFromGlobal(caduta)));
}

void TestTouch::a_second_finger_moves_nothing_while_a_rod_is_held()
{
    ProgramFixture p;
    Form1& f = p.form();
    Bastello* primo = Posa(f, 2, {200, 200});
    Bastello* secondo = Posa(f, 5, {200, 400});
    const QPoint dove_primo = primo->pos();
    const QPoint dove_secondo = secondo->pos();
    // A raw sequence is used here because two touch points, 0 and 1, have to be down at once.
    auto dita = QTest::touchEvent(&f, Schermo_Tattile(), false);
    const QPoint su_primo = primo->geometry().topLeft() + QPoint(10, 10);
    const QPoint su_secondo = secondo->geometry().topLeft() + QPoint(10, 10);
    dita.press(0, su_primo, f.foglio()).commit();
    dita.move(0, su_primo + QPoint(30, 0), f.foglio()).commit();
    // The second finger comes down after the first has begun moving its rod, and its 100 px move
    // is ignored.
    dita.press(1, su_secondo, f.foglio()).commit();
    dita.move(1, su_secondo + QPoint(0, 100), f.foglio()).commit();
    dita.move(0, su_primo + QPoint(50, 0), f.foglio()).commit();
    dita.release(1, su_secondo + QPoint(0, 100), f.foglio()).commit();
    dita.release(0, su_primo + QPoint(50, 0), f.foglio()).commit();
    QCOMPARE(secondo->pos(), dove_secondo);
    QCOMPARE(primo->pos(), dove_primo + QPoint(50, 0));

    // Every finger up, one finger moves a rod again.
    Gesto dopo(Mano::Dito, &f);
    dopo.premi(f.foglio(), su_secondo);
    dopo.muovi(f.foglio(), su_secondo + QPoint(0, -50));
    dopo.rilascia(f.foglio(), su_secondo + QPoint(0, -50));
    QCOMPARE(secondo->pos(), dove_secondo + QPoint(0, -50));
}

void TestTouch::a_cancelled_touch_puts_the_rod_back()
{
    ProgramFixture p;
    Form1& f = p.form();
    Bastello* rod = Posa(f, 3, {300, 200});
    QVERIFY(rod);
    const QPoint prima = rod->pos();
    const QPoint presa = prima + QPoint(10, 10);
    Gesto g(Mano::Dito, &f);
    g.premi(f.foglio(), presa);
    g.muovi(f.foglio(), presa + QPoint(30, 30));
    g.muovi(f.foglio(), presa + QPoint(50, 30));
    QCOMPARE(rod->pos(), prima + QPoint(50, 30));
    // The touch is cancelled mid-drag: the rod goes back to where it was, and still only one rod
    // is on the sheet.
    Annulla_Tocco(&f);
    lascia_finire();
    QCOMPARE(rod->pos(), prima);
    QCOMPARE(Bastelli_Visibili(f).size(), size_t(1));

    // Nothing is left held: the next touch moves the rod as usual.
    Gesto dopo(Mano::Dito, &f);
    dopo.premi(f.foglio(), presa);
    dopo.muovi(f.foglio(), presa + QPoint(50, 0));
    dopo.rilascia(f.foglio(), presa + QPoint(50, 0));
    QCOMPARE(rod->pos(), prima + QPoint(50, 0));
}

void TestTouch::a_hold_on_the_tasks_sheet_opens_the_list_there()
{
    ProgrammaConCompiti c;
    c.Scrivi(0, Nome_Figura(1), Compito_Cornice());
    c.Apri_Compiti();
    lascia_finire();
    // No list exists before the hold.
    QVERIFY(!c.f().lista());
    const QPoint punto(400, 370);
    Tieni_Sul_Foglio(c, Mano::Dito, punto);
    FormList* lista = c.f().lista();
    QVERIFY(lista);
    QVERIFY(lista->isVisible());
    // The list opens within 30 px of the held point, in global coordinates.
    QVERIFY(lista->geometry().adjusted(-30, -30, 30, 30).contains(c.f().foglio()->mapToGlobal(punto)));
}

void TestTouch::a_hold_in_the_editor_opens_its_menus()
{
    ProvaEditor e;
    e.Apri_Editor();
    // The editor's menu entry puts a line on the sheet, whose handle is held below.
    e.Dal_Menu_Editor(e.editor().mn_tline());
    lascia_finire();
    Info* linea = e.Info1(0);
    QVERIFY(linea->isVisible());
    const QPoint sul_foglio(400, 500);

    Gesto g(Mano::Penna, &e.f());
    g.premi(e.f().foglio(), sul_foglio);
    e.c.p.tempo->scade();
    g.rilascia(e.f().foglio(), sul_foglio);
    // QTRY_VERIFY polls until the menu shows, since it may appear after the lift's events are
    // handled.
    QTRY_VERIFY(e.editor().mnedit()->isVisible());
    // The menu opens at the held point, mapped to global coordinates.
    QCOMPARE(e.editor().mnedit()->pos(), e.f().foglio()->mapToGlobal(sul_foglio));
    e.editor().mnedit()->close();

    // The line's handle, at its right end: the line's menu.
    const QPoint maniglia(linea->width() - 8, linea->height() / 2);
    g.premi(linea, maniglia);
    e.c.p.tempo->scade();
    g.rilascia(linea, maniglia);
    QTRY_VERIFY(e.editor().mnDel()->isVisible());
    e.editor().mnDel()->close();
}

// Two tasks in the folder give the list a second entry to hold.
void TestTouch::a_hold_on_a_list_entry_renames_it()
{
    ProvaEditor e;
    e.c.Scrivi(0, Nome_Figura(1), Compito_Cornice());
    e.c.Scrivi(0, Nome_Figura(2), Compito_Cornice());
    e.Apri_Editor();
    e.Dal_Menu_Editor(e.editor().mn_list());
    lascia_finire();
    FormList* lista = e.f().lista();
    QVERIFY(lista);
    QListWidget* elenco = lista->File1();
    const QPoint seconda = elenco->visualItemRect(elenco->item(1)).center();

    Gesto g(Mano::Dito, lista);
    // Events go to the list's viewport, in its coordinates, as the item rectangles are.
    g.premi(elenco->viewport(), seconda);
    e.c.p.tempo->scade();
    g.rilascia(elenco->viewport(), seconda);
    QVERIFY(lista->Rinomina_In_Corso());
    QCOMPARE(lista->Nome_Selezionato(), Nome_Figura(2));
}

void TestTouch::a_double_tap_on_a_list_entry_loads_it_data()
{
    QTest::addColumn<Mano>("mano");
    QTest::addColumn<bool>("lavagna");
    QTest::addColumn<bool>("risolto");
    QTest::addColumn<bool>("accordo");
    QTest::addColumn<bool>("carica");
    QTest::newRow("finger") << Mano::Dito << false << true << false << true;
    QTest::newRow("pen") << Mano::Penna << false << true << false << true;
    QTest::newRow("mouse at the whiteboard") << Mano::Mouse << true << true << false << true;
    QTest::newRow("mouse at the whiteboard, task unsolved") << Mano::Mouse << true << false << false << false;
    QTest::newRow("pen, task unsolved, the teacher's chord held") << Mano::Penna << false << false << true << true;
}

// The list opened by a hold on the bare sheet, then two quick taps on the entry of the task that
// is not on the sheet: it comes, as with a mouse's double click, when the lock or the teacher's
// chord lets it.
void TestTouch::a_double_tap_on_a_list_entry_loads_it()
{
    QFETCH(Mano, mano);
    QFETCH(bool, lavagna);
    QFETCH(bool, risolto);
    QFETCH(bool, accordo);
    QFETCH(bool, carica);
    ProgrammaConCompiti c(lavagna);
    c.Scrivi(0, Nome_Figura(1), Compito_Cornice());
    c.Scrivi(0, Nome_Figura(2), Compito_Cornice());
    c.Apri_Compiti();
    lascia_finire();
    if (risolto)
        QTest::keyClicks(c.f().Text1(), QStringLiteral("20"));
    const QString prima = c.p.stato().Figura_Corrente.Percorso;
    Tieni_Sul_Foglio(c, mano, {400, 370});
    FormList* lista = c.f().lista();
    QVERIFY(lista);
    QListWidget* elenco = lista->File1();
    // At the whiteboard a pen's tap finds entries one square high.
    if (lavagna)
        QVERIFY(elenco->visualItemRect(elenco->item(0)).height() >= LATO);
    // Index of the entry that is not on the sheet: 1 when the first task is shown, otherwise 0.
    const int altra = prima.endsWith(Nome_Figura(1)) ? 1 : 0;
    const QPoint voce = elenco->visualItemRect(elenco->item(altra)).center();
    c.p.cue();

    if (accordo)
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    Gesto tocchi(mano, lista);
    // Two press and release pairs with no pause between them make the double tap.
    for (int tocco = 0; tocco < 2; ++tocco) {
        tocchi.premi(elenco->viewport(), voce);
        tocchi.rilascia(elenco->viewport(), voce);
    }
    lascia_finire();
    // The list closes whether the task is loaded or refused.
    QVERIFY(!c.f().lista());
    QCOMPARE(c.p.stato().Figura_Corrente.Percorso, carica ? c.Cartella(0) + Nome_Figura(altra + 1) : prima);
    // A refused load plays "errato"; an allowed one plays none.
    QCOMPARE(c.p.cue().contains(QStringLiteral("errato")), !carica);
}

void TestTouch::at_the_whiteboard_rods_and_bin_are_easier_to_hit_data()
{
    QTest::addColumn<bool>("lavagna");
    QTest::newRow("at the whiteboard") << true;
    QTest::newRow("at a PC") << false;
}

void TestTouch::at_the_whiteboard_rods_and_bin_are_easier_to_hit()
{
    QFETCH(bool, lavagna);
    // The whiteboard flag changes how close a press must be to catch a rod and how close a drop
    // must be to the bin.
    ProgramFixture p(1024, lavagna);
    Form1& f = p.form();
    Foglio* foglio = f.foglio();
    Bastello* rod = Posa(f, 3, {300, 200});
    QVERIFY(rod);
    const QPoint prima = rod->pos();
    // 4 pixels below the rod's lower edge, on the bare sheet.
    const QPoint accanto = rod->geometry().bottomLeft() + QPoint(20, 5);
    QVERIFY(!rod->geometry().contains(accanto));
    Puntatore mouse;
    mouse.premi(foglio, accanto);
    mouse.muovi(foglio, accanto + QPoint(50, 0));
    mouse.rilascia(foglio, accanto + QPoint(50, 0));
    // At the whiteboard the press below the rod still grabs it and moves it 50 px; at a PC the rod
    // stays.
    QCOMPARE(rod->pos(), lavagna ? prima + QPoint(50, 0) : prima);

    // A rod let go a little above and left of the drawn bin.
    const Rettangolo cestino = foglio->Cestino();
    // The drop is 10 px above and left of the bin's corner: at the whiteboard the rod is thrown
    // away, at a PC it stays on the sheet.
    const QPoint sopra_il_cestino(cestino.left - 10, cestino.top - 10);
    const QPoint presa = rod->pos() + QPoint(10, 10);
    mouse.premi(foglio, presa);
    mouse.muovi(foglio, sopra_il_cestino);
    mouse.rilascia(foglio, sopra_il_cestino);
    lascia_finire();
    QCOMPARE(Bastelli_Visibili(f).size(), size_t(lavagna ? 0 : 1));
}

BASTELLI_TEST(TestTouch)
#include "test_touch.moc"
