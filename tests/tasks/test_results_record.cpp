/*
 * Checks how answers are written to per-child results files and read back. Riga_Risultato formats
 * one semicolon-separated line and Leggi_Riga_Risultato parses it back. Nome_File_PC turns a
 * computer name into a file name, and Aggiungi_Risultato appends a line under a folder per child.
 * RegistroClasse drives these during a session: it times each exercise, counts the errors made
 * before an answer, and counts the lines it could not write along with the reason. The last test
 * runs two helper processes at once for the same child and then reads the whole folder with
 * Leggi_Risultati.
 */
#include "support/test_registry.h"
#include "tasks/class_record.h"
#include "tasks/results_file.h"
#include "tasks/results_record.h"
#include "tasks/results_summary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A fixed moment keeps the date field of each formatted line predictable.
const QDateTime ORA(QDate(2024, 3, 5), QTime(9, 7, 3));

// A file that cannot be opened gives an empty array, so the comparison that follows fails instead
// of the test stopping.
QByteArray Contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestResultsRecord : public QObject
{
    Q_OBJECT
private slots:
    void line_of_the_file_data();
    void line_of_the_file();
    void broken_lines_are_not_read_data();
    void broken_lines_are_not_read();
    void computer_name_as_file_name_data();
    void computer_name_as_file_name();
    void new_file_begins_with_mark_and_header_once();
    void nobody_chosen_records_nothing();
    void wrong_answers_and_seconds_per_exercise();
    void unwritable_or_removed_folder_is_skipped_and_counted();
    void two_computers_at_once_write_whole_lines();
};

void TestResultsRecord::line_of_the_file_data()
{
    QTest::addColumn<RigaRisultato>("riga");
    QTest::addColumn<QByteArray>("byte");
    // The seven fields follow the header's order: time, activity, exercise, answer, outcome,
    // errors before, seconds. The outcome is written as "giusto" or "sbagliato", and the line ends
    // in CR LF.
    QTest::newRow("a square") << RigaRisultato{ORA, "Quadrati 1", "7", "49", true, 1, 12}
                              << QByteArray("2024-03-05T09:07:03;Quadrati 1;7;49;giusto;1;12\r\n");
    QTest::newRow("a task, accents") << RigaRisultato{ORA, "Compiti", "Perimetri/Città.txt", "12 cm", false, 0, 3}
                                     << QByteArray("2024-03-05T09:07:03;Compiti;Perimetri/Citt\xC3\xA0.txt;12 cm;sbagliato;0;3\r\n");
    // A field holding a semicolon or a quote is wrapped in quotes, and its inner quotes are
    // doubled: 3" becomes "3""".
    QTest::newRow("semicolon and quote quoted")
        << RigaRisultato{ORA, "Compiti", "Forme/a;b.txt", "3\"", false, 2, 0}
        << QByteArray("2024-03-05T09:07:03;Compiti;\"Forme/a;b.txt\";\"3\"\"\";sbagliato;2;0\r\n");
}

void TestResultsRecord::line_of_the_file()
{
    QFETCH(RigaRisultato, riga);
    QFETCH(QByteArray, byte);
    QCOMPARE(Riga_Risultato(riga), byte);
    // chopped(2) drops the CR LF, because the reader takes a line without its end; the parsed
    // record must equal the one written.
    const auto letta = Leggi_Riga_Risultato(QString::fromUtf8(byte).chopped(2));
    QVERIFY(letta);
    QVERIFY(*letta == riga);
}

void TestResultsRecord::broken_lines_are_not_read_data()
{
    QTest::addColumn<QString>("riga");
    // The header, with its three-byte mark cut off and its line end trimmed, must not parse, so a
    // header is never counted as an answer.
    QTest::newRow("the header") << QString::fromUtf8(Inizio_File_Risultati().mid(3)).trimmed();
    QTest::newRow("empty") << "";
    QTest::newRow("cut short") << "2024-03-05T09:07:03;Compiti;x";
    QTest::newRow("quote not closed") << "2024-03-05T09:07:03;Compiti;\"x;1;giusto;0;3";
    QTest::newRow("bad date") << "ieri;Compiti;x;1;giusto;0;3";
    QTest::newRow("bad outcome") << "2024-03-05T09:07:03;Compiti;x;1;forse;0;3";
    QTest::newRow("negative seconds") << "2024-03-05T09:07:03;Compiti;x;1;giusto;0;-3";
    // A line must have exactly seven fields; an extra one rejects the whole line.
    QTest::newRow("one field too many") << "2024-03-05T09:07:03;Compiti;x;1;giusto;0;3;9";
}

