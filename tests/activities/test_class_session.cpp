/*
 * Tests the class session: the "Chi sei?" panel that a class list brings up, the name button
 * beside the tabs, what the panel lets through while it asks, and the per-child CSV record of
 * answers. Helpers write a class list into the task folder and rerun the session's start, read a
 * child's record back, and supply a fake text measure so the name-fitting rules can be checked
 * with exact numbers. Each test builds its own ProgramFixture or ProvaEditor. Nothing is carried
 * from one test to the next except files on disk.
 */
#include "activities/class_session.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "activities/feedback.h"
#include "activities/answer_box.h"
#include "activities/activity_tabs.h"
#include "activities/who_panel.h"
#include "activities/who_panel_keys.h"
#include "activities/who_panel_layout.h"
#include "help/help_window.h"
#include "rodbox/rod_box.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "sheet/sheet.h"
#include "support/editor_fixture.h"
#include "support/test_registry.h"
#include "tasks/class_list.h"
#include "tasks/class_window.h"
#include "tasks/results_file.h"
#include "tasks/results_record.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace {
// The class list written, as the teacher leaves it, and the program asking as it does at start-up.
void classe(ProgramFixture& p, const QByteArray& byte)
{
    // The path is a plain concatenation, so it relies on Cartella_Compiti ending with a separator.
    QFile file(p.stato().Cartella_Compiti + FILE_CLASSE);
    // A failing QVERIFY here returns only from this helper. The calling test goes on, although it
    // is already marked failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(byte);
    // Closing before Avvia puts the bytes on disk before the session reads the list.
    file.close();
    p.form().classe().Avvia();
    lascia_finire();
}

// Captions in the panel's button order. The tests below always find "Nessuno" as the last one.
QStringList Testi(const PannelloChiSei& pannello)
{
    QStringList testi;
    for (const QPushButton* b : pannello.pulsanti())
        testi << b->text();
    return testi;
}

// The longest name a teacher can type, in the widest letters.
const QString NOME_LUNGO = QString(LUNGHEZZA_NOME_MAX, QLatin1Char('W'));

// Letters 0.6 of their height wide, lines 1.2 of it apart.
QSize Misura_Finta(const QString& testo, int pixel)
{
    qsizetype piu_lunga = 0;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (const QString& riga : righe)
        piu_lunga = std::max(piu_lunga, riga.size());
    // Height is ceil(1.2·pixel) per line times the line count. Width is ceil(0.6·pixel·longest
    // line). Example: "Anna" at 25 px measures 60×30. Twenty W's on each of two lines at 10 px
    // measure 120×24.
    return {static_cast<int>(std::ceil(piu_lunga * pixel * 0.6)), static_cast<int>(righe.size() * std::ceil(pixel * 1.2))};
}

