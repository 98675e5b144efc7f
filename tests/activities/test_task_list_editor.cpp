#include "activities/answer_box.h"
#include "core/state.h"
#include "support/editor_fixture.h"
#include "support/test_registry.h"
#include "tasks/task_list.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

namespace {
QString nome(int n)
{
    return QStringLiteral("Fig_%1.txt").arg(n, 3, 10, QLatin1Char('0'));
}

// A folder of n tasks, the editor on, and its list opened from the editor's menu.
struct ListaNellEditor
{
    explicit ListaNellEditor(int voci)
    {
        for (int n = 1; n <= voci; ++n)
            e.c.Scrivi(0, nome(n), Compito_Cornice(QStringLiteral("Compito %1").arg(n)));
        e.Apri_Editor();
    }

    FormList* Apri()
    {
        const QPoint punto(200, 300);
        QCursor::setPos(e.f().foglio()->mapToGlobal(punto));
        QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, punto);
        ProvaEditor::Scegli(e.editor().mnedit(), e.editor().mn_list());
        // The list takes the keyboard once the window system has passed it on.
        QCoreApplication::processEvents();
        lista = e.f().lista();
        return lista;
    }

    QListWidget* File1() { return lista->File1(); }
    QLineEdit* Box() { return lista->Text1(); }
    QPoint Centro(int riga) { return File1()->visualItemRect(File1()->item(riga)).center(); }
    void Clic(int riga) { QTest::mouseClick(File1()->viewport(), Qt::LeftButton, {}, Centro(riga)); }
    void Destro(int riga) { QTest::mouseClick(File1()->viewport(), Qt::RightButton, {}, Centro(riga)); }

