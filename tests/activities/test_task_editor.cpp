#include "activities/answer_box.h"
#include "activities/results_window.h"
#include "core/state.h"
#include "rodbox/print_panel.h"
#include "support/editor_fixture.h"
#include "support/test_registry.h"
#include "tasks/task_list.h"
#include "tasks/task_names.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QListWidget>
#include <QMenu>

namespace {
// The example's four rods: two of 5 lying at rows 3 and 7, two of 3 standing at columns 2 and 6.
void Costruisci_Cornice(ProvaEditor& e)
{
    e.Prendi(4, {50, 75});
    e.Prendi(4, {50, 175});
    // The right button carries the same rod standing.
    const QPoint presa(2, 2);
    for (const QPoint angolo : {QPoint(50, 100), QPoint(150, 100)}) {
        e.box().Esegui_Trascinamento = [&e, angolo, presa](QDrag* trascinamento) {
            e.f().foglio()->Ricevi_Caduta(trascinamento->mimeData(), angolo + QPoint(12, 2));
            return Qt::CopyAction;
        };
        QTest::mousePress(e.box().Label1(2), Qt::RightButton, {}, presa);
        QTest::mouseRelease(e.box().Label1(2), Qt::RightButton, {}, presa);
        lascia_finire();
    }
}

QStringList Voci(const QMenu* menu)
{
    QStringList voci;
    for (const QAction* a : menu->actions())
        voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return voci;
}

// The right button released on a line's handle.
void Destro_Sulla_Maniglia(Info* linea)
{
    QTest::mouseClick(linea, Qt::RightButton, {}, QPoint(linea->width() - 15, 12));
}
} // namespace

class TestTaskEditor : public QObject
{
    Q_OBJECT
private slots:
    void editButtonOpensOnlyWithItsKeys_data();
    void editButtonOpensOnlyWithItsKeys();
    void enteringTurnsTheTaskIntoRodsAndLines();
    void leaving_data();
    void leaving();
    void leavingANewTaskNeverSaved();
    void editorMenu();
    void lineMenu();
    void newTaskSavedByEnter();
    void exampleWrittenAndReadBack();
    void saveSkipsWhatTheFileCannotHold();
    void ctrlS_data();
    void ctrlS();
    void saveThatCannotWrite_data();
    void saveThatCannotWrite();
    void starterTaskSavedUnchangedKeepsItsBytes();
};

void TestTaskEditor::editButtonOpensOnlyWithItsKeys_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<bool>("lettera");
    QTest::addColumn<Qt::MouseButton>("pulsante");
    QTest::addColumn<bool>("aperto");
    QTest::addColumn<bool>("rifiuto");
    QTest::newRow("Ctrl and the letter") << Qt::KeyboardModifiers(Qt::ControlModifier) << true << Qt::LeftButton << true
                                         << false;
    QTest::newRow("Ctrl alone") << Qt::KeyboardModifiers(Qt::ControlModifier) << false << Qt::LeftButton << false << true;
    QTest::newRow("the letter alone") << Qt::KeyboardModifiers() << true << Qt::LeftButton << false << true;
    QTest::newRow("Ctrl and Shift with the letter")
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << true << Qt::LeftButton << false << true;
    QTest::newRow("right button") << Qt::KeyboardModifiers(Qt::ControlModifier) << true << Qt::RightButton << false
                                  << false;
}

