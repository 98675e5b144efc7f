// Where the main window and the rod box meet: a tab releasing the print panel, F1 in both windows
// and Esc in the guide, a minimised window, and the help button with its menu.
#include "activities/answer_box.h"
#include "controls/picture_button.h"
#include "controls/spin_box.h"
#include "help/about_window.h"
#include "help/guide_text.h"
#include "rodbox/print_panel.h"
#include "rodbox/print_panel_layout.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"
#include "support/guide_probe.h"
#include "tasks/task_editor.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

void clicca(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A click makes its window the active one under a window manager; offscreen that is done here.
void clicca_in(QWidget* w)
{
    QApplication::setActiveWindow(w->window());
    clicca(w);
}

frmHelp* Guida_Di(QWidget* proprietario)
{
    const auto guide = proprietario->findChildren<frmHelp*>(Qt::FindDirectChildrenOnly);
    return guide.size() == 1 && guide.front()->isVisible() ? guide.front() : nullptr;
}

QMenu* Menu_Aperto()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class TestBoxAndHelpWiring : public QObject
{
    Q_OBJECT
private slots:
    void tab_click_releases_the_print_panel_data();
    void tab_click_releases_the_print_panel();
    void f1_in_the_main_window_opens_the_activity_heading_data();
    void f1_in_the_main_window_opens_the_activity_heading();
    void f1_in_the_box_opens_the_general_instructions_data();
    void f1_in_the_box_opens_the_general_instructions();
    void chord_held_in_the_guide_lifts_the_lock();
    void esc_closes_the_guide_and_hands_the_keys_back_data();
    void esc_closes_the_guide_and_hands_the_keys_back();
    void a_minimised_window_comes_back_with_the_main_window_data();
    void a_minimised_window_comes_back_with_the_main_window();
    void help_button_face_and_place();
    void help_menu_opens_the_guide_at_its_start();
    void help_menu_opens_the_credits_modal();
    void the_guide_names_every_menu_item_data();
    void the_guide_names_every_menu_item();
};

void TestBoxAndHelpWiring::tab_click_releases_the_print_panel_data()
{
    QTest::addColumn<bool>("risolto");
    QTest::newRow("the change goes ahead") << true;
    QTest::newRow("the change is refused by the lock") << false;
}

void TestBoxAndHelpWiring::tab_click_releases_the_print_panel()
{
    QFETCH(bool, risolto);
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(5);
    p.stato().Compito_Risolto = risolto;
    PannelloStampa& stampa = f.box()->stampa();
    clicca_in(stampa.Check1());
    QCOMPARE(f.box()->width(), LARGHEZZA_BOX_STAMPA);

    clicca_in(f.Opzione(0));
    QCOMPARE(p.stato().Attivita_Corrente, risolto ? 0 : 5);
    QVERIFY(!stampa.Check1()->isChecked());
    QCOMPARE(f.box()->width(), LARGHEZZA_BOX);
    QVERIFY(!stampa.Check2()->isVisible());
    // The box's focus moved to its first count box without taking the keyboard from the main window.
    QCOMPARE(f.box()->focusWidget(), stampa.UDBox(0)->focusProxy());
    // Activation is asked of the window system and arrives with the events.
    QTRY_COMPARE(QApplication::activeWindow(), &f);
}

void TestBoxAndHelpWiring::f1_in_the_main_window_opens_the_activity_heading_data()
{
    QTest::addColumn<int>("attivita");
    QTest::addColumn<QString>("intestazione");
    QTest::newRow("Costruisci") << 0 << QStringLiteral("Costruisci:");
    QTest::newRow("Quadrati 1") << 5 << QStringLiteral("Quadrati 1:");
    // The tab's caption ends in a blank that the guide's heading has not.
    QTest::newRow("Quadrati 2") << 6 << QStringLiteral("Quadrati 2:");
}

void TestBoxAndHelpWiring::f1_in_the_main_window_opens_the_activity_heading()
{
    QFETCH(int, attivita);
    QFETCH(QString, intestazione);
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(attivita);
    QApplication::setActiveWindow(&f);
    f.foglio()->setFocus();
    QTest::keyClick(f.foglio(), Qt::Key_F1);

    frmHelp* guida = Guida_Di(&f);
    QVERIFY(guida);
    QVERIFY(QTest::qWaitForWindowExposed(guida));
    QCOMPARE(Prima_Riga_Visibile(*guida), intestazione);
    // It names the folder where this program keeps its tasks.
    QVERIFY(guida->RTB()->toPlainText().contains(QDir::toNativeSeparators(p.stato().Cartella_Compiti.chopped(1))));
    // Again from another activity: the same window, brought to the new heading.
    p.stato().Compito_Risolto = true;
    f.Opzione_Click(attivita == 0 ? 5 : 0);
    QApplication::setActiveWindow(&f);
    f.foglio()->setFocus();
    QTest::keyClick(f.foglio(), Qt::Key_F1);
    QCOMPARE(Guida_Di(&f), guida);
    QCOMPARE(Prima_Riga_Visibile(*guida), Intestazione_Scheda(f.Opzione(p.stato().Attivita_Corrente)->text()));
}

// The teacher's chord is read from the keyboard, whichever window of ours has it: with the guide in
// front, holding it while clicking a tab still lifts the lock.
void TestBoxAndHelpWiring::chord_held_in_the_guide_lifts_the_lock()
{
    ProgramFixture p;
    Form1& f = p.form();
    QTRY_VERIFY(f.isActiveWindow());
    f.Opzione_Click(5);
    QVERIFY(!p.stato().Compito_Risolto);
    tasto(Qt::Key_F1);
    frmHelp* guida = Guida_Di(&f);
    QVERIFY(guida);
    QApplication::setActiveWindow(guida);
    QWidget* nella_guida = QApplication::focusWidget();
    QVERIFY(nella_guida && nella_guida->window() == guida);

    QTest::keyPress(nella_guida, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QTest::keyRelease(nella_guida, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(p.stato().Attivita_Corrente, 0);
}

void TestBoxAndHelpWiring::esc_closes_the_guide_and_hands_the_keys_back_data()
{
    QTest::addColumn<bool>("dal_box");
    QTest::newRow("F1 in the main window: the answer box") << false;
    QTest::newRow("F1 in the rod box: the box") << true;
}

// Esc in the guide closes it and goes no further (in the main window it would end the program);
// the window that opened it takes the keys again, the child's answer box for the main window.
void TestBoxAndHelpWiring::esc_closes_the_guide_and_hands_the_keys_back()
{
    QFETCH(bool, dal_box);
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(5);
    QTRY_VERIFY(f.Text1()->hasFocus());
    QWidget* apre = dal_box ? static_cast<QWidget*>(f.box()) : &f;
    QVERIFY(f.box()->isVisible());
    QApplication::setActiveWindow(apre);
    QTRY_COMPARE(QGuiApplication::focusWindow(), apre->windowHandle());
    tasto(Qt::Key_F1);
    QPointer<frmHelp> guida = Guida_Di(apre);
    QVERIFY(guida);
    QTRY_COMPARE(QApplication::activeWindow(), guida.data());

    tasto('7');
    tasto(Qt::Key_Escape);
    QTRY_VERIFY(guida->isHidden());
    QVERIFY(f.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), apre);
    if (!dal_box) {
        QTRY_VERIFY(f.Text1()->hasFocus());
        tasto('4');
        QCOMPARE(f.Text1()->text(), QStringLiteral("4"));
    }
}

void TestBoxAndHelpWiring::a_minimised_window_comes_back_with_the_main_window_data()
{
    QTest::addColumn<bool>("principale");
    QTest::newRow("the rod box alone") << false;
    QTest::newRow("the box and its owner, as openbox does") << true;
}

// Whatever window of ours is minimised comes back at once; the main window stays maximised, in
// front and with the keyboard.
void TestBoxAndHelpWiring::a_minimised_window_comes_back_with_the_main_window()
{
    QFETCH(bool, principale);
    ProgramFixture p;
    Form1& f = p.form();
    FrmBox* box = f.box();
    f.Opzione_Click(5); // the squares bring the box up
    QVERIFY(box->isVisible());
    box->setWindowState(Qt::WindowMinimized);
    if (principale)
        f.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!box->isMinimized());
    QVERIFY(!f.isMinimized());
    QVERIFY(f.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(box->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &f);
}

void TestBoxAndHelpWiring::f1_in_the_box_opens_the_general_instructions_data()
{
    QTest::addColumn<bool>("pannello");
    QTest::newRow("no control focused") << false;
    QTest::newRow("a count box focused") << true;
}

void TestBoxAndHelpWiring::f1_in_the_box_opens_the_general_instructions()
{
    QFETCH(bool, pannello);
    ProgramFixture p;
    Form1& f = p.form();
    FrmBox* box = f.box();
    QApplication::setActiveWindow(box);
    if (pannello)
        clicca_in(box->stampa().Check1());
    QWidget* bersaglio = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    QCOMPARE(bersaglio->window(), box);

    // On the key's release, as the box handles it.
    QTest::keyPress(bersaglio, Qt::Key_F1);
    QVERIFY(!Guida_Di(box));
    QTest::keyRelease(bersaglio, Qt::Key_F1);

    frmHelp* guida = Guida_Di(box);
    QVERIFY(guida);
    QVERIFY(QTest::qWaitForWindowExposed(guida));
    QCOMPARE(Prima_Riga_Visibile(*guida), INTESTAZIONE_FUNZIONAMENTO);
    QVERIFY(!Guida_Di(&f));
    // The count box keeps what it had: F1 typed nothing.
    if (pannello)
        QCOMPARE(box->stampa().UDBox(0)->Value(), 0);
}

void TestBoxAndHelpWiring::help_button_face_and_place()
{
    ProgramFixture p;
    Form1& f = p.form();
    PictureButton* help = f.Help();
    QVERIFY(help->isVisible());
    QCOMPARE(help->geometry(), QRect(f.Command1()->x() - 5 - 30, 5, 30, 27));
    QCOMPARE(help->mask().boundingRect(), QRect(2, 2, 26, 23));
    if (QFontInfo(QFont(QStringLiteral("Marlett"))).family() == QLatin1String("Marlett")) {
        QCOMPARE(help->text(), QStringLiteral("s"));
        QCOMPARE(help->font().family(), QStringLiteral("Marlett"));
        return;
    }
    // No symbol font here: our question mark, dark strokes in the middle of a white face.
    QVERIFY(help->text().isEmpty());
    QVERIFY(!help->icon().isNull());
    const QImage faccia = help->grab().toImage();
    int scuri = 0;
    for (int y = 7; y < 20; ++y)
        for (int x = 9; x < 21; ++x)
            scuri += faccia.pixelColor(x, y).lightness() < 80 ? 1 : 0;
    QVERIFY(scuri > 20);
    QCOMPARE(faccia.pixelColor(4, 4), QColor(Qt::white));
}

void TestBoxAndHelpWiring::help_menu_opens_the_guide_at_its_start()
{
    ProgramFixture p;
    Form1& f = p.form();
    clicca_in(f.Help());
    QMenu* menu = Menu_Aperto();
    QVERIFY(menu);
    QCOMPARE(menu, f.box()->mnhelp());
    QStringList voci;
    for (const QAction* voce : menu->actions())
        voci << voce->text();
    QCOMPARE(voci, (QStringList{QStringLiteral("Help"), QStringLiteral("About")}));
    // At the pointer.
    QVERIFY((menu->geometry().topLeft() - QCursor::pos()).manhattanLength() <= 2);

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    QVERIFY(!Menu_Aperto());
    frmHelp* guida = Guida_Di(&f);
    QVERIFY(guida);
    QVERIFY(QTest::qWaitForWindowExposed(guida));
    QVERIFY(Prima_Riga_Visibile(*guida).startsWith(QStringLiteral("Bastelli"), Qt::CaseInsensitive));
    QVERIFY(!Guida_Di(f.box()));
}

void TestBoxAndHelpWiring::help_menu_opens_the_credits_modal()
{
    ProgramFixture p;
    Form1& f = p.form();
    clicca_in(f.Help());
    QMenu* menu = Menu_Aperto();
    QVERIFY(menu);

    // The credits window runs its own loop: look at it from there and answer with Enter.
    QPointer<QWidget> visto;
    bool credito = false, modale = false, del_principale = false;
    QTimer::singleShot(0, [&] {
        visto = QApplication::activeModalWidget();
        if (!visto)
            return;
        credito = qobject_cast<frmAbout*>(visto.data()) != nullptr;
        modale = visto->isModal();
        del_principale = visto->parentWidget() == &f;
        QTest::keyClick(visto, Qt::Key_Return);
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());

    QVERIFY(credito);
    QVERIFY(modale);
    QVERIFY(del_principale);
    // Enter pressed its OK: the window is gone.
    QTRY_VERIFY(visto.isNull());
    QVERIFY(!QApplication::activeModalWidget());
    // The keyboard is the main window's again: Esc, Enter and the answers reach it.
    QTRY_COMPARE(QApplication::activeWindow(), &f);
}

void TestBoxAndHelpWiring::the_guide_names_every_menu_item_data()
{
    QTest::addColumn<int>("forma");
    QTest::newRow("rich") << int(FormaGuida::Ricca);
    QTest::newRow("plain") << int(FormaGuida::Semplice);
}

// The help menu and the editor's two menus, item by item, in both forms of the guide.
void TestBoxAndHelpWiring::the_guide_names_every_menu_item()
{
    QFETCH(int, forma);
    QString guida = Carica_Guida(FormaGuida(forma)).value_or(QString());
    if (FormaGuida(forma) == FormaGuida::Ricca) {
        QTextDocument documento;
        documento.setHtml(guida);
        guida = documento.toPlainText();
    }
    // Words a line break parts are still the item's.
    guida = guida.simplified();
    QVERIFY(!guida.isEmpty());
    ProgramFixture p;
    Form1& f = p.form();
    for (const QMenu* menu : {f.box()->mnhelp(), f.editor().mnedit(), f.editor().mnDel()})
        for (const QAction* voce : menu->actions())
            if (!voce->isSeparator())
                QVERIFY2(guida.contains(voce->text()), qPrintable(voce->text()));
}

BASTELLI_TEST(TestBoxAndHelpWiring)
#include "test_box_and_help_wiring.moc"
