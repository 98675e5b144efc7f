/*
 * Checks the tasks activity of the main window: opening it shows four type buttons, paints the
 * task's rods, the frame and the typed line on the sheet, and judges what the child types in the
 * answer box. Each test builds a ProgrammaConCompiti, writes task files into a type folder with
 * Scrivi, and calls Apri_Compiti before driving the window with QtTest clicks and keys. Results
 * are read from c.p.stato(), from pixels of the sheet's Immagine(), and from the sounds in
 * c.p.cue() and the pauses in c.p.pacing.attese. Tests clear those pauses, or drain the sounds
 * with a bare cue() call, just before the step they measure. Some hold a Ctrl+Alt+Shift chord so
 * that a step the lock would refuse goes through.
 */
#include "activities/task_activity.h"
#include "activities/answer_box.h"
#include "activities/feedback.h"
#include "controls/picture_button.h"
#include "core/lock_warning.h"
#include "rodbox/rod_box.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "support/file_contents.h"
#include "support/task_window_fixture.h"
#include "support/test_registry.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QTest>

namespace {
// Colour every pixel of the answer box's frame must have; pixels one step outside it must not.
const QColor BLU_CORNICE(0, 0, 255);
// Background expected on a type button that is not the chosen one; the chosen one is yellow, (255,
// 255, 0).
const QColor NON_SCELTO(0xED, 0xEE, 0xEE);

// Keys reach the window's handlers through the focused control, as on a desktop.
void attiva(Form1& f)
{
    // Without an active window QApplication::focusWidget() returns null, and the key helpers below
    // would have no widget to send to.
    QApplication::setActiveWindow(&f);
    f.foglio()->setFocus();
}

void tieni_accordo()
{
    // Shift is pressed with Ctrl and Alt and not released here, so the chord stays held until a
    // test sends the matching keyRelease. It needs attiva first, for a focused widget to receive
    // it.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
}

std::vector<Bastello*> visibili(Form1& f)
{
    // Only visible rod controls are kept; in the tasks activity the rods are painted on the sheet,
    // so an empty result shows that no rod control was left showing.
    std::vector<Bastello*> elenco;
    for (Bastello* b : f.bastelli()->Tutti())
        if (b->isVisible())
            elenco.push_back(b);
    return elenco;
}

// The bounding box of the typed text's pixels (dark grey; the grid is lighter) in a band of the sheet.
QRect testo_scritto(const QImage& foglio, const QRect& fascia)
{
    // Starts as a null QRect; each pixel darker than 0xA8 in all three channels is united into it,
    // so it grows to their bounding box and stays empty when the band holds no such pixel.
    QRect trovato;
    for (int y = fascia.top(); y <= fascia.bottom(); ++y)
        for (int x = fascia.left(); x <= fascia.right(); ++x) {
            const QColor c = foglio.pixelColor(x, y);
            if (c.red() < 0xA8 && c.green() < 0xA8 && c.blue() < 0xA8)
                trovato |= QRect(x, y, 1, 1);
        }
    return trovato;
}

int conta(const std::vector<int>& attese, int ms)
{
    // The fixture records every wait in pacing.attese, so counting the 10 ms entries counts typed
    // characters, and the 50 ms entries count pauses at blanks.
    return static_cast<int>(std::count(attese.begin(), attese.end(), ms));
}
}

// QtTest runs each private slot as a test; a slot ending in _data only fills the rows that the
// slot of the same name without the suffix reads with QFETCH.
class TestTasksActivity : public QObject
{
    Q_OBJECT
private slots:
    void typeButtonsShowOnlyInTheTasks();
    void taskIsDrawnTypedAndFramed();
    void taskPlacedOffTheSheetIsBroughtOnIt_data();
    void taskPlacedOffTheSheetIsBroughtOnIt();
    void everyTypeTakesItsOwnFolder();
    void emptyFolderLeavesTheChildFree();
    void typeButtonUnderTheLock();
    void answer_data();
    void answer();
    void smileLeavesTheTaskTextReadable();
    void taskWithoutSolutionLeavesTheChildFree_data();
    void taskWithoutSolutionLeavesTheChildFree();
    void enterProposesTheNextTask();
    void editorLoadGivesMovableRods();
    void rodBoxGivesRodsOnlyToTheEditor();
};

