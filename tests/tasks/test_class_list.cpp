/*
 * Tests the class roster: the rule that decides whether a pupil's name is allowed, the reading of
 * a roster file's bytes into names, the saving and loading of the roster in a folder, and the
 * FinestraClasse dialog a teacher edits it with. The dialog tests drive its name field and buttons
 * as a user would, then read back what Carica_Classe finds on disk, so they cover the dialog and
 * the file functions together. Failures are forced by putting a folder where the roster file goes.
 */
#include "support/test_registry.h"
#include "tasks/class_list.h"
#include "tasks/class_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestClassList : public QObject
{
    Q_OBJECT
private slots:
    void name_rules_data();
    void name_rules();
    void list_file_bytes_data();
    void list_file_bytes();
    void missing_unreadable_or_saved_list();
    void teacher_adds_renames_removes_and_saves();
    void refused_name_and_failed_save_are_said_in_the_window();
};

// Each name is checked against a roster that already holds Marco, so the last row tests a clash
// that differs only in case. The rows refuse names over 40 characters, a leading blank, dots at
// either end or doubled, separators, quotes and tabs, and device names even with an ending, while
// a longer word that starts like one is allowed.
void TestClassList::name_rules_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("ammesso");
    QTest::newRow("plain") << "Anna" << true;
    QTest::newRow("accents, apostrophe, blank") << "Nicolò D'Amico" << true;
    QTest::newRow("dot and dash inside") << "M. Rossi-Bianchi" << true;
    QTest::newRow("digits") << "Luca 2" << true;
    QTest::newRow("forty characters") << QString(40, QLatin1Char('a')) << true;
    QTest::newRow("forty-one") << QString(41, QLatin1Char('a')) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading blank") << " Anna" << false;
    QTest::newRow("trailing dot") << "Anna." << false;
    QTest::newRow("leading dot") << ".Anna" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot dot inside") << "a..b" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("semicolon") << "a;b" << false;
    QTest::newRow("quote") << "a\"b" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("device name") << "con" << false;
    QTest::newRow("device name with a dot") << "Lpt1.x" << false;
    QTest::newRow("device-like but longer") << "Conte" << true;
    QTest::newRow("same as another in other case") << "MARCO" << false;
}

void TestClassList::name_rules()
{
    QFETCH(QString, nome);
    QFETCH(bool, ammesso);
    // An allowed name gives no value; a refused one gives a message, which must not be empty.
    const auto errore = Errore_Nome_Alunno(nome, {QStringLiteral("Marco")});
    QCOMPARE(!errore.has_value(), ammesso);
    if (errore)
        QVERIFY(!errore->isEmpty());
}

void TestClassList::list_file_bytes_data()
{
    // The rows expect a UTF-8 BOM and CRs to be dropped, blanks trimmed, blank lines skipped, and
    // later duplicates in any case and invalid names left out.
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<QStringList>("nomi");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("BOM and CR LF") << QByteArray("\xEF\xBB\xBF" "Anna\r\nBruno\r\n") << QStringList{"Anna", "Bruno"};
    QTest::newRow("blank lines and blanks around") << QByteArray("\n  Anna \n\n\r\nBruno") << QStringList{"Anna", "Bruno"};
    QTest::newRow("duplicates in any case: the first kept") << QByteArray("Anna\nanna\nANNA\nBruno")
                                                            << QStringList{"Anna", "Bruno"};
    QTest::newRow("invalid lines skipped") << QByteArray("Anna\n../x\na/b\nCON\nBruno") << QStringList{"Anna", "Bruno"};
    QTest::newRow("accents in UTF-8") << QByteArray("Nicol\xC3\xB2\n") << QStringList{QStringLiteral("Nicolò")};
    // The explicit length keeps the leading NUL in the bytes.
    QTest::newRow("binary junk") << QByteArray("\x00\xFF\xFE;;\n", 6) << QStringList();
}

