// Saves as other programs meet them: several at once on one folder, a disk that fills up
// half-way, a folder the user may not write. Each runs the task_saver helper as a process.
#include "support/task_fixture.h"
#include "support/file_contents.h"
#include "support/test_registry.h"
#include "tasks/task_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
QString Aiutante()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/task_saver");
}

QStringList Tutto(const QString& cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct Esito
{
    int stato = -1;
    QByteArray uscita;
};

Esito Esegui(const QStringList& argomenti)
{
    QProcess p;
    p.start(Aiutante(), argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), p.readAllStandardOutput().trimmed()};
}
}

class TestTaskSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void due_programmi_insieme_data();
    void due_programmi_insieme();
    void disco_pieno_a_meta_data();
    void disco_pieno_a_meta();
    void cartella_in_sola_lettura();
};

void TestTaskSaves::initTestCase()
{
    QVERIFY2(QFileInfo(Aiutante()).isExecutable(), qPrintable(Aiutante()));
}

void TestTaskSaves::due_programmi_insieme_data()
{
    QTest::addColumn<int>("ciascuno");
    QTest::newRow("200 each") << 200;
    QTest::newRow("500 each") << 500;
}

// Two programs saving new tasks into one folder at the same time never take the same name and
// never leave a half task: every task of both is there, whole, and nothing else.
void TestTaskSaves::due_programmi_insieme()
{
    QFETCH(int, ciascuno);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    const QStringList etichette{"A", "B"};
    std::vector<std::unique_ptr<QProcess>> programmi;
    for (const QString& etichetta : etichette) {
        auto p = std::make_unique<QProcess>();
        p->start(Aiutante(), {"--attendi", "nuovi", cartella, QString::number(ciascuno), etichetta});
        QVERIFY(p->waitForStarted());
        programmi.push_back(std::move(p));
    }
    // Both are ready before either starts, so their saves overlap.
    for (auto& p : programmi) {
        while (!p->canReadLine())
            QVERIFY(p->waitForReadyRead(10000));
        QCOMPARE(p->readLine().trimmed(), QByteArray("pronto"));
    }
    // Written out to both before waiting for either: a QProcess sends its data only when asked.
    for (auto& p : programmi)
        p->write("via\n");
    for (auto& p : programmi)
        QVERIFY(p->waitForBytesWritten(10000));
    for (auto& p : programmi) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }

    QSet<QByteArray> attesi;
    for (const QString& etichetta : etichette)
        for (int i = 0; i < ciascuno; ++i)
            attesi.insert(Compito_Di_Prova(etichetta + QStringLiteral(" %1").arg(i), 4));
    const QStringList tutto = Tutto(cartella);
    QCOMPARE(tutto.size(), 2 * ciascuno);
    QCOMPARE(Elenca_Compiti(cartella), tutto);
    QSet<QByteArray> trovati;
    for (const QString& nome : tutto)
        trovati.insert(Contenuto(cartella + nome));
    QCOMPARE(trovati, attesi);
}

void TestTaskSaves::disco_pieno_a_meta_data()
{
    QTest::addColumn<bool>("sopra_un_compito");
    QTest::newRow("over an existing task") << true;
    QTest::newRow("a new task") << false;
}

// The file may not grow beyond 8 KB, and the task needs more: the write fails half-way.
void TestTaskSaves::disco_pieno_a_meta()
{
    QFETCH(bool, sopra_un_compito);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    const QString vecchio = cartella + QStringLiteral("Fig_001.txt");
    const QByteArray contenuto = Compito_Di_Prova(QStringLiteral("vecchio"), 3);
    {
        QFile f(vecchio);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    QVERIFY(Compito_Di_Prova(QStringLiteral("nuovo"), 2000).size() > 2 * 8192);

    const Esito esito =
        Esegui({"--limite", "8192", "sostituisci", sopra_un_compito ? vecchio : QString(), cartella, "2000"});
    QCOMPARE(esito.stato, 3);
    QCOMPARE(esito.uscita.toInt(), ERRORE_DISCO_PIENO);
    QCOMPARE(Contenuto(vecchio), contenuto);
    QCOMPARE(Tutto(cartella), QStringList{"Fig_001.txt"});
}

// Rights apply to the helper: when the tests run as root it runs as "nobody".
void TestTaskSaves::cartella_in_sola_lettura()
{
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString cartella = dir.path() + QStringLiteral("/Perimetri/");
    QVERIFY(QDir().mkdir(cartella));
    const QString vecchio = cartella + QStringLiteral("Fig_001.txt");
    const QByteArray contenuto = Compito_Di_Prova(QStringLiteral("vecchio"), 3);
    {
        QFile f(vecchio);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    const auto sola_lettura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(cartella, sola_lettura));

    for (const QString& percorso : {vecchio, QString()}) {
        const Esito esito = Esegui({"--nessuno", "sostituisci", percorso, cartella, "3"});
        QCOMPARE(esito.stato, 3);
        QCOMPARE(esito.uscita.toInt(), ERRORE_PERMESSO);
    }
    QCOMPARE(Contenuto(vecchio), contenuto);
    QCOMPARE(Tutto(cartella), QStringList{"Fig_001.txt"});
    QFile::setPermissions(cartella, sola_lettura | QFileDevice::WriteOwner);
}

BASTELLI_TEST(TestTaskSaves)
#include "test_task_saves.moc"