void TestTasksActivity::typeButtonsShowOnlyInTheTasks()
{
    // Before the tasks are opened the four type buttons already have their place, tooltip and
    // icon, but are hidden.
    ProgrammaConCompiti c;
    Form1& f = c.f();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    const QStringList nomi{QStringLiteral("Perimetri"), QStringLiteral("Aree quadrati"),
                           QStringLiteral("Aree rettangoli"), QStringLiteral("Forme")};
    for (int i = 0; i < 4; ++i) {
        // Buttons start 34 px apart and are 35 wide, so each overlaps the next by one pixel: x =
        // 450, 484, 518, 552.
        QCOMPARE(f.Tipo(i)->geometry(), QRect(450 + 34 * i, 5, 35, 27));
        QCOMPARE(f.Tipo(i)->toolTip(), nomi[i]);
        QVERIFY(!f.Tipo(i)->icon().isNull());
        QVERIFY(!f.Tipo(i)->isVisible());
    }
    QCOMPARE(f.Opzione(3)->text(), QStringLiteral("Aree perimetri e ..."));
    QCOMPARE(f.Opzione(3)->geometry(), QRect(287, 5, 159, 27));

    // Opening selects activity 3 and, with it, type 0: both buttons are highlighted in yellow and
    // the other three types are not.
    c.Apri_Compiti();
    QCOMPARE(c.p.stato().Attivita_Corrente, 3);
    QCOMPARE(c.p.stato().Tipo_Attivita, 3);
    QCOMPARE(f.Opzione(3)->BackColor(), QColor(255, 255, 0));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(f.Tipo(i)->isVisible());
        QCOMPARE(f.Tipo(i)->BackColor(), i == 0 ? QColor(255, 255, 0) : NON_SCELTO);
    }

    // The answer is typed first, so the task is solved when the first tab is clicked; leaving the
    // activity hides the type buttons again.
    QTest::keyClicks(f.Text1(), QStringLiteral("20"));
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QCOMPARE(c.p.stato().Attivita_Corrente, 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!f.Tipo(i)->isVisible());
}

