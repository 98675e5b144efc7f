// Files and folders a task load may meet in a shared folder: each gets the quiet skip, never a
// crash, a hang or a write.
#include "support/task_saver_process.h"
#include "support/test_registry.h"
#include "tasks/file_read.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
// The bytes are deterministic: the same seed gives the same bytes on every run, so a failing row
// can be repeated. Each byte is drawn from 0 to 255.
QByteArray Casuali(quint32 seme, int quanti)
{
    QRandomGenerator g(seme);
    QByteArray b(quanti, Qt::Uninitialized);
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

// Puts the rods heading and its CRLF in front, so each row only has to write the key lines.
QByteArray Bastelli(const QByteArray& righe)
{
    return "[BASTELLI]\r\n" + righe;
}

// Appends riga(1), riga(2) and so on to the heading until the total reaches byte. The result can
// therefore pass byte by up to one line.
QByteArray Molte_Righe(const QByteArray& intestazione, int byte, const std::function<QByteArray(int)>& riga)
{
    QByteArray tutto = intestazione;
    for (int n = 1; tutto.size() < byte; ++n)
        tutto += riga(n);
    return tutto;
}

// Names, sizes and modification times: what a write would change.
QStringList Istantanea(const QString& cartella)
{
    QStringList voci;
    // Hidden and system entries are included and the list is sorted by name, so any entry that is
    // created, removed, resized or touched changes the result.
    for (const QFileInfo& i : QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        voci.append(i.fileName() + QLatin1Char(' ') + QString::number(i.size()) + QLatin1Char(' ')
                    + QString::number(i.lastModified().toMSecsSinceEpoch()));
    return voci;
}
}

class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    void file_sbagliati_data();
    void file_sbagliati();
    void file_sparito_tra_elenco_e_caricamento();
    void cartelle_e_file_speciali();
    void cartella_illeggibile();
};

// Each row gives the bytes, whether they should count as a task, and how many rods and text lines
// are expected to survive.
void TestBadInput::file_sbagliati_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("e_compito");
    QTest::addColumn<int>("bastelli");
    QTest::addColumn<int>("linee");

    constexpr int DIECI_MB = 10 * 1024 * 1024;
    QTest::newRow("no sections") << QByteArray("1=1,1,1,1\r\nInfo1=1|2|3|t\r\n") << false << 0 << 0;
    QTest::newRow("random bytes") << Casuali(1, 65536) << false << 0 << 0;
    // Replacing every LF with CR leaves the noise with no LF at all; the table still expects the
    // one rod written before it and no lines.
    QTest::newRow("random bytes after the heading, CR only") << Bastelli("1=2,2,3,1\r") + Casuali(2, 65536).replace('\n', '\r')
                                                             << true << 1 << 0;
    // The 10 MB run of 7s is rod 2's value, and only rod 1 is expected.
    QTest::newRow("10 MB in one value") << Bastelli("1=1,1,2,1\r\n2=" + QByteArray(DIECI_MB, '7') + "\r\n") << true << 1
                                        << 0;
    // The expected counts are the caps BASTELLI_MAX and LINEE_MAX, not the number of lines
    // written.
    QTest::newRow("10 MB of rods stop at the most a sheet takes")
        << Molte_Righe("[BASTELLI]\r\n", DIECI_MB, [](int n) { return QByteArray::number(n) + "=1,1,1,1\r\n"; }) << true
        << BASTELLI_MAX << 0;
    QTest::newRow("10 MB of text lines stop too")
        << Molte_Righe("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\n", DIECI_MB,
                       [](int n) { return "Info" + QByteArray::number(n) + "=50|50|100|t\r\n"; })
        << true << 1 << LINEE_MAX;
    // The explicit length keeps the embedded NULs, since the const char* constructor would stop at
    // the first one; 23 and 24 are the exact byte counts of the two literals.
    QTest::newRow("NUL in a rod") << Bastelli(QByteArray("1=1,1,\0\0,1\r\n2=3,3,1,1\r\n", 23)) << true << 1 << 0;
    QTest::newRow("NUL in the heading") << QByteArray("[BAST\0ELLI]\r\n1=1,1,1,1\r\n", 24) << false << 0 << 0;
    QTest::newRow("keys without =") << Bastelli("1\r\n2\r\n1,1,1,1\r\n") << false << 0 << 0;
    QTest::newRow("parts missing") << Bastelli("1=1,1\r\n2=,,,\r\n3=2,2,2,1\r\n") << true << 1 << 0;
    QTest::newRow("negative places, far off the sheet") << Bastelli("1=-5,-5,1,1\r\n2=9999,9999,10,1\r\n") << true << 2 << 0;
    QTest::newRow("negative lengths") << Bastelli("1=1,1,-3,1\r\n2=1,1,1,-1\r\n") << true << 0 << 0;
    // Values past the 32-bit range, in either direction or written as a float, are expected to
    // drop every rod.
    QTest::newRow("beyond 32 bits") << Bastelli("1=4294967296,1,1,1\r\n2=1,1,1,99999999999999999999\r\n"
                                                "3=-2147483649,0,1,1\r\n4=1,1,1e300,1\r\n")
                                    << true << 0 << 0;
    QTest::newRow("the smallest 32-bit number") << Bastelli("1=-2147483648,0,1,1\r\n") << true << 0 << 0;
    QTest::newRow("not numbers") << Bastelli("1=a,b,c,d\r\n2=1,1,uno,1\r\n3=nan,0,1,1\r\n") << true << 0 << 0;
    // The table expects rods with a length of 0 or 11 on either axis to be dropped.
    QTest::newRow("lengths 0 and 11") << Bastelli("1=1,1,0,1\r\n2=1,1,11,1\r\n3=1,1,1,0\r\n") << true << 0 << 0;
    // Out of the two Info entries and the Solve entry, made of pipes, exactly one text line is
    // expected.
    QTest::newRow("texts full of |")
        << Bastelli("1=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=" + QByteArray(200, '|') + "\r\nInfo2=1|2|3|a|b\r\nSolve=|||\r\n")
        << true << 1 << 1;
    QTest::newRow("text places beyond any screen")
        << Bastelli("1=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=99999999999|0|0|t\r\nInfo2=0|-999999|0|t\r\nInfo3=1|1|1|ok\r\n")
        << true << 1 << 1;
}