QStringList Righe_Registro(ProgramFixture& p, const QString& nome)
{
    // One folder per child, named exactly as the child's name is given.
    QDir alunno(Cartella_Dei_Risultati(p.stato()) + nome);
    // Zero or several CSV files give an empty list, so the caller's size check fails rather than
    // reading the wrong file.
    const QStringList file = alunno.entryList({QStringLiteral("*.csv")}, QDir::Files);
    if (file.size() != 1)
        return {};
    QFile f(alunno.filePath(file.front()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Each record line ends in CRLF, so the split leaves an empty last piece, which is dropped. An
    // empty file gives an empty list.
    QStringList righe = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    righe.removeLast();
    return righe;
}
} // namespace

// Each *_data slot feeds rows to the test slot of the same name.
class TestClassSession : public QObject
{
    Q_OBJECT
private slots:
    void without_a_class_nothing_shows_or_is_recorded();
    void child_chooses_by_keys_and_answers_are_recorded();
    void name_asks_again_only_when_the_lock_allows();
    void buttons_stay_in_the_panel_data();
    void buttons_stay_in_the_panel();
    void a_name_is_shown_whole_data();
    void a_name_is_shown_whole();
    void long_names_on_screen();
    void keys_while_the_panel_asks_data();
    void keys_while_the_panel_asks();
    void the_panel_holds_the_child();
    void the_panel_lets_the_program_end_data();
    void the_panel_lets_the_program_end();
    void names_saved_in_the_class_window_are_offered_at_once_data();
    void names_saved_in_the_class_window_are_offered_at_once();
};

void TestClassSession::without_a_class_nothing_shows_or_is_recorded()
{
    ProgramFixture p;
    Form1& f = p.form();
    QVERIFY(!f.classe().Pannello_Aperto());
    QVERIFY(!f.classe().nome().isVisible());
    f.Opzione_Click(QUADRATI_1);
    // Fixing the first target to 3 makes "9" the right answer, as the record test below confirms.
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 3);
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    QCOMPARE(f.riscontro()->Punteggio, Punteggio_Lista{1});
    // The answer is still scored, but without a class the results folder is never created.
    QVERIFY(!QFileInfo::exists(Cartella_Dei_Risultati(p.stato())));
    // A list with no valid name is no class.
    classe(p, "\xEF\xBB\xBF\r\n../x\r\n  \r\n");
    // The BOM, the "../x" entry and the blank-only line all fail to count as names, so no panel
    // opens.
    QVERIFY(!f.classe().Pannello_Aperto());
}

void TestClassSession::child_chooses_by_keys_and_answers_are_recorded()
{
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(QUADRATI_1);
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 3);
    classe(p, "\xEF\xBB\xBF" "Anna\r\nBruno\r\nanna\r\na/b\r\n");
    PannelloChiSei& pannello = f.classe().pannello();
    QVERIFY(pannello.isVisible());
    // From the list, "anna" (Anna differing only in case) and "a/b" are left out. "Nessuno" comes
    // after the names.
    QCOMPARE(Testi(pannello), (QStringList{"Anna", "Bruno", "Nessuno"}));
    QVERIFY(pannello.pulsanti().front()->hasFocus());
    QVERIFY(!f.Text1()->isEnabled()); // the sheet below takes no keys
    // The arrow moves focus from one name button to the next.
    tasto(Qt::Key_Right);
    QVERIFY(pannello.pulsanti()[1]->hasFocus());
    tasto(Qt::Key_Return);
    lascia_finire();
    QVERIFY(!pannello.isVisible());
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Bruno"));
    QVERIFY(f.classe().nome().isVisible());
    // The panel's Enter set up no new exercise: the square is the one it was.
    QCOMPARE(f.quadrati()->Obiettivi.front().Numero, 3);
    // Closing the panel hands the keyboard back to the answer box.
    QVERIFY(f.Text1()->hasFocus());

    QTest::keyClicks(f.Text1(), QStringLiteral("6"));
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    const QStringList righe = Righe_Registro(p, QStringLiteral("Bruno"));
    // Three lines: the header, the wrong "6", then the right "9". errori_prima on the right answer
    // counts the one miss before it.
    QCOMPARE(righe.size(), 3);
    QCOMPARE(righe[0], QStringLiteral("Data e ora;Attività;Esercizio;Risposta;Esito;Errori prima;Secondi"));
    const auto sbagliata = Leggi_Riga_Risultato(righe[1]);
    const auto giusta = Leggi_Riga_Risultato(righe[2]);
    QVERIFY(sbagliata && giusta);
    QCOMPARE(sbagliata->attivita, QStringLiteral("Quadrati 1"));
    QCOMPARE(sbagliata->esercizio, QStringLiteral("3"));
    QCOMPARE(sbagliata->risposta, QStringLiteral("6"));
    QVERIFY(!sbagliata->giusto);
    QCOMPARE(giusta->risposta, QStringLiteral("9"));
    QVERIFY(giusta->giusto);
    QCOMPARE(giusta->errori_prima, 1);
}

