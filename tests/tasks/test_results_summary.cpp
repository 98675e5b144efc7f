/*
 * Checks Leggi_Risultati, which reads a results folder made of one subfolder per child and one
 * file per computer, and Testo_Avvisi, which words its warnings. Scrivi lays out files from pairs
 * of path and bytes. Sommario reduces a reading to one line: for each child, the right and wrong
 * counts per activity and the number of lines kept, then the skipped lines and the number of
 * warnings. The tests cover merging, broken and foreign files, line order across computers, a size
 * limit and the warning text.
 */
#include "support/test_registry.h"
#include "tasks/results_summary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDateTime ORA(QDate(2024, 3, 5), QTime(9, 7, 3));

QByteArray Riga(const char* attivita, bool giusto, int giorni_dopo = 0)
{
    // Every line has the same exercise, answer, error count and seconds; only the activity, the
    // outcome and the day vary.
    return Riga_Risultato({ORA.addDays(giorni_dopo), QString::fromUtf8(attivita), QStringLiteral("7"), QStringLiteral("49"),
                           giusto, 0, 3});
}

// Files under the results folder: each key a path inside it, each value the bytes.
using Files = QList<QPair<QString, QByteArray>>;

void Scrivi(const QString& cartella, const Files& files)
{
    for (const auto& [percorso, byte] : files) {
        // The parent folders of each file are created first, so paths one or more levels deep
        // work.
        QDir().mkpath(QFileInfo(cartella + percorso).path());
        QFile file(cartella + percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(byte);
    }
}

// "name q1+ q1- q2+ q2- c+ c- skipped warnings" for the first child.
QString Sommario(const LetturaRisultati& l)
{
    QStringList parti;
    for (const RisultatiAlunno& a : l.alunni) {
        QStringList n{a.nome};
        for (const TotaliAttivita& t : a.attivita)
            n << QString::number(t.giuste) << QString::number(t.sbagliate);
        // The last number is how many lines were kept for the child.
        n << QString::number(a.righe.size());
        parti << n.join(QLatin1Char(' '));
    }
    parti << QStringLiteral("saltate %1, avvisi %2").arg(l.righe_saltate).arg(l.avvisi.size());
    return parti.join(QStringLiteral(" | "));
}
} // namespace

class TestResultsSummary : public QObject
{
    Q_OBJECT
private slots:
    void folder_is_merged_and_counted_data();
    void folder_is_merged_and_counted();
    void last_day_and_line_order_across_computers();
    void huge_file_is_read_up_to_the_limit();
    void warnings_name_what_was_skipped_and_what_was_not_written();
};

void TestResultsSummary::folder_is_merged_and_counted_data()
{
    const QByteArray inizio = Inizio_File_Risultati();
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("sommario");
    QTest::newRow("missing or empty folder") << Files{} << QStringLiteral("saltate 0, avvisi 0");
    // Three files add up: Quadrati 1 has 2 right and 1 wrong, Quadrati 2 has 0 and 1, Compiti has
    // 1 and 0, so 5 lines in all.
    QTest::newRow("many computers, one child")
        << Files{{"Anna/pc-1.csv", inizio + Riga("Quadrati 1", true) + Riga("Quadrati 1", false)},
                 {"Anna/pc-2.csv", inizio + Riga("Quadrati 1", true) + Riga("Compiti", true)},
                 {"Anna/pc-3.csv", inizio + Riga("Quadrati 2", false)}}
        << QStringLiteral("Anna 2 1 0 1 1 0 5 | saltate 0, avvisi 0");
    // Children come out in name order ignoring letter case, so "Anna" comes before "bruno", each
    // spelt as its folder is.
    QTest::newRow("children by name, any case")
        << Files{{"bruno/pc.csv", inizio + Riga("Compiti", false)}, {"Anna/pc.csv", inizio + Riga("Compiti", true)}}
        << QStringLiteral("Anna 0 0 0 0 1 0 1 | bruno 0 0 0 0 0 1 1 | saltate 0, avvisi 0");
    // Two valid Quadrati 1 lines are kept. The unclosed quote, the garbage, the unknown activity,
    // the blank line and the cut last line make 4 skipped lines and one warning for the file.
    QTest::newRow("broken lines skipped, the rest kept")
        << Files{{"Anna/pc.csv", inizio + Riga("Quadrati 1", true) + "2024-03-05T09:07:03;\"Quadrati 1;7\r\n"
                                      + "garbage\r\n" + Riga("Volo libero", true) + "\r\n" + Riga("Quadrati 1", true)
                                      + "2024-03-05T09:07:03;Quadrati 1;7;49;giu"}}
        << QStringLiteral("Anna 2 0 0 0 0 0 2 | saltate 4, avvisi 1");
    // The only lines counted come from pc.csv: one right answer in Quadrati 2. The four other
    // entries add no lines but give three warnings between them.
    QTest::newRow("foreign files and folders")
        << Files{{"Anna/pc.csv", inizio + Riga("Quadrati 2", true)},
                 {"Anna/note.txt", "ciao"},
                 {"Anna/altro.csv", "a;b;c\r\n1;2;3\r\n"},
                 {"Anna/.nuovo-abc123", inizio},
                 {"leggimi.txt", "x"}}
        << QStringLiteral("Anna 0 0 1 0 0 0 1 | saltate 0, avvisi 3");
    // A file with no header gives no lines, although its child still gets a row, and adds one
    // warning. LF-only line ends are still read.
    QTest::newRow("lines without a header, Unix line ends")
        << Files{{"Anna/pc.csv", Riga("Quadrati 1", true)}, {"Bruno/pc.csv", QByteArray(inizio + Riga("Compiti", true)).replace("\r\n", "\n")}}
        << QStringLiteral("Anna 0 0 0 0 0 0 0 | Bruno 0 0 0 0 1 0 1 | saltate 0, avvisi 1");
    // An empty file and a header-only file both give a row of zeros; the two files give a single
    // warning between them.
    QTest::newRow("a child's empty folder, an empty file")
        << Files{{"Anna/pc.csv", ""}, {"Bruno/pc.csv", inizio}}
        << QStringLiteral("Anna 0 0 0 0 0 0 0 | Bruno 0 0 0 0 0 0 0 | saltate 0, avvisi 1");
}