void TestTaskEditor::editButtonOpensOnlyWithItsKeys()
{
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(bool, lettera);
    QFETCH(Qt::MouseButton, pulsante);
    QFETCH(bool, aperto);
    QFETCH(bool, rifiuto);
    ProvaEditor e;
    e.c.Apri_Compiti();
    PictureButton* check3 = e.Check3();
    QVERIFY(check3->isVisible());
    QCOMPARE(check3->toolTip(), QStringLiteral("Edit..."));
    QCOMPARE(check3->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!e.Check4()->isVisible());

    e.Clic_Edit(modificatori, lettera, pulsante);
    QCOMPARE(e.s().Figura_Corrente.Modo_Edit, aperto);
    QCOMPARE(check3->isChecked(), aperto);
    QCOMPARE(check3->BackColor(), aperto ? QColor(0xDC, 0xDD, 0xDD) : QColor(0xFE, 0xFF, 0xFF));
    QCOMPARE(e.Check4()->isVisible(), aperto);
    QCOMPARE(e.Check4()->toolTip(), QStringLiteral("Nuovo.."));
    QCOMPARE(e.Info1(0)->isVisible(), aperto);
    QCOMPARE(e.Info2()->isVisible(), aperto);
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(rifiuto ? 1 : 0));
    if (rifiuto) {
        QCOMPARE(e.c.p.messaggi.visti[0].icona, IconaMessaggio::Avviso);
        QCOMPARE(e.c.p.messaggi.visti[0].testo, QStringLiteral("Per l'editing premere la combinazione di tasti richiesta."));
        QCOMPARE(e.c.p.messaggi.visti[0].pulsanti, QList<Risposta>{Risposta::Ok});
    }
}

