#include "activities/answer_box.h"
#include "activities/squares.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"
#include "support/task_window_fixture.h"
#include "support/test_registry.h"
#include "tasks/task_list.h"
#include "tasks/task_list_rules.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>

namespace {
QString testo(int n)
{
    return QStringLiteral("Compito numero %1").arg(n);
}

// A folder of n tasks, each with its own first line, and the tasks tab open on one of them.
struct ListaDiProva
{
    explicit ListaDiProva(int voci)
    {
        for (int n = 1; n <= voci; ++n)
            c.Scrivi(0, Nome_Figura(n), Compito_Cornice(testo(n)));
        QApplication::setActiveWindow(&c.f());
        c.Apri_Compiti();
    }

    // The pointer goes there on the sheet and the right button is clicked.
    FormList* Apri(QPoint pos = {200, 300})
    {
        QCursor::setPos(c.f().foglio()->mapToGlobal(pos));
        QTest::mouseClick(c.f().foglio(), Qt::RightButton, {}, pos);
        QCoreApplication::processEvents();
        return c.f().lista();
    }

    // Windows closed are destroyed once events run.
    static bool Chiusa(const QPointer<FormList>& lista)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return lista.isNull();
    }

    static QPoint Centro(FormList* lista, int riga)
    {
        return lista->File1()->visualItemRect(lista->File1()->item(riga)).center();
    }

    // As a real double click comes: a click, then the second press.
    static void Doppio_Clic(FormList* lista, int riga)
    {
        QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {}, Centro(lista, riga));
        QTest::mouseDClick(lista->File1()->viewport(), Qt::LeftButton, {}, Centro(lista, riga));
        lascia_finire();
    }

    void Risolvi() { QTest::keyClicks(c.f().Text1(), QStringLiteral("20")); }

    Stato& s() { return c.p.stato(); }

    ProgrammaConCompiti c;
};
}

class TestTaskList : public QObject
{
    Q_OBJECT
private slots:
    void opensAtThePointerSizedToItsEntries_data();
    void opensAtThePointerSizedToItsEntries();
    void clickShowsTheTaskTextAsTooltip();
    void loads_data();
    void loads();
    void refusedUnderTheLock();
    void fileThatIsNoTaskChangesNothing();
    void taskGoneWhileTheListIsOpen_data();
    void taskGoneWhileTheListIsOpen();
    void chordHeldInTheListLiftsTheLock();
    void tabClickedWhileTheTaskIsTyped_data();
    void tabClickedWhileTheTaskIsTyped();
    void closesWhenItLosesTheFocus();
    void staysWhollyOnTheScreen_data();
    void staysWhollyOnTheScreen();
};

void TestTaskList::opensAtThePointerSizedToItsEntries_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<bool>("scorre");
    QTest::newRow("3 tasks") << 3 << false;
    QTest::newRow("10 tasks") << 10 << false;
    QTest::newRow("14 tasks") << 14 << true;
}