void TestTasksActivity::taskIsDrawnTypedAndFramed()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    const QString percorso = c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    // Pauses are cleared just before opening, so the count at the end holds only the typing of
    // this task's line.
    c.p.pacing.attese.clear();
    c.Apri_Compiti();
    Stato& s = c.p.stato();
    QCOMPARE(s.Figura_Corrente.Percorso, percorso);
    QCOMPARE(s.Figura_Corrente.Soluzione, QStringLiteral("20"));
    QVERIFY(!s.Compito_Risolto);

    // One snapshot of the sheet serves every pixel check below.
    const QImage foglio = f.foglio()->Immagine();
    // Rods drawn in their colours with black outlines: rows 3 and 7, columns 2 and 6.
    QCOMPARE(foglio.pixelColor(112, 87), s.Colori_Bastelli[4]);
    QCOMPARE(foglio.pixelColor(62, 137), s.Colori_Bastelli[2]);
    QCOMPARE(foglio.pixelColor(162, 137), s.Colori_Bastelli[2]);
    for (const QPoint nero : {QPoint(50, 87), QPoint(175, 87), QPoint(112, 75), QPoint(112, 100), QPoint(112, 200)})
        QCOMPARE(foglio.pixelColor(nero), QColor(0, 0, 0));
    // The rods are pixels of the sheet, not controls, so no rod widget is visible.
    QVERIFY(visibili(f).empty());

    // The answer box inside its blue frame from (250, 425) to (300, 450).
    QVERIFY(f.Text1()->isVisible());
    QVERIFY(f.Text1()->isEnabled());
    // The box sits one pixel inside the frame: from (251, 426), 49 wide and 24 high, it ends at x
    // 299 and y 449, leaving the lines x 250 and 300, y 425 and 450 for the blue.
    QCOMPARE(f.Text1()->geometry(), QRect(251, 426, 49, 24));
    // The box takes no more characters than the solution has: "20" gives 2.
    QCOMPARE(f.Text1()->maxLength(), 2);
    for (const QPoint blu : {QPoint(250, 425), QPoint(300, 425), QPoint(250, 450), QPoint(300, 450), QPoint(275, 425),
                             QPoint(250, 437), QPoint(300, 437), QPoint(275, 450)})
        QCOMPARE(foglio.pixelColor(blu), BLU_CORNICE);
    // One pixel outside each side is not blue, so the frame does not spread past its four lines.
    for (const QPoint fuori : {QPoint(249, 437), QPoint(301, 437), QPoint(275, 424), QPoint(275, 451)})
        QVERIFY(foglio.pixelColor(fuori) != BLU_CORNICE);

    // The line typed at 10 ms a character from (50, 373 + 25 - h): (50, 376) for a letter 22 high.
    const QString consegna = QStringLiteral("Quanto misura il perimetro?");
    // One 10 ms pause per character of the line: 27 for "Quanto misura il perimetro?".
    QCOMPARE(conta(c.p.pacing.attese, 10), consegna.size());
    const QFontMetrics metriche(f.foglio()->font());
    const int alto = 373 + 25 - f.foglio()->Altezza_Testo(QStringLiteral("A"));
    // tightBoundingRect is measured from the baseline, so shifting it down by the ascent from the
    // line's top gives where the pixels should be.
    const QRect atteso = metriche.tightBoundingRect(consegna).translated(50, alto + metriche.ascent());
    // The band from (40, 330) to (539, 419) holds the line and stops above the answer frame at y
    // 425, whose blue is light enough to be passed over anyway.
    const QRect scritto = testo_scritto(foglio, QRect(40, 330, 500, 90));
    QVERIFY2(std::abs(scritto.left() - atteso.left()) <= 1 && std::abs(scritto.top() - atteso.top()) <= 1,
             qPrintable(QStringLiteral("text at (%1, %2), expected (%3, %4)")
                            .arg(scritto.left()).arg(scritto.top()).arg(atteso.left()).arg(atteso.top())));
    // The right edge is allowed two pixels of difference, the left and top one.
    QVERIFY(std::abs(scritto.right() - atteso.right()) <= 2);
}

void TestTasksActivity::taskPlacedOffTheSheetIsBroughtOnIt_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("soluzione");
    // Each row puts both the line and the answer off the sheet, with the first two fields as
    // position: once at negative coordinates, once far past the right and bottom.
    QTest::newRow("above and left of the sheet") << "-400|-300|500|Dove sono?" << "-300|-200|75|20";
    QTest::newRow("beyond its right and bottom") << "5000|9000|500|Dove sono?" << "6000|8000|75|20";
}

// A hand-made file may place its answer and text off the sheet: the child would answer blind. They
// are drawn wholly on the sheet; the file stays as it is.
void TestTasksActivity::taskPlacedOffTheSheetIsBroughtOnIt()
{
    QFETCH(QString, linea);
    QFETCH(QString, soluzione);
    ProgrammaConCompiti c;
    Form1& f = c.f();
    // Written as a task file is, in Windows-1252 with CRLF line ends, so that the byte comparison
    // at the end shows loading does not rewrite it.
    const QByteArray file = In_Windows1252(QStringLiteral("[BASTELLI]\r\n1=2,3,5,1\r\n[CONSEGNA]\r\nInfo1=") + linea
                                           + QStringLiteral("\r\nSolve=") + soluzione + QStringLiteral("\r\n"));
    const QString percorso = c.Scrivi(0, QStringLiteral("Fig_001.txt"), file);
    c.Apri_Compiti();
    const QRect foglio = f.foglio()->rect();
    QVERIFY(f.Text1()->isVisible());
    // The whole box, not only part of it, lies on the sheet.
    QVERIFY(foglio.contains(f.Text1()->geometry()));
    // Its blue frame drawn around it, on the sheet.
    const QImage immagine = f.foglio()->Immagine();
    // The frame is one pixel outside the box on every side, so its corners are the box's corners
    // moved out by one.
    const QRect cornice = f.Text1()->geometry().adjusted(-1, -1, 1, 1);
    QCOMPARE(immagine.pixelColor(cornice.topLeft()), BLU_CORNICE);
    QCOMPARE(immagine.pixelColor(cornice.bottomRight()), BLU_CORNICE);
    // Some dark text found anywhere on the sheet shows the line was drawn where it can be seen.
    QVERIFY(!testo_scritto(immagine, foglio).isEmpty());
    QCOMPARE(Contenuto(percorso), file);
}