void TestClassSession::name_asks_again_only_when_the_lock_allows()
{
    ProgramFixture p;
    Form1& f = p.form();
    // A list with LF-only line ends is accepted as well.
    classe(p, "Anna\n");
    QTest::mouseClick(f.classe().pannello().pulsanti().back(), Qt::LeftButton); // "Nessuno"
    lascia_finire();
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Nessuno"));
    f.Opzione_Click(QUADRATI_1);
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 4);
    p.cue();
    // Unsolved: the name does not change.
    QTest::mouseClick(&f.classe().nome(), Qt::LeftButton);
    lascia_finire();
    QVERIFY(!f.classe().Pannello_Aperto());
    // The click is refused with a cue containing "errato", and the panel stays shut.
    QVERIFY(p.cue().contains(QStringLiteral("errato")));
    // "16" solves the target of 4, so the lock now lets the name button reopen the panel.
    QTest::keyClicks(f.Text1(), QStringLiteral("16"));
    QTest::mouseClick(&f.classe().nome(), Qt::LeftButton);
    QVERIFY(f.classe().Pannello_Aperto());
    QTest::mouseClick(f.classe().pannello().pulsanti().front(), Qt::LeftButton);
    lascia_finire();
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Anna"));
    // "Nessuno" recorded nothing.
    QVERIFY(!QFileInfo::exists(Cartella_Dei_Risultati(p.stato())));
}

void TestClassSession::buttons_stay_in_the_panel_data()
{
    // Each count includes the "Nessuno" button: "three" is 4 items and "a class of 30" is 31.
    QTest::addColumn<int>("voci");
    QTest::addColumn<QSize>("pannello");
    QTest::newRow("three on a small screen") << 4 << QSize(800, 540);
    QTest::newRow("a class of 30") << 31 << QSize(1024, 700);
    QTest::newRow("30 on a scaled-down sheet") << 31 << QSize(800, 400);
    QTest::newRow("a class of 60, tiny") << 61 << QSize(640, 300);
    QTest::newRow("one") << 1 << QSize(1920, 1000);
}

void TestClassSession::buttons_stay_in_the_panel()
{
    QFETCH(int, voci);
    QFETCH(QSize, pannello);
    // Griglia_Nomi is a pure layout function. The checks below are its invariants: every item has
    // a cell, buttons are never narrower than 1 px or shorter than ALTEZZA_NOME_MIN − 4, and
    // columns with their gaps, and title plus rows, fit the panel.
    const GrigliaNomi g = Griglia_Nomi(voci, pannello);
    QVERIFY(g.colonne * g.righe >= voci);
    QVERIFY(g.pulsante.width() > 0 && g.pulsante.height() >= ALTEZZA_NOME_MIN - 4);
    QVERIFY(g.colonne * (g.pulsante.width() + SPAZIO_NOMI) <= pannello.width());
    QVERIFY(ALTEZZA_TITOLO_NOMI + g.righe * (g.pulsante.height() + SPAZIO_NOMI) <= pannello.height());
}

void TestClassSession::a_name_is_shown_whole_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QSize>("spazio");
    QTest::addColumn<QString>("testo");
    // At 25 px "Anna" measures 60×30 in 244×56, so it gets the cap of 25.
    QTest::newRow("short: one line, largest letters") << QStringLiteral("Anna") << QSize(244, 56) << QStringLiteral("Anna");
    QTest::newRow("long with blanks: at the blank that best halves it")
        << QStringLiteral("Maria Francesca Bianchi De Rossi Ferraro") << QSize(244, 56)
        << QStringLiteral("Maria Francesca Bianchi\nDe Rossi Ferraro");
    QTest::newRow("forty wide letters: in the middle") << NOME_LUNGO << QSize(244, 56)
                                                       << QString(20, QLatin1Char('W')) + QLatin1Char('\n') + QString(20, QLatin1Char('W'));
    // In 244×20 one line reaches 16 px: height ceil(19.2)=20 and width ceil(163.2)=164. Two lines
    // need 2·ceil(1.2·p) ≤ 20, so they stop at 8 px, and one line wins.
    QTest::newRow("two lines would not be larger: one") << QStringLiteral("Giovanni Battista") << QSize(244, 20)
                                                       << QStringLiteral("Giovanni Battista");
    // In 40×10, two lines of 20 W fit at 3 px (36×8) and fail at 4 (48 wide). One line stops at 1
    // px, so it is split.
    QTest::newRow("a tiny button still holds all of it") << NOME_LUNGO << QSize(40, 10)
                                                        << QString(20, QLatin1Char('W')) + QLatin1Char('\n') + QString(20, QLatin1Char('W'));
}