    // Enter in the rename box: its press hides the box, and its release comes up on the list.
    void Invio()
    {
        QTest::keyPress(Box(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        lascia_finire();
    }

    QStringList Voci()
    {
        QStringList voci;
        for (int i = 0; i < File1()->count(); ++i)
            voci << File1()->item(i)->text();
        return voci;
    }

    QStringList Nella_Cartella() { return QDir(e.c.Cartella(0)).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    ProvaEditor e;
    QPointer<FormList> lista;
};
} // namespace

class TestTaskListEditor : public QObject
{
    Q_OBJECT
private slots:
    void deleteRemovesTheTaskAtOnce();
    void deleteDoesNothingOutsideTheEditor();
    void rename_data();
    void rename();
    void renameBoxOverTheEntry_data();
    void renameBoxOverTheEntry();
    void upDownAndFocusLoss();
    void renamingTheTaskOnTheSheet();
};

// Delete, with no question: the file goes, the list shrinks where it stands and stays open, and the
// editor starts afresh on an empty sheet.
void TestTaskListEditor::deleteRemovesTheTaskAtOnce()
{
    ListaNellEditor l(3);
    QVERIFY(QFile::setPermissions(l.e.c.Cartella(0) + nome(2), QFileDevice::ReadOwner));
    FormList* lista = l.Apri();
    QVERIFY(lista);
    const QPoint dove = lista->pos();
    const int alta = lista->height();
    l.Clic(1);
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();

    QCOMPARE(l.Nella_Cartella(), (QStringList{nome(1), nome(3)}));
    QVERIFY(l.e.c.p.messaggi.visti.empty());
    QVERIFY(l.lista && lista->isVisible());
    QCOMPARE(l.Voci(), (QStringList{nome(1), nome(3)}));
    QCOMPARE(lista->pos(), dove);
    QCOMPARE(lista->height(), alta - lista->File1()->sizeHintForRow(0));
    QVERIFY(l.e.s().Figura_Corrente.Percorso.isEmpty());
    QVERIFY(l.e.s().Figura_Corrente.Modo_Edit);
    QVERIFY(l.e.Bastelli_Visibili().empty());
    QCOMPARE(l.e.Info1(0)->geometry(), QRect(50, 375, 500, 25));
    QVERIFY(l.e.Info1(0)->Text().isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // The last ones too; an empty list keeps its size.
    l.Clic(0);
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();
    l.Clic(0);
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();
    QVERIFY(l.Nella_Cartella().isEmpty());
    QCOMPARE(lista->height(), lista->Altezza_Voce() + 6);
    // Nothing left to delete.
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();
    QVERIFY(lista->isVisible());
}

void TestTaskListEditor::deleteDoesNothingOutsideTheEditor()
{
    ProvaEditor e;
    for (int n = 1; n <= 3; ++n)
        e.c.Scrivi(0, nome(n), Compito_Cornice());
    e.c.Apri_Compiti();
    QTest::keyClicks(e.f().Text1(), QStringLiteral("20"));
    QCursor::setPos(e.f().foglio()->mapToGlobal(QPoint(200, 300)));
    QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, QPoint(200, 300));
    FormList* lista = e.f().lista();
    QVERIFY(lista);
    QTest::mouseClick(lista->File1()->viewport(), Qt::LeftButton, {},
                      lista->File1()->visualItemRect(lista->File1()->item(1)).center());
    QTest::keyClick(lista->File1(), Qt::Key_Delete);
    lascia_finire();
    // Nor does the right button or a letter open the rename box.
    QTest::mouseClick(lista->File1()->viewport(), Qt::RightButton, {},
                      lista->File1()->visualItemRect(lista->File1()->item(1)).center());
    QTest::keyClick(lista->File1(), 'q');
    QVERIFY(!lista->Text1()->isVisible());
    QCOMPARE(QDir(e.c.Cartella(0)).entryList(QDir::Files).size(), 3);
}

void TestTaskListEditor::rename_data()
{
    QTest::addColumn<bool>("lettera");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QStringList>("cartella");
    QTest::newRow("right button, a name") << false << "Quadrato" << QStringList{nome(1), nome(3), "Quadrato.txt"};
    QTest::newRow("a letter typed starts the name") << true << "uadrato" << QStringList{nome(1), nome(3), "quadrato.txt"};
    QTest::newRow("a dot of its own is kept") << false << "Quadrato.bak" << QStringList{nome(1), nome(3), "Quadrato.bak"};
    QTest::newRow("unchanged") << false << "Fig_002" << QStringList{nome(1), nome(2), nome(3)};
    QTest::newRow("a folder of its own refused") << false << "../Quadrato" << QStringList{nome(1), nome(2), nome(3)};
    QTest::newRow("a slash refused") << false << "a/b" << QStringList{nome(1), nome(2), nome(3)};
    QTest::newRow("a character Windows forbids refused") << false << "a:b" << QStringList{nome(1), nome(2), nome(3)};
    QTest::newRow("another task's name in other letters refused")
        << false << "FIG_003" << QStringList{nome(1), nome(2), nome(3)};
}

// The box over the entry, the name typed, Enter: the file takes the name (".txt" added when it
// has no dot) and the list is read again. A name refused changes nothing and says nothing.
void TestTaskListEditor::rename()
{
    QFETCH(bool, lettera);
    QFETCH(QString, scritto);
    QFETCH(QStringList, cartella);
    ListaNellEditor l(3);
    const QByteArray contenuto = Contenuto(l.e.c.Cartella(0) + nome(2));
    FormList* lista = l.Apri();
    l.Clic(1);
    QVERIFY(!lista->Rinomina_In_Corso());
    if (lettera) {
        QTest::keyClick(l.File1(), 'q');
        QVERIFY(l.Box()->isVisible());
        QCOMPARE(l.Box()->text(), QStringLiteral("q"));
        QCOMPARE(l.Box()->cursorPosition(), 1);
        QVERIFY(!l.Box()->hasSelectedText());
    } else {
        l.Destro(1);
        QVERIFY(l.Box()->isVisible());
        QCOMPARE(l.Box()->text(), QStringLiteral("Fig_002"));
        QCOMPARE(l.Box()->selectedText(), QStringLiteral("Fig_002"));
    }
    QVERIFY(lista->Rinomina_In_Corso());
    QCOMPARE(QApplication::focusWidget(), l.Box());
    QTest::keyClicks(l.Box(), scritto);
    l.Invio();

    QVERIFY(!l.Box()->isVisible());
    QCOMPARE(l.Nella_Cartella(), cartella);
    QVERIFY(l.e.c.p.messaggi.visti.empty());
    QVERIFY(lista->isVisible());
    // The list as the folder now holds it: a name that no longer ends in ".txt" drops out.
    QStringList attese;
    for (const QString& n : cartella)
        if (n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            attese << n;
    QCOMPARE(l.Voci(), attese);
    const QString rinominato = cartella.value(2);
    if (rinominato != nome(3) && !cartella.contains(nome(2)))
        QCOMPARE(Contenuto(l.e.c.Cartella(0) + rinominato), contenuto);
}

void TestTaskListEditor::renameBoxOverTheEntry_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("riga");
    QTest::newRow("3 tasks") << 3 << 2;
    QTest::newRow("14 tasks, scrolled") << 14 << 12;
}

// One entry high over the entry, leaving the scroll bar free when the list scrolls.
void TestTaskListEditor::renameBoxOverTheEntry()
{
    QFETCH(int, voci);
    QFETCH(int, riga);
    ListaNellEditor l(voci);
    FormList* lista = l.Apri();
    l.File1()->scrollToItem(l.File1()->item(riga));
    l.Clic(riga);
    l.Destro(riga);
    const QRect voce = l.File1()->visualItemRect(l.File1()->item(riga));
    const QRect box = l.Box()->geometry();
    QCOMPARE(box.top(), l.File1()->viewport()->mapTo(lista, voce.topLeft()).y());
    QCOMPARE(box.height(), voce.height());
    QCOMPARE(box.left(), l.File1()->x() + l.File1()->frameWidth() + 1);
    const bool scorre = l.File1()->verticalScrollBar()->isVisible();
    QCOMPARE(scorre, voci > 10);
    if (scorre)
        QVERIFY(box.right() < l.File1()->verticalScrollBar()->mapTo(lista, QPoint(0, 0)).x());
    else
        QCOMPARE(box.right(), l.File1()->geometry().right() - l.File1()->frameWidth());
}

// Up and Down take the box to the next entries, its text selected again; losing the focus closes
// it without renaming.
void TestTaskListEditor::upDownAndFocusLoss()
{
    ListaNellEditor l(3);
    FormList* lista = l.Apri();
    l.Clic(1);
    l.Destro(1);
    QTest::keyClicks(l.Box(), QStringLiteral("perso"));
    QTest::keyClick(l.Box(), Qt::Key_Down);
    QCOMPARE(l.File1()->currentRow(), 2);
    QCOMPARE(l.Box()->text(), QStringLiteral("Fig_003"));
    QCOMPARE(l.Box()->selectedText(), QStringLiteral("Fig_003"));
    QCOMPARE(l.Box()->y(), l.File1()->viewport()->mapTo(lista, l.File1()->visualItemRect(l.File1()->item(2)).topLeft()).y());
    // No entry after the last: the box stays.
    QTest::keyClick(l.Box(), Qt::Key_Down);
    QCOMPARE(l.File1()->currentRow(), 2);
    QTest::keyClick(l.Box(), Qt::Key_Up);
    QTest::keyClick(l.Box(), Qt::Key_Up);
    QCOMPARE(l.File1()->currentRow(), 0);
    QCOMPARE(l.Box()->text(), QStringLiteral("Fig_001"));
    QVERIFY(l.Box()->isVisible());

    // A click on the list takes the focus from the box: it closes, nothing renamed.
    QTest::keyClicks(l.Box(), QStringLiteral("perso"));
    l.Clic(1);
    QVERIFY(!l.Box()->isVisible());
    QCOMPARE(QApplication::focusWidget(), l.File1());
    QVERIFY(!lista->Rinomina_In_Corso());
    QCOMPARE(l.Nella_Cartella(), (QStringList{nome(1), nome(2), nome(3)}));
    // Enter then loads, as outside a rename.
    QTest::keyClick(l.File1(), Qt::Key_Return);
    lascia_finire();
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, l.e.c.Cartella(0) + nome(2));
}

// The task on the sheet renamed is the editor's task under its new name: the next save writes there,
// and no copy of the old content is left behind.
void TestTaskListEditor::renamingTheTaskOnTheSheet()
{
    ListaNellEditor l(1);
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, l.e.c.Cartella(0) + nome(1));
    l.Apri();
    l.Clic(0);
    l.Destro(0);
    QTest::keyClicks(l.Box(), QStringLiteral("Cornice"));
    l.Invio();
    l.lista->close();
    const QString rinominato = l.e.c.Cartella(0) + QStringLiteral("Cornice.txt");
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, rinominato);
    ProvaEditor::Scrivi(l.e.Info1(0), QStringLiteral(" cambiato"));
    ProvaEditor::Invio(l.e.Info1(0));
    QCOMPARE(l.Nella_Cartella(), QStringList{"Cornice.txt"});
    QVERIFY(Contenuto(rinominato).contains("cambiato"));
}

BASTELLI_TEST(TestTaskListEditor)
#include "test_task_list_editor.moc"