void TestTasksActivity::everyTypeTakesItsOwnFolder()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    Stato& s = c.p.stato();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    c.Apri_Compiti();
    // The first task is solved before the type changes; the new task must then start unsolved.
    QTest::keyClicks(f.Text1(), QStringLiteral("20"));
    QVERIFY(s.Compito_Risolto);

    // A type folder that is missing is made, with that type's starter tasks, and one of them shown.
    QVERIFY(QDir(c.Cartella(1)).removeRecursively());
    QTest::mouseClick(f.Tipo(1), Qt::LeftButton);
    QCOMPARE(s.Cartella_Figure, c.Cartella(1));
    QVERIFY(QFileInfo(s.Figura_Corrente.Percorso).dir() == QDir(c.Cartella(1)));
    // The starter tasks written into the new folder number at least 12.
    QVERIFY(QDir(c.Cartella(1)).entryList(QDir::Files).size() >= 12);
    // Only the clicked type stays checked and yellow; the one before it goes back to the unchosen
    // colour.
    QVERIFY(f.Tipo(1)->isChecked() && !f.Tipo(0)->isChecked());
    QCOMPARE(f.Tipo(1)->BackColor(), QColor(255, 255, 0));
    QCOMPARE(f.Tipo(0)->BackColor(), NON_SCELTO);
    QVERIFY(!s.Compito_Risolto);
}

void TestTasksActivity::emptyFolderLeavesTheChildFree()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    Stato& s = c.p.stato();
    // A teacher leaves an unsolved square with the chord for a type that has no task yet.
    attiva(f);
    // Another activity is chosen and left unsolved, so the switch to the tasks needs the chord.
    QTest::mouseClick(f.Opzione(5), Qt::LeftButton);
    QVERIFY(!s.Compito_Risolto);
    c.p.pacing.attese.clear();
    tieni_accordo();
    // No task file was written for type 0, so its folder has nothing to show and no answer box
    // appears.
    c.Apri_Compiti();
    QCOMPARE(s.Attivita_Corrente, 3);
    QVERIFY(s.Figura_Corrente.Percorso.isEmpty());
    QVERIFY(!f.Text1()->isVisible());
    // "NESSUN COMPITO PRESENTE, ..." typed with a 50 ms pause at each of its seven blanks.
    QCOMPARE(conta(c.p.pacing.attese, 50), 7);
    QCOMPARE(conta(c.p.pacing.attese, 10), 57);
    // With nothing to answer the task counts as solved, so the child is not held in it.
    QVERIFY(s.Compito_Risolto);

    // The chord is released before leaving, so the switch at the next click is allowed by the
    // solved state alone.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    // Drains the sounds so that only those of the tab click are checked below.
    c.p.cue();
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QCOMPARE(s.Attivita_Corrente, 0);
    QVERIFY(!c.p.cue().contains(QStringLiteral("errato")));
}

