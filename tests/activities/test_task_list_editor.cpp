#include "activities/answer_box.h"
#include "core/state.h"
#include "support/editor_fixture.h"
#include "support/list_fixture.h"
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


class TestTaskListEditor : public QObject
{
    Q_OBJECT
private slots:
    void deleteRemovesTheTaskAtOnce();
    void deleteDoesNothingOutsideTheEditor();
    void deletedTaskComesBack_data();
    void deletedTaskComesBack();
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
    QVERIFY(QFile::setPermissions(l.e.c.Cartella(0) + Nome_Figura(2), QFileDevice::ReadOwner));
    FormList* lista = l.Apri();
    QVERIFY(lista);
    const QPoint dove = lista->pos();
    const int alta = lista->height();
    l.Clic(1);
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();

    QCOMPARE(l.Nella_Cartella(), (QStringList{Nome_Figura(1), Nome_Figura(3)}));
    QVERIFY(l.e.c.p.messaggi.visti.empty());
    QVERIFY(l.lista && lista->isVisible());
    QCOMPARE(l.Voci(), (QStringList{Nome_Figura(1), Nome_Figura(3)}));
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

void TestTaskListEditor::deletedTaskComesBack_data()
{
    QTest::addColumn<bool>("preso");
    QTest::newRow("its name still free") << false;
    QTest::newRow("its name taken meanwhile") << true;
}

// "Annulla eliminazione" brings the last deleted task back, under its name or the next free one,
// and shows it in the editor; once only.
void TestTaskListEditor::deletedTaskComesBack()
{
    QFETCH(bool, preso);
    ListaNellEditor l(3);
    const QString cartella = l.e.c.Cartella(0);
    const QByteArray secondo = Contenuto(cartella + Nome_Figura(2));
    QMenu* menu = l.e.Menu_Editor();
    QVERIFY(!l.e.editor().mn_undel()->isEnabled());
    menu->close();

    l.Apri();
    l.Clic(1);
    QTest::keyClick(l.File1(), Qt::Key_Delete);
    lascia_finire();
    l.lista->close();
    QVERIFY(!QFileInfo::exists(cartella + Nome_Figura(2)));
    if (preso)
        l.e.c.Scrivi(0, Nome_Figura(2), Compito_Cornice(QStringLiteral("Un altro")));

    menu = l.e.Menu_Editor();
    QVERIFY(l.e.editor().mn_undel()->isEnabled());
    ProvaEditor::Scegli(menu, l.e.editor().mn_undel());
    lascia_finire();
    const QString tornato = cartella + Nome_Figura(preso ? 4 : 2);
    QCOMPARE(Contenuto(tornato), secondo);
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, tornato);
    QVERIFY(l.e.s().Figura_Corrente.Modo_Edit);
    QCOMPARE(l.e.Info1(0)->Text(), QStringLiteral("Compito 2"));
    QVERIFY(l.e.c.p.messaggi.visti.empty());

    menu = l.e.Menu_Editor();
    QVERIFY(!l.e.editor().mn_undel()->isEnabled());
    menu->close();
}

void TestTaskListEditor::deleteDoesNothingOutsideTheEditor()
{
    ProvaEditor e;
    for (int n = 1; n <= 3; ++n)
        e.c.Scrivi(0, Nome_Figura(n), Compito_Cornice());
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
    QTest::newRow("right button, a name") << false << "Quadrato" << QStringList{Nome_Figura(1), Nome_Figura(3), "Quadrato.txt"};
    QTest::newRow("a letter typed starts the name") << true << "uadrato" << QStringList{Nome_Figura(1), Nome_Figura(3), "quadrato.txt"};
    QTest::newRow("a dot of its own is kept") << false << "Quadrato.bak" << QStringList{Nome_Figura(1), Nome_Figura(3), "Quadrato.bak"};
    QTest::newRow("unchanged") << false << "Fig_002" << QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
    QTest::newRow("a folder of its own refused") << false << "../Quadrato" << QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
    QTest::newRow("a slash refused") << false << "a/b" << QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
    QTest::newRow("a character Windows forbids refused") << false << "a:b" << QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
    QTest::newRow("another task's name in other letters refused")
        << false << "FIG_003" << QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)};
}

// The box over the entry, the name typed, Enter: the file takes the name (".txt" added when it
// has no dot) and the list is read again. A name refused changes nothing and says nothing.
void TestTaskListEditor::rename()
{
    QFETCH(bool, lettera);
    QFETCH(QString, scritto);
    QFETCH(QStringList, cartella);
    ListaNellEditor l(3);
    const QByteArray contenuto = Contenuto(l.e.c.Cartella(0) + Nome_Figura(2));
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
    if (rinominato != Nome_Figura(3) && !cartella.contains(Nome_Figura(2)))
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
    QCOMPARE(l.Nella_Cartella(), (QStringList{Nome_Figura(1), Nome_Figura(2), Nome_Figura(3)}));
    // Enter then loads, as outside a rename.
    QTest::keyClick(l.File1(), Qt::Key_Return);
    lascia_finire();
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, l.e.c.Cartella(0) + Nome_Figura(2));
}

// The task on the sheet renamed is the editor's task under its new name: the next save writes there,
// and no copy of the old content is left behind.
void TestTaskListEditor::renamingTheTaskOnTheSheet()
{
    ListaNellEditor l(1);
    QCOMPARE(l.e.s().Figura_Corrente.Percorso, l.e.c.Cartella(0) + Nome_Figura(1));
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