void TestResultsSummary::folder_is_merged_and_counted()
{
    QFETCH(Files, files);
    QFETCH(QString, sommario);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    Scrivi(cartella, files);
    QCOMPARE(Sommario(Leggi_Risultati(cartella)), sommario);
}

void TestResultsSummary::last_day_and_line_order_across_computers()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    const QByteArray inizio = Inizio_File_Risultati();
    // File b is listed first, yet its lines must merge with those of a by time. Compiti's last day
    // is 3 and Quadrati 1's is 1, while Quadrati 2 has no lines and no day.
    Scrivi(cartella, {{"Anna/b.csv", inizio + Riga("Compiti", true, 3) + Riga("Quadrati 1", true, 1)},
                      {"Anna/a.csv", inizio + Riga("Compiti", false, 2) + Riga("Compiti", true, 0)}});
    const LetturaRisultati lettura = Leggi_Risultati(cartella);
    QCOMPARE(lettura.alunni.size(), 1);
    const RisultatiAlunno& anna = lettura.alunni[0];
    QCOMPARE(anna.attivita[2].ultimo_giorno, ORA.date().addDays(3));
    QCOMPARE(anna.attivita[0].ultimo_giorno, ORA.date().addDays(1));
    QVERIFY(anna.attivita[1].ultimo_giorno.isNull());
    QStringList ordine;
    for (const RigaAlunno& r : anna.righe)
        ordine << r.pc + QLatin1Char(' ') + QString::number(ORA.daysTo(r.riga.quando));
    QCOMPARE(ordine, (QStringList{"a 0", "b 1", "a 2", "b 3"}));
}

void TestResultsSummary::huge_file_is_read_up_to_the_limit()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    QByteArray byte = Inizio_File_Risultati();
    const QByteArray riga = Riga("Quadrati 1", true);
    for (int i = 0; i < 10; ++i)
        byte += riga;
    // The file holds the header and 20 lines. The limit passed below allows the header, 10 lines
    // and half a line.
    Scrivi(cartella, {{"Anna/pc.csv", byte + byte.mid(Inizio_File_Risultati().size())}});
    // Reading stops after 10 whole lines; the half line is not counted as skipped, and one warning
    // says the file is too large.
    const LetturaRisultati lettura = Leggi_Risultati(cartella, byte.size() + riga.size() / 2);
    QCOMPARE(lettura.alunni.value(0).attivita[0].giuste, 10);
    QCOMPARE(lettura.righe_saltate, 0);
    QCOMPARE(lettura.avvisi.size(), 1);
    QVERIFY2(lettura.avvisi[0].contains(QStringLiteral("troppo grande")), qPrintable(lettura.avvisi[0]));
}

void TestResultsSummary::warnings_name_what_was_skipped_and_what_was_not_written()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    Scrivi(cartella, {{"Anna/pc.csv", Inizio_File_Risultati() + "rotta\r\n"}});
    // The text must report the broken line by file and the 3 unwritten answers with the reason
    // given.
    const QString testo = Testo_Avvisi(Leggi_Risultati(cartella), 3, QStringLiteral("disco pieno"));
    QVERIFY2(testo.contains(QStringLiteral("Anna/pc.csv: una riga illeggibile saltata")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("3 risposte non sono state registrate: disco pieno")), qPrintable(testo));
    // A missing folder with nothing unwritten gives only the fixed no-results sentence.
    QCOMPARE(Testo_Avvisi(Leggi_Risultati(cartella + QStringLiteral("nessuna/")), 0, {}),
             QStringLiteral("Nessun risultato registrato."));
}

BASTELLI_TEST(TestResultsSummary)
#include "test_results_summary.moc"