// Whole, within its button, at the largest letters that fit (up to 25 pixels).
void TestClassSession::a_name_is_shown_whole()
{
    QFETCH(QString, nome);
    QFETCH(QSize, spazio);
    QFETCH(QString, testo);
    const int massimo = 25;
    // Testo_Nome takes the measure as a parameter, so Misura_Finta stands in for font metrics and
    // the results are exact.
    const TestoNome t = Testo_Nome(nome, spazio, massimo, Misura_Finta);
    QCOMPARE(t.testo, testo);
    const QSize misura = Misura_Finta(t.testo, t.pixel);
    // The fit may be exceeded only once the size has fallen to 1 px, the floor.
    QVERIFY(t.pixel == 1 || (misura.width() <= spazio.width() && misura.height() <= spazio.height()));
    // Maximal too: unless already at the cap, one pixel more must overflow width or height.
    if (t.pixel < massimo) {
        const QSize piu_grande = Misura_Finta(t.testo, t.pixel + 1);
        QVERIFY(piu_grande.width() > spazio.width() || piu_grande.height() > spazio.height());
    }
}

// The longest name on the panel's button whole; beside the tabs it gives way at its end to "…"
// before it would cover a tab or a type button, and says itself whole in its tooltip.
void TestClassSession::long_names_on_screen()
{
    ProgramFixture p;
    Form1& f = p.form();
    classe(p, (QStringLiteral("Anna\n") + NOME_LUNGO + QStringLiteral("\n")).toUtf8());
    PannelloChiSei& pannello = f.classe().pannello();
    QPushButton* lungo = pannello.pulsanti()[1];
    // On the panel the long name is only broken into lines, never cut.
    QCOMPARE(lungo->text().remove(QLatin1Char('\n')), NOME_LUNGO);
    QVERIFY(QRect(QPoint(), lungo->size()).contains(QRect(QPoint(), QFontMetrics(lungo->font()).size(0, lungo->text()))));
    // The panel's last button lies wholly inside the panel.
    QVERIFY(pannello.geometry().contains(pannello.pulsanti().back()->geometry().translated(pannello.pos())));
    // On a small screen the box would hide the names: it waits.
    QVERIFY(!f.box()->isVisible());

    QTest::mouseClick(lungo, Qt::LeftButton);
    lascia_finire();
    // Choosing a name lets the box come up.
    QVERIFY(f.box()->isVisible());
    PictureButton& nome = f.classe().nome();
    for (const int attivita : {COSTRUISCI, COMPITI}) {
        // Set before each tab change so the lock lets it through.
        p.stato().Compito_Risolto = true;
        f.Opzione_Click(attivita);
        // U+2026 is the ellipsis. The shown part must be a prefix of the full name.
        QVERIFY(nome.text().endsWith(QChar(0x2026)));
        QVERIFY(NOME_LUNGO.startsWith(nome.text().chopped(1)));
        QCOMPARE(nome.toolTip(), NOME_LUNGO);
        for (const PictureButton* vicino : f.findChildren<PictureButton*>())
            if (vicino != &nome && !vicino->isHidden())
                QVERIFY2(!vicino->geometry().intersects(nome.geometry()), qPrintable(vicino->text()));
    }
    // A short name stands whole.
    p.stato().Compito_Risolto = true;
    // Solved, so the name button reopens the panel, and its first button picks Anna.
    QTest::mouseClick(&nome, Qt::LeftButton);
    QTest::mouseClick(pannello.pulsanti().front(), Qt::LeftButton);
    lascia_finire();
    QCOMPARE(nome.text(), QStringLiteral("Anna"));
}