void TestTaskList::opensAtThePointerSizedToItsEntries()
{
    QFETCH(int, voci);
    QFETCH(bool, scorre);
    ListaDiProva l(voci);
    FormList* lista = l.Apri();
    QVERIFY(lista);
    QVERIFY(lista->isVisible());
    QCOMPARE(QApplication::activeWindow(), lista);
    QVERIFY(lista->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    QCOMPARE(lista->frameStyle(), QFrame::WinPanel | QFrame::Raised);
    QCOMPARE(lista->File1()->count(), voci);

    const int h = lista->Altezza_Voce();
    QVERIFY(h > 10);
    const int riga = lista->File1()->sizeHintForRow(0);
    QCOMPARE(lista->File1()->height(), std::min(voci, 10) * riga + 2 * lista->File1()->frameWidth());
    QCOMPARE(lista->size(), lista->File1()->size() + QSize(6, 6));
    QCOMPARE(lista->pos(), l.c.f().foglio()->mapToGlobal(QPoint(200, 300)));
    QCOMPARE(lista->File1()->verticalScrollBar()->maximum() > 0, scorre);
    // Whole entries only: all of them when the list does not scroll, ten and not a pixel of an
    // eleventh when it does.
    const QRect vista = lista->File1()->viewport()->rect();
    QVERIFY(vista.contains(lista->File1()->visualItemRect(lista->File1()->item(std::min(voci, 10) - 1))));
    if (scorre)
        QVERIFY(!vista.intersects(lista->File1()->visualItemRect(lista->File1()->item(10))));

    // The task on the sheet is the entry selected, its first line the tooltip.
    const QString sul_foglio = QFileInfo(l.s().Figura_Corrente.Percorso).fileName();
    QCOMPARE(lista->File1()->selectedItems().size(), 1);
    QCOMPARE(lista->File1()->selectedItems().front()->text(), sul_foglio);
    QCOMPARE(lista->File1()->toolTip(), testo(sul_foglio.mid(4, 3).toInt()));
    QCOMPARE(lista->Nome_Selezionato(), sul_foglio);
}

void TestTaskList::clickShowsTheTaskTextAsTooltip()
{
    ListaDiProva l(14);
    FormList* lista = l.Apri();
    QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {}, ListaDiProva::Centro(lista, 1));
    QCOMPARE(lista->File1()->toolTip(), testo(2));
    QCOMPARE(lista->Nome_Selezionato(), Nome_Figura(2));
    // The keys move the selection, and the tooltip with it.
    QTest::keyClick(lista->File1(), Qt::Key_Down);
    QCOMPARE(lista->File1()->toolTip(), testo(3));
    // A task without text has no tooltip.
    l.c.Scrivi(0, Nome_Figura(2), Compito_Cornice(QString()));
    QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {}, ListaDiProva::Centro(lista, 1));
    QCOMPARE(lista->File1()->toolTip(), QString());
    QVERIFY(lista->isVisible());

    // Resting the pointer on an entry shows that entry's line, whichever is selected.
    QWidget* vista = lista->File1()->viewport();
    const QPoint sopra = ListaDiProva::Centro(lista, 4);
    QHelpEvent aiuto(QEvent::ToolTip, sopra, vista->mapToGlobal(sopra));
    QCoreApplication::sendEvent(vista, &aiuto);
    QTRY_COMPARE(QToolTip::text(), testo(5));
}

void TestTaskList::loads_data()
{
    QTest::addColumn<bool>("invio");
    QTest::newRow("double click") << false;
    QTest::newRow("Enter") << true;
}

void TestTaskList::loads()
{
    QFETCH(bool, invio);
    ListaDiProva l(3);
    l.Risolvi();
    const QString prima = l.s().Figura_Corrente.Percorso;
    const int riga = Nome_Figura(1) == QFileInfo(prima).fileName() ? 2 : 0;
    QPointer<FormList> lista = l.Apri();
    if (invio) {
        QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {}, ListaDiProva::Centro(lista, riga));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        lascia_finire();
    } else {
        ListaDiProva::Doppio_Clic(lista, riga);
    }
    QCOMPARE(l.s().Figura_Corrente.Percorso, l.c.Cartella(0) + Nome_Figura(riga + 1));
    QVERIFY(!l.s().Compito_Risolto);
    QVERIFY(l.c.f().Text1()->isVisible());
    QVERIFY(ListaDiProva::Chiusa(lista));
    // The keyboard is back in the main window, in the answer box.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &l.c.f());
    QCOMPARE(QApplication::focusWidget(), l.c.f().Text1());
}

void TestTaskList::refusedUnderTheLock()
{
    ListaDiProva l(3);
    const QString prima = l.s().Figura_Corrente.Percorso;
    const QImage foglio = l.c.f().foglio()->Immagine();
    QPointer<FormList> lista = l.Apri();
    l.c.p.cue();
    ListaDiProva::Doppio_Clic(lista, 0);
    const QStringList suoni = l.c.p.cue();
    QCOMPARE(suoni.first(), QStringLiteral("errato"));
    QCOMPARE(suoni.count(QStringLiteral("tasto")), 32); // the warning, typed once
    QCOMPARE(l.c.p.audio.eventi.front().attendi, true);
    QVERIFY(l.s().Avviso_Mostrato);
    QCOMPARE(l.s().Figura_Corrente.Percorso, prima);
    QVERIFY(ListaDiProva::Chiusa(lista));
    // The warning stands at the top left, the task below it untouched.
    const QImage dopo = l.c.f().foglio()->Immagine();
    QVERIFY(dopo.copy(0, 0, 400, 30) != foglio.copy(0, 0, 400, 30));
    QCOMPARE(dopo.copy(0, 60, 800, 500), foglio.copy(0, 60, 800, 500));

    // Enter is refused as well, now without the warning.
    lista = l.Apri();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    lascia_finire();
    QCOMPARE(l.c.p.cue(), QStringList{QStringLiteral("errato")});
    QVERIFY(ListaDiProva::Chiusa(lista));
    QCOMPARE(l.s().Figura_Corrente.Percorso, prima);
}