// A task on the sheet for the child becomes movable rods and editable lines where it stored them.
void TestTaskEditor::enteringTurnsTheTaskIntoRodsAndLines()
{
    ProvaEditor e;
    const QString percorso = e.c.Scrivi(0, QStringLiteral("Fig_001.txt"),
                                        "[BASTELLI]\r\n1=2,3,5,1\r\n2=6,4,1,3\r\n[CONSEGNA]\r\n"
                                        "Info1=50|373|500|Prima riga\r\nInfo2=75|398|300|Seconda riga\r\n"
                                        "Solve=400|500|100|12\r\n");
    e.c.Apri_Compiti();
    QVERIFY(!e.s().Compito_Risolto);
    QVERIFY(e.f().Text1()->isVisible());
    e.c.p.cue();
    e.Clic_Edit();

    QVERIFY(e.s().Compito_Risolto);
    QCOMPARE(e.s().Figura_Corrente.Percorso, percorso);
    QVERIFY(e.c.p.cue().contains(QStringLiteral("mattone")));
    const auto rods = e.Bastelli_Visibili();
    QCOMPARE(rods.size(), size_t(2));
    QCOMPARE(rods[0]->geometry(), QRect(50, 75, 125, 25));
    QCOMPARE(rods[1]->geometry(), QRect(150, 100, 25, 75));
    QVERIFY(!e.f().Text1()->isVisible());

    QCOMPARE(e.linee().Tutte().size(), size_t(2));
    QCOMPARE(e.Info1(0)->geometry(), QRect(50, 373, 500, 25));
    QCOMPARE(e.Info1(0)->Text(), QStringLiteral("Prima riga"));
    QCOMPARE(e.Info1(1)->geometry(), QRect(75, 398, 300, 25));
    QCOMPARE(e.Info1(1)->Text(), QStringLiteral("Seconda riga"));
    QVERIFY(e.Info1(1)->isVisible());
    QCOMPARE(e.Info2()->geometry(), QRect(400, 475, 100, 25));
    QCOMPARE(e.Info2()->Text(), QStringLiteral("12"));
    QCOMPARE(e.Info1(0)->toolTip(), QStringLiteral("Consegna"));
    QCOMPARE(e.Info2()->toolTip(), QStringLiteral("Soluzione"));
    QCOMPARE(e.Info2()->BackColor(), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(e.Info1(0)->BackColor(), e.Info1(0)->palette().color(QPalette::ToolTipBase));
    QCOMPARE(e.Info1(0)->font(), e.f().foglio()->font());

    // The rods move as in free building, the lines by their handles.
    Bastello* rod = rods[0];
    QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
    muovi_premendo(rod, QPointF(55, 57));
    QTest::mouseRelease(rod, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(rod->pos(), QPoint(100, 125));
}

void TestTaskEditor::leaving_data()
{
    QTest::addColumn<QString>("come");
    QTest::newRow("the Edit button") << "Edit";
    QTest::newRow("\"Edit...\" in the editor's menu") << "menu";
    QTest::newRow("the print panel opened") << "stampa";
    QTest::newRow("another tab") << "scheda";
}

// Every way out asks before it drops what was not saved; with No, the task comes back as its file
// holds it.
void TestTaskEditor::leaving()
{
    QFETCH(QString, come);
    ProvaEditor e;
    e.c.p.messaggi.risposte = {Risposta::No};
    const QByteArray salvato = Compito_Cornice();
    const QString percorso = e.c.Scrivi(0, QStringLiteral("Fig_001.txt"), salvato);
    e.Apri_Editor();
    QVERIFY(e.s().Figura_Corrente.Modo_Edit);
    e.Prendi(7, {300, 250});
    ProvaEditor::Scrivi(e.Info1(0), QStringLiteral(" cambiato"));
    e.Dal_Menu_Editor(e.editor().mn_tline(), {600, 500});
    QCOMPARE(e.linee().Tutte().size(), size_t(2));

    if (come == QLatin1String("Edit")) {
        QTest::mouseClick(e.Check3(), Qt::LeftButton);
    } else if (come == QLatin1String("menu")) {
        QMenu* menu = e.Menu_Editor();
        QVERIFY(menu->isVisible());
        QVERIFY(e.editor().mn_edit()->isChecked());
        ProvaEditor::Scegli(menu, e.editor().mn_edit());
        QVERIFY(!menu->isVisible());
    } else if (come == QLatin1String("stampa")) {
        QTest::mouseClick(e.box().stampa().Check1(), Qt::LeftButton);
        QVERIFY(!e.Check3()->isVisible());
    } else {
        QTest::mouseClick(e.f().Opzione(COSTRUISCI), Qt::LeftButton);
    }
    lascia_finire();

    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QCOMPARE(e.c.p.messaggi.visti[0].testo, QStringLiteral("Salvare le modifiche al compito?"));
    QCOMPARE(e.c.p.messaggi.visti[0].pulsanti, (QList<Risposta>{Risposta::Si, Risposta::No, Risposta::Annulla}));
    QVERIFY(!e.s().Figura_Corrente.Modo_Edit);
    QVERIFY(!e.Check3()->isChecked());
    QCOMPARE(e.Check3()->BackColor(), QColor(0xFE, 0xFF, 0xFF));
    QVERIFY(!e.Check4()->isVisible());
    QCOMPARE(e.linee().Tutte().size(), size_t(1));
    QVERIFY(!e.Info1(0)->isVisible());
    QVERIFY(!e.Info2()->isVisible());
    QVERIFY(e.Bastelli_Visibili().empty());
    QCOMPARE(Contenuto(percorso), salvato);
    if (come == QLatin1String("scheda")) {
        QVERIFY(!e.Check3()->isVisible());
        QVERIFY(e.s().Figura_Corrente.Percorso.isEmpty());
    } else {
        // The child's view of the task as it was saved: drawn, with its answer box to fill, and
        // the keyboard there.
        QCOMPARE(e.s().Figura_Corrente.Percorso, percorso);
        QVERIFY(!e.s().Compito_Risolto);
        QVERIFY(e.f().Text1()->isVisible());
        QCOMPARE(QApplication::focusWidget(), e.f().Text1());
        QCOMPARE(e.f().foglio()->Immagine().pixelColor(112, 87), e.s().Colori_Bastelli[4]);
        QVERIFY(e.f().foglio()->Immagine().pixelColor(312, 262) != e.s().Colori_Bastelli[7]);
    }
    // Closing the panel again shows the toggle, up.
    if (come == QLatin1String("stampa")) {
        QTest::mouseClick(e.box().stampa().Check1(), Qt::LeftButton);
        QVERIFY(e.Check3()->isVisible());
        QVERIFY(!e.Check4()->isVisible());
    }
}

// A new task that was never saved has no file to come back from: the lines go, the rods stay
// until the activity changes.
void TestTaskEditor::leavingANewTaskNeverSaved()
{
    ProvaEditor e;
    e.c.p.messaggi.risposte = {Risposta::No};
    e.c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    e.Apri_Editor();
    QTest::mouseClick(e.Check4(), Qt::LeftButton);
    lascia_finire();
    e.Prendi(2, {100, 100});
    QTest::mouseClick(e.Check3(), Qt::LeftButton);
    lascia_finire();
    QVERIFY(!e.s().Figura_Corrente.Modo_Edit);
    QVERIFY(!e.Info1(0)->isVisible());
    QVERIFY(!e.Info2()->isVisible());
    QCOMPARE(e.Bastelli_Visibili().size(), size_t(1));
    QCOMPARE(QDir(e.c.Cartella(0)).entryList(QDir::Files), QStringList{"Fig_001.txt"});
}

void TestTaskEditor::editorMenu()
{
    ProvaEditor e;
    e.c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    e.c.Scrivi(0, QStringLiteral("Fig_002.txt"), "[BASTELLI]\r\n1=1,1,4,1\r\n[CONSEGNA]\r\nSolve=250|450|75|4\r\n");
    // Outside the editor the right click opens the task list.
    e.c.Apri_Compiti();
    QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, QPoint(600, 300));
    QVERIFY(e.f().lista());
    QVERIFY(!e.editor().mnedit()->isVisible());
    e.f().lista()->close();

    e.Clic_Edit();
    const QPoint sul_foglio(600, 300);
    QCursor::setPos(e.f().foglio()->mapToGlobal(sul_foglio));
    QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, sul_foglio);
    QMenu* menu = e.editor().mnedit();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QCursor::pos());
    QCOMPARE(Voci(menu), (QStringList{"Edit...", "Linea testo", "Nuovo...", "Annulla eliminazione", "-", "Classe...", "Risultati...", "-", "Lista"}));
    QVERIFY(e.editor().mn_edit()->isChecked());
    // Nothing deleted yet, nothing to bring back.
    QVERIFY(!e.editor().mn_undel()->isEnabled());

    // "Linea testo": a line 125 x 25 where the pointer is, empty.
    QCursor::setPos(e.f().foglio()->mapToGlobal(QPoint(300, 200)));
    ProvaEditor::Scegli(menu, e.editor().mn_tline());
    QCOMPARE(e.linee().Tutte().size(), size_t(2));
    QCOMPARE(e.Info1(1)->geometry(), QRect(300, 200, 125, 25));
    QVERIFY(e.Info1(1)->isVisible());
    QVERIFY(e.Info1(1)->Text().isEmpty());
    // Near the sheet's edge it stays wholly on it.
    e.Dal_Menu_Editor(e.editor().mn_tline(), {e.f().foglio()->width() - 20, 300});
    QCOMPARE(e.Info1(2)->geometry(), QRect(e.f().foglio()->width() - 125, 300, 125, 25));

    // "Lista" opens the list; a task without text lines loads with the first line hidden, and
    // "Linea testo" then takes that first line instead of making another.
    e.Dal_Menu_Editor(e.editor().mn_list());
    FormList* lista = e.f().lista();
    QVERIFY(lista && lista->isVisible());
    QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {},
                      lista->File1()->visualItemRect(lista->File1()->item(1)).center());
    QTest::mouseDClick(lista->File1()->viewport(), Qt::LeftButton, {},
                       lista->File1()->visualItemRect(lista->File1()->item(1)).center());
    lascia_finire();
    QVERIFY(e.s().Figura_Corrente.Percorso.endsWith(QStringLiteral("Fig_002.txt")));
    QCOMPARE(e.linee().Tutte().size(), size_t(1));
    QVERIFY(!e.Info1(0)->isVisible());
    QCOMPARE(e.Info2()->Text(), QStringLiteral("4"));
    e.Dal_Menu_Editor(e.editor().mn_tline(), {100, 400});
    QCOMPARE(e.linee().Tutte().size(), size_t(1));
    QVERIFY(e.Info1(0)->isVisible());
    QCOMPARE(e.Info1(0)->geometry(), QRect(100, 400, 125, 25));

    // "Nuovo...": an empty sheet with the two starting lines, and no task behind it.
    e.Dal_Menu_Editor(e.editor().mn_new());
    QVERIFY(e.s().Figura_Corrente.Percorso.isEmpty());
    QVERIFY(e.Bastelli_Visibili().empty());
    QCOMPARE(e.Info1(0)->geometry(), QRect(50, 375, 500, 25));
    QCOMPARE(e.Info2()->geometry(), QRect(250, 425, 75, 25));
    QVERIFY(e.Info2()->Text().isEmpty());
    QVERIFY(!e.Check4()->isChecked());
    QVERIFY(e.s().Figura_Corrente.Modo_Edit);

    // "Risultati...": the teacher's view of the record, over the main window, read whole.
    e.Dal_Menu_Editor(e.editor().mn_risultati());
    QTRY_VERIFY(e.f().findChild<FinestraRisultati*>());
    auto* risultati = e.f().findChild<FinestraRisultati*>();
    QVERIFY(risultati->isVisible());
    QTRY_VERIFY(risultati->Letto());
    risultati->close();
}