void TestResultsRecord::broken_lines_are_not_read()
{
    QFETCH(QString, riga);
    QVERIFY(!Leggi_Riga_Risultato(riga));
}

void TestResultsRecord::computer_name_as_file_name_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("nome");
    QTest::newRow("plain") << "aula-3" << "aula-3";
    // Each dot and slash becomes a dash, so "/../" turns into four dashes and the name cannot
    // reach outside the folder. A dash is kept, as the plain row shows.
    QTest::newRow("dots and slashes") << "pc.scuola/../x" << "pc-scuola----x";
    // An empty computer name falls back to "PC".
    QTest::newRow("empty") << "" << "PC";
    // A non-ASCII letter also becomes a single dash.
    QTest::newRow("accents") << "più" << "pi-";
    // Names are cut to 63 characters: 80 in, 63 out.
    QTest::newRow("long") << QString(80, QLatin1Char('a')) << QString(63, QLatin1Char('a'));
}

void TestResultsRecord::computer_name_as_file_name()
{
    QFETCH(QString, host);
    QTEST(Nome_File_PC(host), "nome");
}

void TestResultsRecord::new_file_begins_with_mark_and_header_once()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    const RigaRisultato riga{ORA, "Quadrati 2", "9", "3", true, 0, 5};
    // The call returns something false on success. The Risultati folder does not exist yet, so
    // this first call must create it.
    QVERIFY(!Aggiungi_Risultato(cartella, QStringLiteral("Nicolò"), QStringLiteral("aula"), Riga_Risultato(riga)));
    QVERIFY(!Aggiungi_Risultato(cartella, QStringLiteral("Nicolò"), QStringLiteral("aula"), Riga_Risultato(riga)));
    const QByteArray byte = Contenuto(File_Risultati(cartella, QStringLiteral("Nicolò"), QStringLiteral("aula")));
    QVERIFY(byte.startsWith("\xEF\xBB\xBF" "Data e ora;Attivit\xC3\xA0;Esercizio;Risposta;Esito;Errori prima;Secondi\r\n"));
    QCOMPARE(byte, Inizio_File_Risultati() + Riga_Risultato(riga) + Riga_Risultato(riga));
    // Minors' data: the folder is the owner's and the group's only; no temporary file is left.
    QCOMPARE(QFile::permissions(cartella) & 0x0007, QFileDevice::Permissions());
    // Hidden files are counted too: just the results file may stay in the child's folder.
    QCOMPARE(QDir(cartella + QStringLiteral("Nicolò")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestResultsRecord::nobody_chosen_records_nothing()
{
    QTemporaryDir dir;
    RegistroClasse registro(dir.path() + QStringLiteral("/Risultati/"), QStringLiteral("aula"));
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    // With no child set, Registra writes nothing and does not even create the folder.
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/Risultati")));
}

void TestResultsRecord::wrong_answers_and_seconds_per_exercise()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    QDateTime ora = ORA;
    // The clock is a lambda that reads ora by reference, so the test moves time by changing ora
    // between calls.
    RegistroClasse registro(cartella, QStringLiteral("aula"), [&ora] { return ora; });
    registro.Imposta_Alunno(QStringLiteral("Anna"));
    // Timing counts from this call. The wrong answer 4 s later gets 4 seconds and 0 errors before.
    // The right one 3 s after that gets 7 seconds and 1 error before. Showing a new exercise at
    // 09:07:20 resets both, so the next line reads 2 seconds and 0 errors.
    registro.Esercizio_Mostrato();
    ora = ora.addSecs(4);
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("6"), false);
    ora = ora.addSecs(3);
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    ora = ora.addSecs(10);
    registro.Esercizio_Mostrato();
    ora = ora.addSecs(2);
    registro.Registra(QStringLiteral("Compiti"), QStringLiteral("Perimetri/Fig_001.txt"), QStringLiteral("12"), true);
    const QList<QByteArray> righe = Contenuto(File_Risultati(cartella, QStringLiteral("Anna"), QStringLiteral("aula"))).split('\n');
    QCOMPARE(righe.size(), 5); // header, three lines, nothing after the last line end
    QCOMPARE(righe[1], QByteArray("2024-03-05T09:07:07;Quadrati 1;3;6;sbagliato;0;4\r"));
    QCOMPARE(righe[2], QByteArray("2024-03-05T09:07:10;Quadrati 1;3;9;giusto;1;7\r"));
    QCOMPARE(righe[3], QByteArray("2024-03-05T09:07:22;Compiti;Perimetri/Fig_001.txt;12;giusto;0;2\r"));
    QCOMPARE(registro.Saltati(), 0);
}

