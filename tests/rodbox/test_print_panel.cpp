/*
 * Tests the print panel inside FrmBox. Check1 widens the box and shows the count boxes, the gap
 * box and the print button, and it may move the box back onto the screen. Banco builds a state, an
 * owner widget and a box, and swaps the drag and print hooks. Drags return at once, and printing
 * records the counts and gap, then runs Stampa_Bastelli_Richiesti against a fake printer and fake
 * dialogs. Most tests open the panel with clicca_check1 and then type and tab through the panel,
 * where the focus moves from count box 0 through box 9, the gap box and Check2.
 */
#include "controls/picture_button.h"
#include "controls/spin_box.h"
#include "core/rod_catalogue.h"
#include "core/state.h"
#include "core/window_style.h"
#include "rodbox/print_panel.h"
#include "rodbox/print_panel_layout.h"
#include "rodbox/rod_box.h"
#include "rodbox/rod_print_run.h"
#include "sheet/rod.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

namespace {

struct Banco
{
    Stato stato;
    QWidget proprietario;
    std::unique_ptr<FrmBox> box;
    FakeStampante stampante;
    FakeDialoghi dialoghi;
    // Empty until the print hook runs, so a test can tell whether printing was reached at all.
    std::optional<ConteggiBastelli> conteggi_stampati;
    // Stays -1 until the print hook records a gap.
    int intervallo_stampato = -1;

    Banco()
    {
        // Filled in before FrmBox is constructed from the same state.
        stato.Colori_Bastelli = Crea_Colori_Bastelli();
        box = std::make_unique<FrmBox>(stato, &proprietario);
        // Returns a copy action at once instead of running a drag.
        box->Esegui_Trascinamento = [](QDrag*) { return Qt::CopyAction; };
        // Records the counts and gap the panel passes on, then runs the real print run against the
        // fakes, so both the panel's hand-over and the run's messages can be checked.
        stampa().Esegui_Stampa = [this](const ConteggiBastelli& conteggi, int intervallo) {
            conteggi_stampati = conteggi;
            intervallo_stampato = intervallo;
            return Stampa_Bastelli_Richiesti(conteggi, intervallo, stampante, dialoghi);
        };
        proprietario.setGeometry(0, 0, 400, 300);
        proprietario.show();
        box->move(100, 100);
        box->show();
    }

    PannelloStampa& stampa() { return box->stampa(); }

    // The click on the panel's toggle. A window manager makes the clicked window the active one;
    // the offscreen platform does not, so that part is done here.
    void clicca_check1()
    {
        QApplication::setActiveWindow(box.get());
        clicca(stampa().Check1());
    }

    static void clicca(QWidget* pulsante)
    {
        // The click goes to the centre, which lies inside Check1's mask (2, 2 to 24, 24 on a 27 px
        // button).
        QTest::mouseClick(pulsante, Qt::LeftButton, {}, pulsante->rect().center());
    }

    QWidget* fuoco() const { return box->focusWidget(); }
    // The control that holds the focus: a spin box for its text field.
    QWidget* controllo_col_fuoco() const
    {
        QWidget* w = fuoco();
        // When the focus is in a spin box's text field, the spin box itself is returned, so tests
        // can compare it with UDBox and Inter.
        return w && qobject_cast<ucUpDownBox*>(w->parentWidget()) ? w->parentWidget() : w;
    }