// The right button on a line's handle: "Elimina" greyed on the first line, and the next save
// numbers the lines left without gaps.
void TestTaskEditor::lineMenu()
{
    ProvaEditor e;
    const QString percorso = e.c.Scrivi(0, QStringLiteral("Fig_001.txt"),
                                        "[BASTELLI]\r\n1=2,3,5,1\r\n[CONSEGNA]\r\nInfo1=50|373|500|uno\r\n"
                                        "Info2=50|398|500|due\r\nInfo3=50|423|500|tre\r\nSolve=250|500|75|12\r\n");
    e.Apri_Editor();
    QCOMPARE(e.linee().Tutte().size(), size_t(3));

    Destro_Sulla_Maniglia(e.Info1(0));
    QMenu* menu = e.editor().mnDel();
    QVERIFY(menu->isVisible());
    QCOMPARE(Voci(menu), (QStringList{"Elimina", "-", "Altra linea"}));
    QVERIFY(!e.editor().mn_del()->isEnabled());
    menu->close();
    // The solution line has no menu.
    Destro_Sulla_Maniglia(e.Info2());
    QVERIFY(!menu->isVisible());

    Destro_Sulla_Maniglia(e.Info1(1));
    QVERIFY(menu->isVisible());
    QVERIFY(e.editor().mn_del()->isEnabled());
    ProvaEditor::Scegli(menu, e.editor().mn_del());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(e.linee().Tutte().size(), size_t(2));
    QVERIFY(!e.Info1(1));
    QCOMPARE(e.Info1(2)->Text(), QStringLiteral("tre"));

    // "Altra linea" adds one at the pointer.
    Destro_Sulla_Maniglia(e.Info1(2));
    QCursor::setPos(e.f().foglio()->mapToGlobal(QPoint(60, 600)));
    ProvaEditor::Scegli(menu, e.editor().mn_tline2());
    QCOMPARE(e.linee().Tutte().size(), size_t(3));
    QCOMPARE(e.Info1(3)->geometry(), QRect(60, 600, 125, 25));

    ProvaEditor::Invio(e.Info1(2));
    const QByteArray h = QByteArray::number(e.f().foglio()->Altezza_Testo(QStringLiteral("A")));
    const QByteArray scritto = Contenuto(percorso);
    const int a = 395 - h.toInt(), b = 445 - h.toInt();
    QCOMPARE(scritto.mid(scritto.indexOf("[CONSEGNA]")),
             "[CONSEGNA]\r\nInfo1=50|" + QByteArray::number(a) + "|500|uno\r\nInfo2=50|" + QByteArray::number(b)
                 + "|500|tre\r\nSolve=250|500|75|12\r\n");
}