void TestResultsRecord::unwritable_or_removed_folder_is_skipped_and_counted()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    RegistroClasse registro(cartella, QStringLiteral("aula"));
    registro.Imposta_Alunno(QStringLiteral("Anna"));
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    // Removed while the program runs: made again.
    QVERIFY(QDir(cartella).removeRecursively());
    // Here the next write must create the deleted folder again and count nothing as skipped.
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    QCOMPARE(registro.Saltati(), 0);
    QVERIFY(QFileInfo::exists(File_Risultati(cartella, QStringLiteral("Anna"), QStringLiteral("aula"))));
    // A child's folder that cannot be made (a file in its way, as a read-only folder would do to
    // anyone but root): the line is skipped, counted, and why is kept.
    QFile via(cartella + QStringLiteral("Bruno"));
    // A plain file with the child's name blocks the creation of that child's folder.
    QVERIFY(via.open(QIODevice::WriteOnly));
    via.close();
    registro.Imposta_Alunno(QStringLiteral("Bruno"));
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    registro.Registra(QStringLiteral("Quadrati 1"), QStringLiteral("3"), QStringLiteral("9"), true);
    // Both failed writes are counted, not just the first.
    QCOMPARE(registro.Saltati(), 2);
    // The kept reason must name the child whose line was lost.
    QVERIFY(registro.Motivo_Saltati().contains(QStringLiteral("Bruno")));
}

void TestResultsRecord::two_computers_at_once_write_whole_lines()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    // The helper program sits next to the test binary and takes the folder, the child, the
    // computer name and the number of lines to write.
    const QString aiutante = QCoreApplication::applicationDirPath() + QStringLiteral("/results_writer");
    QProcess a, b;
    a.start(aiutante, {cartella, QStringLiteral("Anna"), QStringLiteral("pc-1"), QStringLiteral("1000")});
    b.start(aiutante, {cartella, QStringLiteral("Anna"), QStringLiteral("pc-2"), QStringLiteral("1000")});
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    for (const char* pc : {"pc-1", "pc-2"}) {
        const QByteArray byte = Contenuto(File_Risultati(cartella, QStringLiteral("Anna"), QString::fromLatin1(pc)));
        QVERIFY(byte.startsWith(Inizio_File_Risultati()));
        // Each computer has its own file, so the header must appear once in each even with both
        // processes running.
        QCOMPARE(byte.count(Inizio_File_Risultati()), qsizetype(1));
        const QStringList righe = QString::fromUtf8(byte.mid(Inizio_File_Risultati().size())).split(QStringLiteral("\r\n"));
        // 1000 lines and the empty piece after the last CR LF make 1001; every line must parse
        // whole.
        QCOMPARE(righe.size(), 1001);
        for (qsizetype i = 0; i < 1000; ++i)
            QVERIFY2(Leggi_Riga_Risultato(righe[i]), qPrintable(righe[i]));
    }
    // Both files are read under one child, 2000 lines in all, with no warnings.
    const LetturaRisultati lettura = Leggi_Risultati(cartella);
    QCOMPARE(lettura.alunni.size(), 1);
    QCOMPARE(lettura.alunni[0].righe.size(), 2000);
    QCOMPARE(lettura.avvisi, QStringList());
}

BASTELLI_TEST(TestResultsRecord)
#include "test_results_record.moc"