void TestClassSession::keys_while_the_panel_asks_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<bool>("sul_pannello");
    QTest::addColumn<bool>("passa");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << false << true;
    QTest::newRow("F4 alone") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("an arrow on a name") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << true << true;
    QTest::newRow("Enter elsewhere") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("F1 on a name") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false;
}

void TestClassSession::keys_while_the_panel_asks()
{
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(bool, sul_pannello);
    QFETCH(bool, passa);
    // Tasto_Durante_Chi_Sei is pure. By the rows: Esc and Alt+F4 pass wherever focus is, an arrow
    // passes on a name, while F4 alone, Enter off a name, F1 and Ctrl+S on a name are held.
    QCOMPARE(Tasto_Durante_Chi_Sei(tasto, modificatori, sul_pannello), passa);
}

// While "Chi sei?" asks, the tabs, "Box", "?" and the keys do nothing, silently; "Nessuno" is there.
void TestClassSession::the_panel_holds_the_child()
{
    ProgramFixture p;
    Form1& f = p.form();
    QTRY_VERIFY(f.isActiveWindow());
    classe(p, "Anna\nBruno\n");
    PannelloChiSei& pannello = f.classe().pannello();
    QCOMPARE(pannello.pulsanti().back()->text(), NESSUNO);
    p.cue();
    // A tab, the Box check and the help button are all clicked while the panel asks.
    for (QWidget* altrove : std::initializer_list<QWidget*>{f.Opzione(QUADRATI_1), f.Check1(), f.Help()})
        QTest::mouseClick(altrove, Qt::LeftButton);
    lascia_finire();
    for (const Qt::Key k : {Qt::Key_F1, Qt::Key_A, Qt::Key_Tab})
        tasto(k);
    // Ctrl+S goes to the focused window itself, not to a widget.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    lascia_finire();
    QVERIFY(f.classe().Pannello_Aperto());
    // The tab click changed nothing: the activity is still the first.
    QCOMPARE(p.stato().Attivita_Corrente, COSTRUISCI);
    QVERIFY(!f.box()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    // F1 opened no guide anywhere in the main window's tree.
    QVERIFY(f.findChildren<frmHelp*>().isEmpty());
    QVERIFY(p.cue().isEmpty());
    // The keys are the names' still: Enter on a name chooses it.
    QVERIFY(pannello.pulsanti().front()->hasFocus());
    tasto(Qt::Key_Right);
    tasto(Qt::Key_Return);
    lascia_finire();
    QVERIFY(!f.classe().Pannello_Aperto());
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Bruno"));
    // The box, held back while the panel asked, shows once a name is chosen.
    QVERIFY(f.box()->isVisible());
    // Afterwards the tabs act as ever.
    QTest::mouseClick(f.Opzione(QUADRATI_1), Qt::LeftButton);
    // The tab click now takes effect.
    QCOMPARE(p.stato().Attivita_Corrente, QUADRATI_1);
}

void TestClassSession::the_panel_lets_the_program_end_data()
{
    QTest::addColumn<QString>("come");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("Alt+F4") << QStringLiteral("alt+f4");
    QTest::newRow("Chiudi") << QStringLiteral("chiudi");
}

void TestClassSession::the_panel_lets_the_program_end()
{
    QFETCH(QString, come);
    ProgramFixture p;
    Form1& f = p.form();
    QTRY_VERIFY(f.isActiveWindow());
    classe(p, "Anna\n");
    // Each row ends the program a different way while the panel is open.
    if (come == QLatin1String("esc"))
        tasto(Qt::Key_Escape);
    else if (come == QLatin1String("alt+f4"))
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F4, Qt::AltModifier);
    else
        QTest::mouseClick(f.Command1(), Qt::LeftButton);
    // Any of the three hides the main window, so the panel does not block quitting.
    QVERIFY(!f.isVisible());
}