void TestTaskEditor::newTaskSavedByEnter()
{
    ProvaEditor e;
    e.c.Scrivi(0, QStringLiteral("Fig_001.txt"), Compito_Cornice());
    e.c.Scrivi(0, QStringLiteral("Fig_003.txt"), Compito_Cornice());
    e.Apri_Editor();
    QTest::mouseClick(e.Check4(), Qt::LeftButton);
    lascia_finire();
    QVERIFY(!e.Check4()->isChecked());
    QCOMPARE(QApplication::focusWidget(), e.f().foglio());
    QVERIFY(e.Bastelli_Visibili().empty());

    // With no rod on the sheet Enter writes nothing and says nothing.
    ProvaEditor::Scrivi(e.Info1(0), QStringLiteral("Quanto misura?"));
    ProvaEditor::Invio(e.Info1(0));
    QVERIFY(e.c.p.messaggi.visti.empty());
    QCOMPARE(QDir(e.c.Cartella(0)).entryList(QDir::Files), (QStringList{"Fig_001.txt", "Fig_003.txt"}));

    e.Prendi(3, {100, 100});
    ProvaEditor::Scrivi(e.Info2(), QStringLiteral(" 10 "));
    ProvaEditor::Invio(e.Info2());
    const QString nuovo = e.c.Cartella(0) + QStringLiteral("Fig_002.txt");
    QCOMPARE(e.s().Figura_Corrente.Percorso, nuovo);
    QCOMPARE(e.s().Figura_Corrente.Soluzione, QStringLiteral("10"));
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QCOMPARE(e.c.p.messaggi.visti[0].icona, IconaMessaggio::Informazione);
    QCOMPARE(e.c.p.messaggi.visti[0].testo,
             QStringLiteral("Figura salvata in : ") + e.c.Cartella(0) + QStringLiteral("\r\ncon nome : Fig_002.txt"));
    QCOMPARE(e.c.p.messaggi.visti[0].pulsanti, QList<Risposta>{Risposta::Ok});
    // The keyboard has left the line: the Enter that answers the message starts no other save.
    QCOMPARE(QApplication::focusWidget(), e.f().foglio());
    QVERIFY(Contenuto(nuovo).startsWith("[BASTELLI]\r\n1=4,4,4,1\r\n[CONSEGNA]\r\nInfo1="));

    // The same task saved again keeps its name. Its perimeter is now 14: saved all the same.
    e.Prendi(0, {300, 300});
    e.c.p.messaggi.risposte = {Risposta::Si};
    ProvaEditor::Invio(e.Info1(0));
    QCOMPARE(QDir(e.c.Cartella(0)).entryList(QDir::Files),
             (QStringList{"Fig_001.txt", "Fig_002.txt", "Fig_003.txt"}));
    QVERIFY(Contenuto(nuovo).contains("2=12,12,1,1\r\n"));
}