void TestTaskList::fileThatIsNoTaskChangesNothing()
{
    ListaDiProva l(2);
    // Text and a solution, but no rods: not a task.
    l.c.Scrivi(0, QStringLiteral("Nota.txt"),
               QByteArrayLiteral("[CONSEGNA]\r\nInfo1=50|373|500|Solo testo\r\nSolve=250|450|75|3\r\n"));
    l.Risolvi();
    const QString prima = l.s().Figura_Corrente.Percorso;
    const QImage foglio = l.c.f().foglio()->Immagine();
    QPointer<FormList> lista = l.Apri();
    QCOMPARE(lista->File1()->item(2)->text(), QStringLiteral("Nota.txt"));
    QCOMPARE(lista->File1()->toolTip(), testo(QFileInfo(prima).fileName().mid(4, 3).toInt()));
    ListaDiProva::Doppio_Clic(lista, 2);
    QVERIFY(ListaDiProva::Chiusa(lista));
    QCOMPARE(l.s().Figura_Corrente.Percorso, prima);
    QCOMPARE(l.s().Figura_Corrente.Soluzione, QStringLiteral("20"));
    QVERIFY(l.s().Compito_Risolto);
    QCOMPARE(l.c.f().foglio()->Immagine(), foglio);
}

void TestTaskList::taskGoneWhileTheListIsOpen_data()
{
    QTest::addColumn<QString>("rinominato"); // empty: deleted
    QTest::newRow("deleted by another program") << QString();
    QTest::newRow("renamed by another program") << QStringLiteral("Quadrato.txt");
}