void TestClassList::list_file_bytes()
{
    QFETCH(QByteArray, byte);
    // QTEST compares the result with the row's nomi column.
    QTEST(Nomi_Classe(byte), "nomi");
}

void TestClassList::missing_unreadable_or_saved_list()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    QVERIFY(Carica_Classe(cartella).isEmpty());
    const QStringList nomi{QStringLiteral("Anna"), QStringLiteral("Nicolò"), QStringLiteral("Bruno")};
    // presente() false means the save succeeded; the folder case further down shows it true when a
    // save fails.
    QVERIFY(!Salva_Classe(cartella, nomi).presente());
    QCOMPARE(Carica_Classe(cartella), nomi);
    QFile file(cartella + FILE_CLASSE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds UTF-8 with an LF after every name, the last one included, and no BOM.
    QCOMPARE(file.readAll(), QByteArray("Anna\nNicol\xC3\xB2\nBruno\n"));
    file.close();
    // A folder under the list's name cannot be read as one.
    QVERIFY(QFile::remove(cartella + FILE_CLASSE));
    QVERIFY(QDir(cartella).mkdir(FILE_CLASSE));
    QVERIFY(Carica_Classe(cartella).isEmpty());
    QVERIFY(Salva_Classe(cartella, nomi).presente());
}

void TestClassList::teacher_adds_renames_removes_and_saves()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    QVERIFY(!Salva_Classe(cartella, {QStringLiteral("Anna")}).presente());
    FinestraClasse finestra(cartella);
    finestra.show();
    // The dialog opens with the roster saved just before.
    QCOMPARE(finestra.lista()->count(), 1);
    for (const char* nome : {"Carla", "Bruno"}) {
        QTest::keyClicks(finestra.nome(), QString::fromLatin1(nome));
        QTest::keyClick(finestra.nome(), Qt::Key_Return); // Enter adds
    }
    // The rows are Anna, Carla and Bruno in the order added, and selecting row 1 copies Carla into
    // the name field.
    finestra.lista()->setCurrentRow(1);
    QCOMPARE(finestra.nome()->text(), QStringLiteral("Carla"));
    finestra.nome()->setText(QStringLiteral("Carlo"));
    QTest::mouseClick(finestra.rinomina(), Qt::LeftButton);
    // Row 0 is Anna, so removing it leaves Carlo and Bruno. Saving writes these two, and the
    // dialog closes as accepted.
    finestra.lista()->setCurrentRow(0);
    QTest::mouseClick(finestra.elimina(), Qt::LeftButton);
    QTest::mouseClick(finestra.salva(), Qt::LeftButton);
    QCOMPARE(finestra.result(), int(QDialog::Accepted));
    QCOMPARE(Carica_Classe(cartella), (QStringList{QStringLiteral("Carlo"), QStringLiteral("Bruno")}));
}

void TestClassList::refused_name_and_failed_save_are_said_in_the_window()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    FinestraClasse finestra(cartella);
    // Anna is added; anna clashes with it in case only, and ../x is not a valid name, so a single
    // row results and the warning is filled in.
    for (const QString& nome : {QStringLiteral("Anna"), QStringLiteral("anna"), QStringLiteral("../x")}) {
        finestra.nome()->setText(nome);
        QTest::mouseClick(finestra.aggiungi(), Qt::LeftButton);
    }
    QCOMPARE(finestra.lista()->count(), 1);
    QVERIFY(!finestra.avviso()->text().isEmpty());
    // A folder under the roster's name makes the save fail. The dialog then shows the warning and
    // its result stays Rejected.
    QVERIFY(QDir(cartella).mkdir(FILE_CLASSE));
    QTest::mouseClick(finestra.salva(), Qt::LeftButton);
    QVERIFY(finestra.avviso()->text().startsWith(QStringLiteral("La classe non è stata salvata.")));
    QCOMPARE(finestra.result(), int(QDialog::Rejected));
}

// Registers the class with the subsystem's test executable, which runs it in a process of its own.
BASTELLI_TEST(TestClassList)
#include "test_class_list.moc"