// The example task built in the editor is written as the format says, for the sheet's own letter
// height; loaded back, it is saved again byte for byte.
void TestTaskEditor::exampleWrittenAndReadBack()
{
    ProvaEditor e;
    e.Apri_Editor();
    Costruisci_Cornice(e);
    QCOMPARE(e.Bastelli_Visibili().size(), size_t(4));
    ProvaEditor::Scrivi(e.Info1(0), QStringLiteral("Quanto misura il perimetro?"));
    ProvaEditor::Scrivi(e.Info2(), QStringLiteral("20"));
    ProvaEditor::Invio(e.Info2());

    // The spec's example for a letter height of 22: "Info1=50|373|...".
    const int h = e.f().foglio()->Altezza_Testo(QStringLiteral("A"));
    const QByteArray atteso = "[BASTELLI]\r\n1=2,3,5,1\r\n2=2,7,5,1\r\n3=2,4,1,3\r\n4=6,4,1,3\r\n[CONSEGNA]\r\n"
                              "Info1=50|"
                              + QByteArray::number(395 - h) + "|500|Quanto misura il perimetro?\r\n"
                                                              "Solve=250|450|75|20\r\n";
    const QString percorso = e.c.Cartella(0) + QStringLiteral("Fig_001.txt");
    QCOMPARE(Contenuto(percorso), atteso);

    // Out of the editor and in again: the line comes back where its record says, and stays.
    QTest::mouseClick(e.Check3(), Qt::LeftButton);
    e.Clic_Edit();
    QCOMPARE(e.Info1(0)->geometry(), QRect(50, 395 - h, 500, 25));
    QCOMPARE(e.Info2()->geometry(), QRect(250, 425, 75, 25));
    ProvaEditor::Invio(e.Info1(0));
    QCOMPARE(Contenuto(percorso), atteso);
}