// Checks the same bytes twice: once parsed directly, and once loaded from a file through WRini.
// The two results are then compared field by field.
void TestBadInput::file_sbagliati()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, e_compito);
    QFETCH(int, bastelli);
    QFETCH(int, linee);

    const Compito dai_byte = Leggi_Compito_Da_Byte(file);
    QCOMPARE(dai_byte.e_compito, e_compito);
    QCOMPARE(int(dai_byte.bastelli.size()), bastelli);
    QCOMPARE(int(dai_byte.linee.size()), linee);

    // The same through the shared INI object from a file, which it leaves as it was; a file over
    // DIMENSIONE_MAX is no task, and none of it is read.
    QTemporaryDir dir;
    const QString percorso = dir.filePath("Fig_001.txt");
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const QStringList prima = Istantanea(dir.path());
    WRini ini(dir.path());
    const Compito dal_file = Carica_Compito(ini, percorso);
    // Above DIMENSIONE_MAX the file load must give a default Compito, whatever the bytes alone
    // parse to.
    const Compito atteso = file.size() <= DIMENSIONE_MAX ? dai_byte : Compito{};
    QCOMPARE(dal_file.e_compito, atteso.e_compito);
    QVERIFY(dal_file.bastelli == atteso.bastelli);
    QVERIFY(dal_file.linee == atteso.linee);
    QVERIFY(dal_file.soluzione == atteso.soluzione);
    // Equal snapshots show that the load created, changed or removed nothing in the folder.
    QCOMPARE(Istantanea(dir.path()), prima);
}

void TestBadInput::file_sparito_tra_elenco_e_caricamento()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    QFile f(cartella + "Fig_001.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[BASTELLI]\r\n1=1,1,1,1\r\n");
    f.close();
    WRini ini(cartella);
    // The first load succeeds, so the file is known to be a task before it disappears.
    QVERIFY(Carica_Compito(ini, cartella + "Fig_001.txt").e_compito);

    const QStringList elenco = Elenca_Compiti(cartella);
    // The name comes from the listing, and the file is gone before the second load.
    QVERIFY(QFile::remove(cartella + elenco[0]));
    QVERIFY(!Carica_Compito(ini, cartella + elenco[0]).e_compito);
    // The folder stays empty, so the failed load wrote nothing back.
    QVERIFY(QDir(cartella).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A subfolder or a pipe under a task's name is no task: neither listed nor read (a pipe would
// block a read for ever).
void TestBadInput::cartelle_e_file_speciali()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    // Both special entries carry the .txt ending, while note.doc holds task bytes under another
    // ending; the listing must return none of the three.
    QVERIFY(QDir(cartella).mkdir("cartella.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(cartella + "tubo.txt").constData(), 0600), 0);
    QFile f(cartella + "note.doc");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[BASTELLI]\r\n1=1,1,1,1\r\n");
    f.close();

    QCOMPARE(Elenca_Compiti(cartella), QStringList{});
    WRini ini(cartella);
    // After each refused load, the same INI object must still accept a write and return 0.
    for (const char* nome : {"cartella.txt", "tubo.txt"}) {
        QVERIFY(!Carica_Compito(ini, cartella + nome).e_compito);
        ini.setSezione("A");
        QCOMPARE(ini.ScriviINI("k", "v"), 0);
    }
}

// Run by the helper: as root, rights would not apply.
void TestBadInput::cartella_illeggibile()
{
    QTemporaryDir dir;
    // Search rights for others on the temporary folder let a process that is not its owner reach
    // chiusa inside it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
    const QString cartella = dir.path() + QStringLiteral("/chiusa/");
    QVERIFY(QDir().mkdir(cartella));
    QFile f(cartella + "Fig_001.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[BASTELLI]\r\n1=1,1,1,1\r\n");
    f.close();
    // Only the write right is left: chiusa can be neither listed nor searched, so its file cannot
    // be opened.
    QVERIFY(QFile::setPermissions(cartella, QFileDevice::WriteOwner));

    // Each command must end normally, with exit code 0, and print 0.
    for (const QStringList& comando : {QStringList{"elenca", cartella}, QStringList{"carica", cartella + "Fig_001.txt"}}) {
        QProcess p;
        p.start(Aiutante(), QStringList{"--nessuno"} + comando);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("0"));
    }
    // Rights are given back so that the temporary folder can be removed together with its
    // contents.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Registers the class with the subsystem's test executable, which runs it in a process of its own.
BASTELLI_TEST(TestBadInput)
#include "test_bad_input.moc"
