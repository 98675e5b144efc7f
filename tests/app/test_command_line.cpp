/*
 * Checks that Leggi_Riga_Comando turns a full argument list, program name first, into a
 * RigaComando. That result holds the tasks folder, the raw scale text, the whiteboard flag, an
 * optional exit code, the su_errori flag and the text to print. riga_data gives one row per
 * command line with the fields it should produce, and riga compares them field by field. The rows
 * also pin the order rules: the last --compiti wins, --help overrides a folder given before it,
 * and any error adds the usage to its text.
 */
#include "app/command_line.h"
#include "support/test_registry.h"

#include <QTest>

class TestRigaComando : public QObject
{
    Q_OBJECT

private slots:
    void riga_data();
    void riga();
};

// Each row expects exit 0 for help and version and exit 1 for every error. A missing exit code
// stands as -1 and means the program goes on to start.
void TestRigaComando::riga_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("compiti");
    QTest::addColumn<QString>("scala"); // "-": not given
    QTest::addColumn<int>("uscita"); // -1: the program starts
    QTest::addColumn<bool>("su_errori");
    QTest::addColumn<QString>("testo"); // a part of what is printed

    QTest::newRow("nothing") << QStringList{"bastelli"} << "" << "-" << -1 << false << "";
    QTest::newRow("tasks folder") << QStringList{"bastelli", "--compiti", "/srv/classe"} << "/srv/classe" << "-" << -1 << false
                                  << "";
    QTest::newRow("tasks folder with =") << QStringList{"bastelli", "--compiti=/srv/a b"} << "/srv/a b" << "-" << -1 << false
                                         << "";
    QTest::newRow("the last of two wins")
        << QStringList{"bastelli", "--compiti", "a", "--compiti", "b"} << "b" << "-" << -1 << false << "";
    QTest::newRow("help") << QStringList{"bastelli", "--help"} << "" << "-" << 0 << false << "--compiti <cartella>";
    QTest::newRow("help, short") << QStringList{"bastelli", "-h"} << "" << "-" << 0 << false << "BASTELLI_COMPITI";
    QTest::newRow("help wins over a folder")
        << QStringList{"bastelli", "--compiti", "a", "--help"} << "" << "-" << 0 << false << "--version";
    QTest::newRow("version") << QStringList{"bastelli", "--version"} << "" << "-" << 0 << false << "Bastelli 4.0.0\n";
    // An option without its value, or a value on one that takes none, ends with exit 1. The text
    // names the option.
    QTest::newRow("tasks folder without its value") << QStringList{"bastelli", "--compiti"} << "" << "-" << 1 << true
                                                    << "--compiti";
    QTest::newRow("unknown option") << QStringList{"bastelli", "--zoom"} << "" << "-" << 1 << true << "zoom";
    QTest::newRow("whiteboard") << QStringList{"bastelli", "--lavagna", "--compiti", "a"} << "a" << "-" << -1 << false
                                << "";
    // The factor is kept as text, so "1,25" with its comma passes through unchanged.
    QTest::newRow("factor") << QStringList{"bastelli", "--scala", "1,25"} << "" << "1,25" << -1 << false << "";
    // checked later, where a wrong one is named and the program still starts
    QTest::newRow("a wrong factor still starts")
        << QStringList{"bastelli", "--scala=due"} << "" << "due" << -1 << false << "";
    QTest::newRow("factor without its value") << QStringList{"bastelli", "--scala"} << "" << "-" << 1 << true << "scala";
    QTest::newRow("help names the factor") << QStringList{"bastelli", "--help"} << "" << "-" << 0 << false
                                           << "--scala <fattore>";
    QTest::newRow("help names the whiteboard") << QStringList{"bastelli", "--help"} << "" << "-" << 0 << false
                                               << "BASTELLI_LAVAGNA=1";
    QTest::newRow("the whiteboard takes no value")
        << QStringList{"bastelli", "--lavagna=no"} << "" << "-" << 1 << true << "lavagna";
    // A positional argument is refused here: the program takes no file name when it starts
    // normally.
    QTest::newRow("a stray argument") << QStringList{"bastelli", "/srv/classe"} << "" << "-" << 1 << true
                                      << "Argomento inatteso: /srv/classe";
}

void TestRigaComando::riga()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, compiti);
    QFETCH(QString, scala);
    QFETCH(int, uscita);
    QFETCH(bool, su_errori);
    QFETCH(QString, testo);

    const RigaComando riga = Leggi_Riga_Comando(argomenti);
    // value_or(-1) turns an absent exit code into -1, which matches the rows' marker for a program
    // that starts.
    QCOMPARE(riga.uscita.value_or(-1), uscita);
    // The flag must be set exactly when "--lavagna" is a whole argument. "--lavagna=no" is not, so
    // that row expects no flag and exits with an error.
    QCOMPARE(riga.opzioni.lavagna, argomenti.contains(QStringLiteral("--lavagna")));
    QCOMPARE(riga.opzioni.compiti_opzione, compiti);
    // The factor is compared only when the program starts. A null scala_opzione is shown as "-",
    // so "not given" stays distinct from an empty value.
    if (!riga.uscita)
        QCOMPARE(riga.opzioni.scala_opzione.isNull() ? QStringLiteral("-") : riga.opzioni.scala_opzione, scala);
    QCOMPARE(riga.su_errori, su_errori);
    // Rows with an empty testo always pass this check, because every string contains the empty
    // string.
    QVERIFY2(riga.testo.contains(testo), qPrintable(riga.testo));
    if (su_errori)
        QVERIFY2(riga.testo.contains("--help"), qPrintable(riga.testo)); // the usage follows the error
}

BASTELLI_TEST(TestRigaComando)
#include "test_command_line.moc"