// Only what the file can hold: a rod sticking out of the sheet is left out; one that free
// movement left between squares is written at its nearest squares; blank lines leave no gap; a
// solution of blanks writes no "Solve".
void TestTaskEditor::saveSkipsWhatTheFileCannotHold()
{
    ProvaEditor e;
    // Free movement, switched on in free building, stays on.
    QTest::mouseClick(e.f().foglio(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(400, 400));
    QVERIFY(e.s().Movimento_Libero);
    e.Apri_Editor();
    e.Prendi(1, {113, 62});
    const int fondo = e.f().foglio()->height();
    e.Prendi(4, {200, fondo - 30});
    Bastello* fuori = e.Bastelli_Visibili().back();
    // Turned in place it reaches past the bottom.
    QTest::mouseClick(fuori, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(fuori->geometry().bottom() >= fondo);

    ProvaEditor::Scrivi(e.Info1(0), QStringLiteral("   "));
    e.Dal_Menu_Editor(e.editor().mn_tline(), {50, 400});
    Info* seconda = e.Info1(1);
    ProvaEditor::Scrivi(seconda, QStringLiteral("testo"));
    ProvaEditor::Scrivi(e.Info2(), QStringLiteral("  "));
    ProvaEditor::Invio(seconda);
    const int h = e.f().foglio()->Altezza_Testo(QStringLiteral("A"));
    QCOMPARE(Contenuto(e.c.Cartella(0) + QStringLiteral("Fig_001.txt")),
             "[BASTELLI]\r\n1=5,2,2,1\r\n[CONSEGNA]\r\nInfo1=50|" + QByteArray::number(420 - h) + "|125|testo\r\n");
}

void TestTaskEditor::ctrlS_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("dal_box");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<bool>("salvato");
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    QTest::newRow("main window, editor on") << true << false << ctrl << true;
    QTest::newRow("rod box, editor on") << true << true << ctrl << true;
    QTest::newRow("main window, free building") << false << false << ctrl << false;
    QTest::newRow("rod box, free building") << false << true << ctrl << false;
    QTest::newRow("rod box, Ctrl+Shift+S") << true << true << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                           << false;
}

// Ctrl+S saves only in the editor, from either window: a child building freely never fills the
// folder with tasks.
void TestTaskEditor::ctrlS()
{
    QFETCH(bool, editor);
    QFETCH(bool, dal_box);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(bool, salvato);
    ProvaEditor e;
    if (editor)
        e.Apri_Editor();
    e.Prendi(3, {100, 100});
    QVERIFY(!e.Bastelli_Visibili().empty());
    e.c.p.cue();
    // The keys go to the focused control of the active window, and through it to the window's own.
    if (dal_box) {
        QApplication::setActiveWindow(&e.box());
    } else {
        QApplication::setActiveWindow(&e.f());
        e.f().foglio()->setFocus();
    }
    QWidget* fuoco = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(fuoco);
    QTest::keyClick(fuoco, Qt::Key_S, modificatori);

    const QStringList scritti = QDir(e.c.Cartella(0)).entryList(QDir::Files);
    QCOMPARE(scritti, salvato ? QStringList{"Fig_001.txt"} : QStringList{});
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(salvato ? 1 : 0));
    // The main window's Ctrl+S sounds when it saves.
    QCOMPARE(e.c.p.cue().contains(QStringLiteral("mattone")), salvato && !dal_box);
}