void TestTasksActivity::typeButtonUnderTheLock()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    Stato& s = c.p.stato();
    const QString percorso = c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    // The type 2 folder gets a task with its own solution, "9", so that a real switch can be told
    // apart from the type 0 task.
    c.Scrivi(2, QStringLiteral("Fig_001.txt"), Compito_Cornice(QStringLiteral("Quanti quadretti?"), QStringLiteral("9")));
    attiva(f);
    c.Apri_Compiti();
    // Drains the opening's sounds; the next cue() holds only the refusal.
    c.p.cue();

    // Refused: the clicked type is not kept, and nothing else changes.
    QTest::mouseClick(f.Tipo(2), Qt::LeftButton);
    const QStringList suoni = c.p.cue();
    QCOMPARE(suoni.first(), QStringLiteral("errato"));
    // The refusal plays "errato" first, then one "tasto" for each non-blank character of the lock
    // warning.
    QCOMPARE(suoni.count(QStringLiteral("tasto")), QString(AVVISO_BLOCCO).remove(QLatin1Char(' ')).size());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!f.Tipo(i)->isChecked());
    QCOMPARE(s.Cartella_Figure, c.Cartella(0));
    QCOMPARE(s.Figura_Corrente.Percorso, percorso);
    QVERIFY(!s.Compito_Risolto);
    // A second refused click plays only "errato": the warning is not typed again.
    QTest::mouseClick(f.Tipo(2), Qt::LeftButton);
    QCOMPARE(c.p.cue(), QStringList{QStringLiteral("errato")});

    // With the chord held the type changes.
    tieni_accordo();
    // With the chord held the same click is obeyed: folder, task, check mark and colour all follow
    // type 2.
    QTest::mouseClick(f.Tipo(2), Qt::LeftButton);
    QCOMPARE(s.Cartella_Figure, c.Cartella(2));
    QCOMPARE(s.Figura_Corrente.Percorso, c.Cartella(2) + QStringLiteral("Fig_001.txt"));
    QCOMPARE(s.Figura_Corrente.Soluzione, QStringLiteral("9"));
    QVERIFY(f.Tipo(2)->isChecked());
    QCOMPARE(f.Tipo(2)->BackColor(), QColor(255, 255, 0));
}

void TestTasksActivity::answer_data()
{
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("casella");
    // The box shows what is kept after filtering: empty after a wrong answer, the typed text once
    // right or not yet judged.
    QTest::addColumn<int>("esito"); // 1 right, -1 wrong, 0 not judged yet
    QTest::newRow("number, right") << "20" << "20" << "20" << 1;
    QTest::newRow("number, wrong: emptied") << "20" << "21" << "" << -1;
    // A numeric solution takes no letters: "a2x0" leaves "20" in the box, which is right.
    QTest::newRow("number takes no letters") << "20" << "a2x0" << "20" << 1;
    // No judgement is made while the text is shorter than the solution.
    QTest::newRow("not yet as long") << "20" << "2" << "2" << 0;
    QTest::newRow("typed in capitals") << "cm" << "CM" << "CM" << 1;
    QTest::newRow("solution in capitals") << "QUADRATO" << "Quadrato" << "Quadrato" << 1;
    QTest::newRow("letters, wrong") << "cm" << "mm" << "" << -1;
    // The box's length limit stops the third key, so "cmm" ends as "cm", which is right.
    QTest::newRow("no more than the solution") << "cm" << "cmm" << "cm" << 1;
}

void TestTasksActivity::answer()
{
    QFETCH(QString, soluzione);
    QFETCH(QString, tasti);
    QFETCH(QString, casella);
    QFETCH(int, esito);
    ProgrammaConCompiti c;
    Form1& f = c.f();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice(QStringLiteral("Che cosa misura?"), soluzione));
    c.Apri_Compiti();
    // The box's limit is the solution's length, so a judgement comes when that many characters are
    // in it.
    QCOMPARE(f.Text1()->maxLength(), soluzione.size());
    // Drains the opening's sounds so that only the answer's sound is looked for.
    c.p.cue();
    QTest::keyClicks(f.Text1(), tasti);
    QCOMPARE(f.Text1()->text(), casella);
    QCOMPARE(c.p.stato().Compito_Risolto, esito == 1);
    // A right answer locks the box by making it read-only; a wrong or unfinished one leaves it
    // editable.
    QCOMPARE(f.Text1()->isReadOnly(), esito == 1);
    // Punteggio gets one entry per judged answer, 1 for right and -1 for wrong, and none while the
    // answer is unfinished.
    if (esito == 0)
        QVERIFY(f.riscontro()->Punteggio.empty());
    else
        QCOMPARE(f.riscontro()->Punteggio, Punteggio_Lista{esito});
    if (esito != 0)
        QVERIFY(c.p.cue().contains(esito == 1 ? QStringLiteral("esatto") : QStringLiteral("errato")));
}