    // The keys go to the application's focus widget, wherever the focus has moved after earlier
    // tabs.
    void scrivi(const QString& testo) { QTest::keyClicks(QApplication::focusWidget(), testo); }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

QRect Schermo()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestPrintPanel : public QObject
{
    Q_OBJECT

private slots:
    void widened_box_stays_on_the_screen_data();
    void widened_box_stays_on_the_screen();
    void opening_and_closing_data();
    void opening_and_closing();
    void controls_at_their_places();
    void every_opening_starts_from_no_rods_and_a_1_mm_gap();
    void focus_and_tab_order();
    void rod_press_releases_the_panel_data();
    void rod_press_releases_the_panel();
    void print_button_runs_and_springs_back_data();
    void print_button_runs_and_springs_back();
};

// Rule shown by the rows: a box whose right edge would pass the screen's right edge moves left to
// sit 9 px inside it. For example, 1024 − 9 − 344 = 671. A box whose right edge is on the screen's
// right edge or inside it keeps its x.
void TestPrintPanel::widened_box_stays_on_the_screen_data()
{
    QTest::addColumn<QRect>("esterno");
    QTest::addColumn<QRect>("schermo");
    QTest::addColumn<int>("x");
    const QRect schermo(0, 0, 1024, 768);
    QTest::newRow("far from the edge") << QRect(100, 50, 344, 270) << schermo << 100;
    QTest::newRow("right edge on the screen's") << QRect(680, 50, 344, 270) << schermo << 680;
    QTest::newRow("one pixel beyond") << QRect(681, 50, 344, 270) << schermo << 1024 - 9 - 344;
    QTest::newRow("wholly beyond") << QRect(1100, 50, 344, 270) << schermo << 671;
    // Only the screen passed in counts: on a second screen starting at 1024, the limit is 1024 +
    // 1280 − 9 − 344 = 1951.
    QTest::newRow("second screen to the right") << QRect(2000, 0, 344, 270) << QRect(1024, 0, 1280, 1024)
                                                << 1024 + 1280 - 9 - 344;
    // Here a second screen lies to the right, yet 900 + 344 passes the first screen's edge, so the
    // box still moves to 671.
    QTest::newRow("on the first of two screens") << QRect(900, 0, 344, 270) << schermo << 671;
}

void TestPrintPanel::widened_box_stays_on_the_screen()
{
    QFETCH(QRect, esterno);
    QFETCH(QRect, schermo);
    QFETCH(int, x);
    const QRect posto = Posto_Box_Allargato(esterno, schermo);
    // Only x may change; the top and the size are kept.
    QCOMPARE(posto, QRect(QPoint(x, esterno.top()), esterno.size()));
}

void TestPrintPanel::opening_and_closing_data()
{
    // Where the closed box's frame begins, from the screen's right edge, less the open box's outer
    // width (its client width and the frame the platform draws).
    QTest::addColumn<int>("spazio");
    QTest::addColumn<bool>("sposta");
    QTest::newRow("room to spare") << 60 << false;
    // With a gap of 0, the open box's outer right edge lands exactly on the screen's edge, which
    // still counts as fitting.
    QTest::newRow("just room") << 0 << false;
    // One pixel short triggers the move to 9 px inside.
    QTest::newRow("one pixel short: 9 px inside") << -1 << true;
    // Where the main window puts it: 25 px from the screen's edge.
    QTest::newRow("placed by the main window") << 25 - (LARGHEZZA_BOX_STAMPA - LARGHEZZA_BOX) << true;
}

void TestPrintPanel::opening_and_closing()
{
    QFETCH(int, spazio);
    QFETCH(bool, sposta);
    Banco banco;
    FrmBox& box = *banco.box;
    PannelloStampa& stampa = banco.stampa();
    QCOMPARE(box.width(), LARGHEZZA_BOX);
    // The frame width is the outer width minus the client width; it depends on the platform, so it
    // is measured rather than fixed.
    const int cornice = box.frameGeometry().width() - box.width();
    const int esterna = LARGHEZZA_BOX_STAMPA + cornice;
    // x places the opened box's outer right edge spazio px left of the screen's right edge.
    const int x = Schermo().right() + 1 - esterna - spazio;
    box.move(x, 120);

    banco.clicca_check1();
    QVERIFY(stampa.Check1()->isChecked());
    QCOMPARE(box.size(), QSize(LARGHEZZA_BOX_STAMPA, 246));
    // Equal minimum and maximum sizes mean the opened box has a fixed size.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.frameGeometry().width(), esterna);
    // y stays 120 either way; only x may be moved.
    const QPoint aperta(sposta ? Schermo().right() + 1 - 9 - esterna : x, 120);
    QCOMPARE(box.pos(), aperta);
    // Check1's back colour marks the open state, and it goes back to FEFFFF when closed.
    QCOMPARE(stampa.Check1()->BackColor(), QColor(0xDC, 0xDD, 0xDD));
    for (QWidget* mostrato : {static_cast<QWidget*>(stampa.Check2()), static_cast<QWidget*>(stampa.Inter()),
                              static_cast<QWidget*>(stampa.Label3())})
        QVERIFY(mostrato->isVisible());
    // The background was drawn again for the new width: the grid's last column and the gradient.
    const QImage largo = box.grab().toImage();
    // Pixel 329 is in the added width, so its grid colour proves the background was redrawn rather
    // than stretched.
    QCOMPARE(largo.pixelColor(329, 240), QColor(192, 192, 192));
    QCOMPARE(largo.pixelColor(LARGHEZZA_BOX_STAMPA - 1, 0), QColor(0xFE, 0xFF, 0xFF));
    // Every count box shows whole, beside its rod, in the box's picture.
    for (int i = 0; i < LUNGHEZZA_MAX; ++i) {
        const QRect casella = stampa.UDBox(i)->geometry();
        QVERIFY(box.rect().contains(casella));
        QCOMPARE(casella.top(), box.Label1(i)->y() + 2);
        // A white pixel 25 px into each count box shows the field is drawn in the grabbed picture.
        QCOMPARE(largo.pixelColor(casella.left() + 25, casella.center().y()), QColor(Qt::white));
    }

    // Closing keeps the position the opening chose; the box does not move back.
    Banco::clicca(stampa.Check1());
    QVERIFY(!stampa.Check1()->isChecked());
    QCOMPARE(box.size(), QSize(LARGHEZZA_BOX, 246));
    QCOMPARE(box.pos(), aperta);
    QCOMPARE(stampa.Check1()->BackColor(), QColor(0xFE, 0xFF, 0xFF));
    for (QWidget* nascosto : {static_cast<QWidget*>(stampa.Check2()), static_cast<QWidget*>(stampa.Inter()),
                              static_cast<QWidget*>(stampa.Label3())})
        QVERIFY(!nascosto->isVisible());
    // After closing, no count box overlaps the narrow box's area.
    for (int i = 0; i < LUNGHEZZA_MAX; ++i)
        QVERIFY(!box.rect().intersects(stampa.UDBox(i)->geometry()));
}

void TestPrintPanel::controls_at_their_places()
{
    Banco banco;
    PannelloStampa& stampa = banco.stampa();
    PictureButton* check1 = stampa.Check1();
    QCOMPARE(check1->geometry(), QRect(253, 1, 27, 27));
    QCOMPARE(check1->toolTip(), QStringLiteral("Stampa..."));
    QCOMPARE(check1->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(check1->isCheckable());
    QVERIFY(check1->isVisible());
    // The mask trims the 27 px button to 23 × 23, starting at (2, 2).
    QCOMPARE(check1->mask().boundingRect(), QRect(2, 2, 23, 23));
    QCOMPARE(check1->iconSize(), QSize(16, 16));
    QVERIFY(!check1->icon().isNull());

    // The rest is made the first time the panel opens, and stays.
    QVERIFY(!stampa.Check2() && !stampa.Check5() && !stampa.Inter() && !stampa.UDBox(0) && !stampa.Label3());
    // Opening and then closing once creates the lazily built controls, so the checks below run on
    // a closed panel.
    banco.clicca_check1();
    banco.clicca_check1();

    PictureButton* check2 = stampa.Check2();
    QCOMPARE(check2->geometry(), QRect(255, 123, 24, 24));
    QCOMPARE(check2->toolTip(), QStringLiteral("Stampa bastelli"));
    QCOMPARE(check2->BackColor(), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(check2->property(PROPRIETA_BORDO_PIATTO).toBool());
    QVERIFY(check2->isCheckable());
    QVERIFY(!check2->icon().isNull());

    QLabel* label3 = stampa.Label3();
    QCOMPARE(label3->geometry(), QRect(185, 55, 101, 23));
    QCOMPARE(label3->text(), QStringLiteral("mm tra i bastelli"));
    QCOMPARE(label3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QVERIFY(label3->font().bold());
    QVERIFY(!label3->autoFillBackground());

    QCOMPARE(stampa.Inter()->pos(), QPoint(237, 76));
    QCOMPARE(stampa.Inter()->width(), 45);
    // The gap takes 0 to 10 mm and each count 0 to 100.
    QCOMPARE(stampa.Inter()->Max(), 10);
    QCOMPARE(stampa.Inter()->Min(), 0);
    for (int i = 0; i < LUNGHEZZA_MAX; ++i) {
        ucUpDownBox* casella = stampa.UDBox(i);
        // The count boxes line up with the rods in rows 24 px apart: box 9 sits at y 4 + 216 =
        // 220.
        QCOMPARE(casella->pos(), QPoint(290, 4 + 24 * i));
        QCOMPARE(casella->width(), 45);
        QCOMPARE(casella->Max(), 100);
        QCOMPARE(casella->Min(), 0);
        QVERIFY(casella->isVisible());
        // The sunken edge is cut down to its inner pixel.
        QCOMPARE(casella->mask().boundingRect(), QRect(1, 1, 43, casella->height() - 2));
    }
}

void TestPrintPanel::every_opening_starts_from_no_rods_and_a_1_mm_gap()
{
    Banco banco;
    PannelloStampa& stampa = banco.stampa();
    // Runs twice, so the second opening must show the reset values even though the first left 7,
    // 55 and 8 behind.
    for (int apertura = 0; apertura < 2; ++apertura) {
        banco.clicca_check1();
        for (int i = 0; i < LUNGHEZZA_MAX; ++i)
            QCOMPARE(stampa.UDBox(i)->Value(), 0);
        QCOMPARE(stampa.Inter()->Value(), 1);
        // The focus is in the first count box with its text selected: typing replaces it.
        banco.scrivi(QStringLiteral("7"));
        // Four tabs move from count box 0 to box 4. The remaining LUNGHEZZA_MAX − 4 tabs pass box
        // 9 and land on the gap box.
        for (int i = 0; i < 4; ++i)
            banco.tab();
        banco.scrivi(QStringLiteral("55"));
        for (int i = 4; i < LUNGHEZZA_MAX; ++i)
            banco.tab();
        banco.scrivi(QStringLiteral("8"));
        QCOMPARE(stampa.UDBox(0)->Value(), 7);
        QCOMPARE(stampa.UDBox(4)->Value(), 55);
        // The typed "8" replaces the selected 1, and 8 is within the gap's maximum of 10.
        QCOMPARE(stampa.Inter()->Value(), 8);
        Banco::clicca(stampa.Check1());
        // Closing keeps them; the next opening starts again.
        QCOMPARE(stampa.UDBox(4)->Value(), 55);
    }
}

void TestPrintPanel::focus_and_tab_order()
{
    Banco banco;
    PannelloStampa& stampa = banco.stampa();
    banco.clicca_check1();
    QCOMPARE(banco.controllo_col_fuoco(), stampa.UDBox(0));
    QCOMPARE(QApplication::focusWidget(), banco.fuoco());
    // The whole value "0" is selected, so the first key typed replaces it.
    QCOMPARE(qobject_cast<QLineEdit*>(banco.fuoco())->selectedText(), QStringLiteral("0"));

    // The tab order is count boxes 1 to 9, then the gap box, then the print button.
    QList<QWidget*> attesi;
    for (int i = 1; i < LUNGHEZZA_MAX; ++i)
        attesi << stampa.UDBox(i);
    attesi << stampa.Inter() << stampa.Check2();
    QList<QWidget*> visti;
    for (int i = 0; i < attesi.size(); ++i) {
        banco.tab();
        visti << banco.controllo_col_fuoco();
    }
    QCOMPARE(visti, attesi);

    // Closing hands the focus back to the first count box as well.
    Banco::clicca(stampa.Check1());
    QCOMPARE(banco.controllo_col_fuoco(), stampa.UDBox(0));
}

void TestPrintPanel::rod_press_releases_the_panel_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::newRow("a drag follows") << 0 << Qt::LeftButton;
    QTest::newRow("no drag during tasks") << 3 << Qt::LeftButton;
    // Each row leads the press to a different handling, yet the panel must close in every case.
    QTest::newRow("no drag in Quadrati 2, right button") << 6 << Qt::RightButton;
}

void TestPrintPanel::rod_press_releases_the_panel()
{
    QFETCH(int, tipo);
    QFETCH(Qt::MouseButton, pulsante);
    Banco banco;
    banco.stato.Tipo_Attivita = tipo;
    banco.clicca_check1();
    QCOMPARE(banco.box->width(), LARGHEZZA_BOX_STAMPA);
    // The press is on rod label 2 while the panel is open.
    QTest::mousePress(banco.box->Label1(2), pulsante, {}, QPoint(30, 10));
    QTest::mouseRelease(banco.box->Label1(2), pulsante, {}, QPoint(30, 10));
    QVERIFY(!banco.stampa().Check1()->isChecked());
    QCOMPARE(banco.box->width(), LARGHEZZA_BOX);
    // Releasing the panel shrinks the box back and hides the print button, just as closing by
    // Check1 does.
    QVERIFY(!banco.stampa().Check2()->isVisible());
}

void TestPrintPanel::print_button_runs_and_springs_back_data()
{
    QTest::addColumn<bool>("presente");
    QTest::addColumn<QString>("tasti"); // typed from the first count box; '\t' moves on
    QTest::addColumn<int>("risposta");
    QTest::addColumn<int>("icona");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<int>("lavori");

    const QString conferma = Messaggio_Conferma_Stampa(QStringLiteral("Stampante di prova"), 1);
    // Two rods of 2, one of 5, a gap of 3.
    const QString due_e_cinque = QStringLiteral("0\t2\t\t\t1\t\t\t\t\t\t3");
    QTest::newRow("no printer") << false << due_e_cinque << int(Risposta::Ok) << int(IconaMessaggio::Errore)
                                << MESSAGGIO_NESSUNA_STAMPANTE << 0;
    // An empty QString splits into one empty part, so nothing is typed and every count stays 0.
    QTest::newRow("no count") << true << QString() << int(Risposta::Ok) << int(IconaMessaggio::Avviso)
                              << MESSAGGIO_NESSUN_BASTELLO << 0;
    QTest::newRow("Yes") << true << due_e_cinque << int(Risposta::Si) << int(IconaMessaggio::Informazione)
                         << conferma << 1;
    QTest::newRow("No") << true << due_e_cinque << int(Risposta::No) << int(IconaMessaggio::Informazione) << conferma
                        << 0;
}

void TestPrintPanel::print_button_runs_and_springs_back()
{
    QFETCH(bool, presente);
    QFETCH(QString, tasti);
    QFETCH(int, risposta);
    QFETCH(int, icona);
    QFETCH(QString, messaggio);
    QFETCH(int, lavori);
    Banco banco;
    PannelloStampa& stampa = banco.stampa();
    banco.stampante.presente = presente;
    // Each row shows exactly one message, so one queued answer is enough.
    banco.dialoghi.risposte << Risposta(risposta);
    banco.clicca_check1();
    const QStringList parti = tasti.split(QLatin1Char('\t'));
    for (int i = 0; i < parti.size(); ++i) {
        if (i > 0)
            banco.tab();
        banco.scrivi(parti[i]);
    }

    // Pressing Check2 runs the print hook synchronously; the fake dialogs answer without a loop.
    Banco::clicca(stampa.Check2());

    QCOMPARE(banco.dialoghi.visti.size(), size_t(1));
    QCOMPARE(int(banco.dialoghi.visti.front().icona), icona);
    QCOMPARE(banco.dialoghi.visti.front().testo, messaggio);
    QCOMPARE(int(banco.stampante.inviati.size()), lavori);
    // The hook runs in every row, even with no printer or no counts, so those checks happen in the
    // print run, not in the panel.
    QVERIFY(banco.conteggi_stampati.has_value());
    if (!tasti.isEmpty()) {
        QCOMPARE(*banco.conteggi_stampati, (ConteggiBastelli{0, 2, 0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(banco.intervallo_stampato, 3);
    }
    // Up again in every case, the panel still open, the focus back in the first count box.
    QVERIFY(!stampa.Check2()->isChecked());
    QVERIFY(stampa.Check2()->isVisible());
    QVERIFY(stampa.Check1()->isChecked());
    QCOMPARE(banco.controllo_col_fuoco(), stampa.UDBox(0));
    // The counts stay as they were.
    QCOMPARE(stampa.UDBox(1)->Value(), tasti.isEmpty() ? 0 : 2);
}

BASTELLI_TEST(TestPrintPanel)
#include "test_print_panel.moc"