void TestTaskEditor::saveThatCannotWrite_data()
{
    QTest::addColumn<QString>("come");
    QTest::newRow("new task, read-only folder") << "cartella";
    QTest::newRow("over a read-only task") << "file";
    QTest::newRow("type folder gone") << "assente";
}

// A save that cannot write says so with the error message, writes nothing and never confirms.
void TestTaskEditor::saveThatCannotWrite()
{
    QFETCH(QString, come);
    ProvaEditor e;
    const QString cartella = e.c.Cartella(0);
    QByteArray vecchio;
    if (come == QLatin1String("file")) {
        // No solution: the rod added asks no question about the perimeter.
        vecchio = Compito_Cornice(QStringLiteral("Quanto misura?"), QString());
        const QString percorso = e.c.Scrivi(0, QStringLiteral("Fig_001.txt"), vecchio);
        QVERIFY(QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    e.Apri_Editor();
    e.Prendi(3, {100, 500});
    const auto sola_lettura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                              | QFileDevice::ExeOther;
    if (come == QLatin1String("cartella"))
        QVERIFY(QFile::setPermissions(cartella, sola_lettura));
    if (come == QLatin1String("assente"))
        QVERIFY(QDir(cartella).removeRecursively());
    const QString prima = e.s().Figura_Corrente.Percorso;
    {
        ComeNessuno nessuno(e.c.p.cartella.path());
        ProvaEditor::Invio(e.Info1(0));
    }
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QCOMPARE(e.c.p.messaggi.visti[0].icona, IconaMessaggio::Errore);
    QVERIFY2(e.c.p.messaggi.visti[0].testo.startsWith(QStringLiteral("Si è verificato l'errore n° ")),
             qPrintable(e.c.p.messaggi.visti[0].testo));
    QVERIFY(e.c.p.messaggi.visti[0].testo.contains(QStringLiteral("\r\nnel salvataggio della figura.\r\n\r\n")));
    QCOMPARE(e.s().Figura_Corrente.Percorso, prima);
    QCOMPARE(QApplication::focusWidget(), e.f().foglio());
    if (come == QLatin1String("assente")) {
        QVERIFY(!QFileInfo::exists(cartella));
    } else {
        QFile::setPermissions(cartella, sola_lettura | QFileDevice::WriteOwner);
        QDir dir(cartella);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), come == QLatin1String("file") ? QStringList{"Fig_001.txt"}
                                                                                          : QStringList{});
        if (come == QLatin1String("file"))
            QCOMPARE(Contenuto(cartella + QStringLiteral("Fig_001.txt")), vecchio);
    }
}

// A starter task is written for the letter height this screen has, so a save in the editor that
// changed nothing moves no line.
void TestTaskEditor::starterTaskSavedUnchangedKeepsItsBytes()
{
    ProvaEditor e;
    QVERIFY(QDir(e.c.Cartella(0)).removeRecursively());
    e.Apri_Editor();
    const QString percorso = e.s().Figura_Corrente.Percorso;
    QVERIFY(!percorso.isEmpty());
    const QByteArray iniziale = Contenuto(percorso);
    ProvaEditor::Invio(e.Info1(0));
    lascia_finire();
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QVERIFY(e.c.p.messaggi.visti[0].testo.startsWith(QStringLiteral("Figura salvata in : ")));
    QCOMPARE(Contenuto(percorso), iniziale);
}

BASTELLI_TEST(TestTaskEditor)
#include "test_task_editor.moc"