// A line typed across the middle of the sheet, where the smile would go: the smile goes beside it,
// and every pixel of the line is as it was.
void TestTasksActivity::smileLeavesTheTaskTextReadable()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    // The line starts at x 250 and is long enough to cross the middle of the sheet.
    const QString testo = QStringLiteral("[BASTELLI]\r\n1=2,3,5,1\r\n[CONSEGNA]\r\n"
                                         "Info1=250|373|600|Quanto misura il perimetro di questa figura?\r\n"
                                         "Solve=250|550|75|20\r\n");
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), In_Windows1252(testo));
    c.Apri_Compiti();
    const QImage prima = f.foglio()->Immagine();
    QCOMPARE(f.foglio()->Testi_Segnati().size(), size_t(1));
    const QRect riga = f.foglio()->Testi_Segnati().front();
    // An 84 by 84 square centred on the sheet, where the smile would go.
    const QRect centro((f.foglio()->width() - 84) / 2, (f.foglio()->height() - 84) / 2, 84, 84);
    QVERIFY2(riga.intersects(centro), "the line must lie where the smile would go");

    QTest::keyClicks(f.Text1(), QStringLiteral("20"));
    QVERIFY(c.p.stato().Compito_Risolto);
    const QImage dopo = f.foglio()->Immagine();
    const qreal d = dopo.devicePixelRatio();
    // Testi_Segnati is in logical pixels and the image in device pixels, so the rectangle is
    // scaled by the image's device pixel ratio.
    const QRect pixel_riga(riga.topLeft() * d, riga.size() * d);
    QCOMPARE(dopo.copy(pixel_riga), prima.copy(pixel_riga));
    // The smile is there all the same, next to the line.
    QRect cambiato;
    // Rows from 50 logical pixels above the sheet's bottom edge downward are left out of the
    // comparison.
    for (int y = 0; y < dopo.height(); ++y)
        for (int x = 0; x < dopo.width(); ++x)
            if (dopo.pixel(x, y) != prima.pixel(x, y) && y < (f.foglio()->height() - 2 * 25) * d)
                cambiato |= QRect(x, y, 1, 1);
    // The changed area is more than 40 logical pixels each way, so the smile was drawn even though
    // the middle was taken.
    QVERIFY(cambiato.width() > 40 * d && cambiato.height() > 40 * d);
    // The smile lies wholly above or wholly below the line's rows.
    QVERIFY2(cambiato.bottom() < pixel_riga.top() || cambiato.top() > pixel_riga.bottom(),
             qPrintable(QStringLiteral("smile from y %1 to %2").arg(cambiato.top()).arg(cambiato.bottom())));
}

void TestTasksActivity::taskWithoutSolutionLeavesTheChildFree_data()
{
    QTest::addColumn<QString>("soluzione");
    // A null string makes the file with no Solve key; an empty one writes the key with no
    // solution.
    QTest::newRow("no Solve key") << QString();
    QTest::newRow("Solve without a solution") << QStringLiteral("");
}

void TestTasksActivity::taskWithoutSolutionLeavesTheChildFree()
{
    QFETCH(QString, soluzione);
    ProgrammaConCompiti c;
    Form1& f = c.f();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice(QStringLiteral("Guarda la figura."), soluzione));
    c.Apri_Compiti();
    // The task is loaded, but there is nothing to answer: no box and no frame.
    QVERIFY(!c.p.stato().Figura_Corrente.Percorso.isEmpty());
    QVERIFY(!f.Text1()->isVisible());
    // (250, 437) is on the frame's left line for the Compito_Cornice task.
    QVERIFY(f.foglio()->Immagine().pixelColor(250, 437) != BLU_CORNICE);
    // Counted as solved, so leaving for the first tab plays no "errato".
    QVERIFY(c.p.stato().Compito_Risolto);
    c.p.cue();
    QTest::mouseClick(f.Opzione(0), Qt::LeftButton);
    QCOMPARE(c.p.stato().Attivita_Corrente, 0);
    QVERIFY(!c.p.cue().contains(QStringLiteral("errato")));
}