void TestClassSession::names_saved_in_the_class_window_are_offered_at_once_data()
{
    QTest::addColumn<bool>("registro_a_parte");
    QTest::newRow("record in the task folder") << false;
    QTest::newRow("record in a folder of its own (--risultati)") << true;
}

// The teacher writes the class in "Classe..." and saves: the name beside the tabs comes, and
// "Chi sei?" offers those names at once; a name renamed later is offered renamed. The list is the
// task folder's, whatever folder keeps the record.
void TestClassSession::names_saved_in_the_class_window_are_offered_at_once()
{
    QFETCH(bool, registro_a_parte);
    // Used as the record folder only in the second row, otherwise just unused.
    QTemporaryDir registro;
    // Another list beside a record kept apart is not the class's.
    if (registro_a_parte) {
        // This list "Zeno" must never be offered, since the class list is read from the task
        // folder.
        QFile altra(registro.filePath(FILE_CLASSE));
        QVERIFY(altra.open(QIODevice::WriteOnly));
        altra.write("Zeno\n");
    }
    // An empty path keeps the record in the task folder.
    ProvaEditor e(registro_a_parte ? registro.path() : QString());
    Form1& f = e.f();
    // No class list yet, so nothing asks at start.
    QVERIFY(!f.classe().Pannello_Aperto());
    e.Apri_Editor();
    // Opens "Classe..." from the editor menu, lets the caller change it, then saves. A failing
    // QVERIFY inside returns only from the lambda.
    const auto scrivi_classe = [&e](const std::function<void(FinestraClasse&)>& cambia) {
        e.Dal_Menu_Editor(e.editor().mn_classe());
        lascia_finire();
        auto* finestra = e.f().findChild<FinestraClasse*>();
        QVERIFY(finestra && finestra->isVisible());
        cambia(*finestra);
        QTest::mouseClick(finestra->salva(), Qt::LeftButton);
        lascia_finire();
    };
    // Opens the panel through the name button, reads its captions, then closes it with "Nessuno"
    // so the next step starts with no panel open.
    const auto offerti = [&f] {
        QTest::mouseClick(&f.classe().nome(), Qt::LeftButton);
        const QStringList testi = Testi(f.classe().pannello());
        QTest::mouseClick(f.classe().pannello().pulsanti().back(), Qt::LeftButton); // "Nessuno"
        lascia_finire();
        return testi;
    };
    scrivi_classe([](FinestraClasse& finestra) {
        // Typing a name and pressing Enter adds it to the window's list.
        for (const char* nome : {"Anna", "Bruno"}) {
            QTest::keyClicks(finestra.nome(), QLatin1String(nome));
            QTest::keyClick(finestra.nome(), Qt::Key_Return);
        }
    });
    QVERIFY(f.classe().nome().isVisible());
    // Beside the type buttons of an 800 px screen it shows shortened.
    QCOMPARE(f.classe().nome().toolTip(), NESSUNO);
    QCOMPARE(offerti(), (QStringList{"Anna", "Bruno", "Nessuno"}));

    // Selects the first name and replaces the edit's text before clicking rename.
    scrivi_classe([](FinestraClasse& finestra) {
        finestra.lista()->setCurrentRow(0);
        finestra.nome()->selectAll();
        QTest::keyClicks(finestra.nome(), QStringLiteral("Anna Maria"));
        QTest::mouseClick(finestra.rinomina(), Qt::LeftButton);
    });
    QCOMPARE(offerti(), (QStringList{"Anna Maria", "Bruno", "Nessuno"}));
    // The saved list is in the task folder in both rows.
    QVERIFY(QFileInfo::exists(e.s().Cartella_Compiti + FILE_CLASSE));
}

BASTELLI_TEST(TestClassSession)
#include "test_class_session.moc"
