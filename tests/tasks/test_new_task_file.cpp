/*
 * Checks that Salva_Compito_Con_Nome writes a new task file only when nothing in the folder
 * already bears the name. salva_data sets what the temporary folder holds first and the name to
 * save under. salva builds that folder, calls the save and compares the folder listing taken
 * before and after the call. A refused save must leave the listing unchanged and leave an old
 * file's bytes as they were. A save that goes through must return the asked path with the exact
 * contents and add just one entry.
 */
#include "support/file_contents.h"
#include "support/test_registry.h"
#include "tasks/new_task_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestNewTaskFile : public QObject
{
    Q_OBJECT

private slots:
    void salva_data();
    void salva();
};

void TestNewTaskFile::salva_data()
{
    QTest::addColumn<QString>("presente"); // what is in the folder first: "file NAME", "link NAME", "cartella NAME"
    QTest::addColumn<QString>("nome");
    // True when the save is expected to return a result; false means an empty optional and no
    // change in the folder.
    QTest::addColumn<bool>("scritto");

    QTest::newRow("a free name") << "file altro.txt" << "compito.txt" << true;
    // The bare name is kept: the path comparison and the one-new-entry count both use it without
    // an added extension.
    QTest::newRow("a name without .txt is written as asked") << "" << "compito" << true;
    QTest::newRow("the name taken: left as it is") << "file compito.txt" << "compito.txt" << false;
    QTest::newRow("taken in another letter case") << "file COMPITO.TXT" << "compito.txt" << false;
    // The link points at altrove/x.txt, which is never created, so the entry dangles but still
    // bears the name.
    QTest::newRow("a link leading nowhere") << "link compito.txt" << "compito.txt" << false;
    QTest::newRow("a folder of that name") << "cartella compito.txt" << "compito.txt" << false;
}

// A new file under the name asked for, whole; never over anything that bears the name.
void TestNewTaskFile::salva()
{
    QFETCH(QString, presente);
    QFETCH(QString, nome);
    QFETCH(bool, scritto);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    // The setup splits at the first space, so "file altro.txt" gives the kind "file" and the name
    // "altro.txt". An empty string leaves both empty, and then no branch runs.
    const QString tipo = presente.section(QLatin1Char(' '), 0, 0), altro = presente.section(QLatin1Char(' '), 1);
    if (tipo == QLatin1String("file")) {
        QFile f(cartella + altro);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("vecchio") == 7);
    } else if (tipo == QLatin1String("link")) {
        QVERIFY(QFile::link(cartella + QStringLiteral("altrove/x.txt"), cartella + altro));
    } else if (tipo == QLatin1String("cartella")) {
        QVERIFY(QDir(cartella).mkdir(altro));
    }
    // Hidden and system entries are listed too, so a leftover temporary file would change the
    // listing.
    const QStringList prima = QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

    const std::optional<EsitoSalvataggio> esito = Salva_Compito_Con_Nome(cartella + nome, "[BASTELLI]\r\n1=1,1,3,1\r\n");
    QCOMPARE(bool(esito), scritto);
    const QStringList dopo = QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!scritto) {
        QCOMPARE(dopo, prima);
        if (tipo == QLatin1String("file"))
            QCOMPARE(Contenuto(cartella + altro), QByteArray("vecchio"));
        return;
    }
    // A returned result must also report success through riuscito(), not merely exist.
    QVERIFY(esito->riuscito());
    QCOMPARE(esito->percorso, cartella + nome);
    QCOMPARE(Contenuto(cartella + nome), QByteArray("[BASTELLI]\r\n1=1,1,3,1\r\n"));
    // Nothing else left behind.
    QCOMPARE(dopo.size(), prima.size() + 1);
}

BASTELLI_TEST(TestNewTaskFile)
#include "test_new_task_file.moc"