void TestTasksActivity::enterProposesTheNextTask()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    Stato& s = c.p.stato();
    // Three tasks are written, so Enter has another one to propose.
    for (const QString& nome : {QStringLiteral("Fig_001.txt"), QStringLiteral("Fig_002.txt"), QStringLiteral("Fig_003.txt")})
        c.Scrivi(0, nome, Compito_Cornice());
    attiva(f);
    c.Apri_Compiti();
    const QString primo = s.Figura_Corrente.Percorso;
    QVERIFY(!primo.isEmpty());

    // Unsolved, Enter is refused.
    c.p.cue();
    // Sent to the sheet focused by attiva; the task is unsolved, so Enter keeps the same task and
    // plays "errato".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(s.Figura_Corrente.Percorso, primo);
    QCOMPARE(c.p.cue().first(), QStringLiteral("errato"));

    QTest::keyClicks(f.Text1(), QStringLiteral("20"));
    QVERIFY(s.Compito_Risolto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Once solved, Enter loads another task, unsolved, with an empty box that can be edited again.
    QVERIFY(s.Figura_Corrente.Percorso != primo);
    QVERIFY(!s.Compito_Risolto);
    QVERIFY(f.Text1()->text().isEmpty());
    QVERIFY(!f.Text1()->isReadOnly());
    // The tally of the same activity stays.
    QCOMPARE(f.riscontro()->Punteggio, Punteggio_Lista{1});
}

void TestTasksActivity::editorLoadGivesMovableRods()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    Stato& s = c.p.stato();
    const QString percorso = c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    c.Apri_Compiti();
    // What switching the editor on does before it loads the task.
    s.Figura_Corrente.Modo_Edit = true;
    s.Compito_Risolto = true;
    c.p.pacing.attese.clear();
    f.compiti().Carica_Figura(percorso);

    const auto rods = visibili(f);
    // The four rods of the task come back as enabled controls, in the file's order: two horizontal
    // 125 by 25, then two vertical 25 by 75.
    QCOMPARE(rods.size(), size_t(4));
    const std::vector<QRect> posti{{50, 75, 125, 25}, {50, 175, 125, 25}, {50, 100, 25, 75}, {150, 100, 25, 75}};
    for (size_t i = 0; i < rods.size(); ++i) {
        QCOMPARE(rods[i]->geometry(), posti[i]);
        // The first two rods take colour 4 and the others colour 2, the same colours the task
        // painted on the sheet.
        QCOMPARE(rods[i]->BackColor(), s.Colori_Bastelli[i < 2 ? 4 : 2]);
        QVERIFY(rods[i]->isEnabled());
    }
    QCOMPARE(s.Figura_Corrente.Percorso, percorso);
    QVERIFY(s.Compito_Risolto);
    QVERIFY(!f.Text1()->isVisible());
    // In the editor the task's line is not typed, so no 10 ms pause is recorded.
    QCOMPARE(conta(c.p.pacing.attese, 10), 0);
    // Nothing drawn: the rods are controls, the sheet under them bare.
    QVERIFY(f.foglio()->Immagine().pixelColor(112, 87) != s.Colori_Bastelli[4]);

    // Dragged with the pointer, a rod follows and snaps to the grid.
    Bastello* rod = rods[0];
    // The pointer goes 50 right and 52 down of where it grabbed: (50, 75) + (50, 52) = (100, 127),
    // and the grid of 25 brings y to 125.
    QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
    muovi_premendo(rod, QPointF(55, 57));
    QTest::mouseRelease(rod, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(rod->pos(), QPoint(100, 125));
}

void TestTasksActivity::rodBoxGivesRodsOnlyToTheEditor()
{
    ProgrammaConCompiti c;
    Form1& f = c.f();
    c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    c.Apri_Compiti();
    int trascinamenti = 0;
    // The drag hook is replaced so that a drag is counted and answered with CopyAction without
    // running a real drag.
    f.box()->Esegui_Trascinamento = [&](QDrag*) {
        ++trascinamenti;
        return Qt::CopyAction;
    };
    QTest::mousePress(f.box()->Label1(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(f.box()->Label1(4), Qt::LeftButton, {}, QPoint(5, 5));
    // Outside the editor a press on a box rod starts no drag.
    QCOMPARE(trascinamenti, 0);
    c.p.stato().Figura_Corrente.Modo_Edit = true;
    QTest::mousePress(f.box()->Label1(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(f.box()->Label1(4), Qt::LeftButton, {}, QPoint(5, 5));
    // With Modo_Edit set, the same press and release start exactly one drag.
    QCOMPARE(trascinamenti, 1);
}

BASTELLI_TEST(TestTasksActivity)
#include "test_tasks_activity.moc"