// Another machine on a shared folder deletes or renames a listed task: picking its entry loads
// nothing, and the next list shows the folder as it is.
void TestTaskList::taskGoneWhileTheListIsOpen()
{
    QFETCH(QString, rinominato);
    ListaDiProva l(3);
    l.Risolvi();
    const QString prima = l.s().Figura_Corrente.Percorso;
    const int riga = Nome_Figura(1) == QFileInfo(prima).fileName() ? 2 : 0;
    const QImage foglio = l.c.f().foglio()->Immagine();
    QPointer<FormList> lista = l.Apri();
    const QString sparito = l.c.Cartella(0) + Nome_Figura(riga + 1);
    if (rinominato.isEmpty())
        QVERIFY(QFile::remove(sparito));
    else
        QVERIFY(QFile::rename(sparito, l.c.Cartella(0) + rinominato));

    QCOMPARE(lista->File1()->item(riga)->text(), Nome_Figura(riga + 1));
    ListaDiProva::Doppio_Clic(lista, riga);
    QVERIFY(ListaDiProva::Chiusa(lista));
    QCOMPARE(l.s().Figura_Corrente.Percorso, prima);
    QVERIFY(l.s().Compito_Risolto);
    QCOMPARE(l.c.f().foglio()->Immagine(), foglio);

    QStringList attese{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
    attese.removeOne(Nome_Figura(riga + 1));
    if (!rinominato.isEmpty())
        attese.append(rinominato);
    lista = l.Apri();
    QStringList voci;
    for (int i = 0; i < lista->File1()->count(); ++i)
        voci << lista->File1()->item(i)->text();
    QCOMPARE(voci, attese);
    // The task on the sheet is still the one selected.
    QCOMPARE(lista->Nome_Selezionato(), QFileInfo(prima).fileName());
}

void TestTaskList::chordHeldInTheListLiftsTheLock()
{
    ListaDiProva l(3);
    const QString prima = l.s().Figura_Corrente.Percorso;
    const int riga = Nome_Figura(1) == QFileInfo(prima).fileName() ? 1 : 0;
    QPointer<FormList> lista = l.Apri();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(l.c.p.tastiera.Sblocco());
    // Let go in the list, the chord no longer lifts the lock.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!l.c.p.tastiera.Sblocco());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(l.c.p.tastiera.Sblocco());
    ListaDiProva::Doppio_Clic(lista, riga);
    QCOMPARE(l.s().Figura_Corrente.Percorso, l.c.Cartella(0) + Nome_Figura(riga + 1));
    QVERIFY(!l.s().Compito_Risolto);
    QVERIFY(ListaDiProva::Chiusa(lista));
}

void TestTaskList::tabClickedWhileTheTaskIsTyped_data()
{
    QTest::addColumn<int>("scheda");
    QTest::newRow("Quadrati 1") << 5;
    QTest::newRow("the tasks tab again") << 3;
}

// The task's text is typed with events running: with the chord held a tab click sets the sheet up
// again meanwhile, and what the load had left to do must not land on that new sheet.
void TestTaskList::tabClickedWhileTheTaskIsTyped()
{
    QFETCH(int, scheda);
    ListaDiProva l(2);
    l.Risolvi();
    const int riga = Nome_Figura(1) == QFileInfo(l.s().Figura_Corrente.Percorso).fileName() ? 1 : 0;
    const QString nuovo = l.c.Cartella(0) + Nome_Figura(riga + 1);
    Form1& f = l.c.f();
    QPointer<FormList> lista = l.Apri();
    // Once the new task is the one being loaded, its text is what is being typed.
    std::function<void()> quando_scrive;
    bool cliccato = false;
    quando_scrive = [&] {
        if (l.s().Figura_Corrente.Percorso != nuovo) {
            QMetaObject::invokeMethod(&f, quando_scrive, Qt::QueuedConnection);
            return;
        }
        cliccato = true;
        // The list has gone: the keys reach the main window.
        QTest::keyPress(&f, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
        QTest::mouseClick(f.Opzione(scheda), Qt::LeftButton);
    };
    QMetaObject::invokeMethod(&f, quando_scrive, Qt::QueuedConnection);
    ListaDiProva::Doppio_Clic(lista, riga);
    QVERIFY(cliccato);
    QVERIFY(ListaDiProva::Chiusa(lista));

    QCOMPARE(l.s().Attivita_Corrente, scheda);
    if (scheda == 5) {
        // The squares' own answer box, where they put it and as long as their answers.
        QVERIFY(!l.s().Compito_Risolto);
        QCOMPARE(f.Text1()->y(), RISPOSTA_ALTO);
        QCOMPARE(f.Text1()->maxLength(), 3);
    } else {
        // The tab's own choice wins: a task of the folder, whole, waiting for its answer.
        QVERIFY(f.Text1()->isVisible());
        QVERIFY(!l.s().Compito_Risolto);
        QVERIFY(!l.s().Figura_Corrente.Percorso.isEmpty());
    }
}

void TestTaskList::closesWhenItLosesTheFocus()
{
    ListaDiProva l(3);
    const QString prima = l.s().Figura_Corrente.Percorso;
    // A click on the main window, where no window manager moves the focus.
    QPointer<FormList> lista = l.Apri();
    QTest::mouseClick(l.c.f().foglio(), Qt::LeftButton, {}, QPoint(600, 300));
    QVERIFY(ListaDiProva::Chiusa(lista));
    // A click on the rod box.
    lista = l.Apri();
    QTest::mousePress(l.c.f().box(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(l.c.f().box(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(ListaDiProva::Chiusa(lista));
    // The window manager gives the focus to another window.
    lista = l.Apri();
    QVERIFY(lista);
    QApplication::setActiveWindow(&l.c.f());
    QVERIFY(ListaDiProva::Chiusa(lista));
    QCOMPARE(l.s().Figura_Corrente.Percorso, prima);
    QCOMPARE(l.c.p.cue().count(QStringLiteral("errato")), 0);
}

void TestTaskList::staysWhollyOnTheScreen_data()
{
    QTest::addColumn<QPoint>("angolo"); // the pointer, from the bottom-right corner of the screen
    QTest::newRow("right edge") << QPoint(-20, -400);
    QTest::newRow("bottom edge") << QPoint(-400, -20);
    QTest::newRow("bottom-right corner") << QPoint(-1, -1);
}

void TestTaskList::staysWhollyOnTheScreen()
{
    QFETCH(QPoint, angolo);
    ListaDiProva l(14);
    Form1& f = l.c.f();
    const QRect schermo = f.screen()->availableGeometry();
    const QPoint puntatore = schermo.bottomRight() + angolo;
    FormList* lista = l.Apri(f.foglio()->mapFromGlobal(puntatore));
    QVERIFY(lista);
    const QRect posto = lista->geometry();
    QVERIFY2(schermo.contains(posto), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(posto.x()).arg(posto.y())
                                                     .arg(posto.width()).arg(posto.height())));
    // Moved only as far as needed.
    QVERIFY(posto.right() == schermo.right() || posto.left() == puntatore.x());
    QVERIFY(posto.bottom() == schermo.bottom() || posto.top() == puntatore.y());
}

BASTELLI_TEST(TestTaskList)
#include "test_task_list.moc"
