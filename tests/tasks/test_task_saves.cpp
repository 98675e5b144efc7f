// Saves as other programs meet them: several at once on one folder, two machines on one task, a
// folder the user may not write. Each runs the task_saver helper as a process.
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "support/task_fixture.h"
#include "support/task_saver_process.h"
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
#include <sys/stat.h>
#include <unistd.h>

class TestTaskSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void due_programmi_insieme_data();
    void due_programmi_insieme();
    void cartella_in_sola_lettura();
    void due_macchine_sullo_stesso_compito_data();
    void due_macchine_sullo_stesso_compito();
    void eliminazione_rifiutata_lascia_il_modo();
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

// Rights apply to the helper: when the tests run as root it runs as "nobody".
void TestTaskSaves::cartella_in_sola_lettura()
{
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString cartella = dir.path() + QStringLiteral("/Perimetri/");
    QVERIFY(QDir().mkdir(cartella));
    const QString vecchio = cartella + QStringLiteral("Fig_001.txt");
    const QByteArray contenuto = Compito_Di_Prova(QStringLiteral("vecchio"), 3);
    Scrivi_File(vecchio, contenuto);
    const auto sola_lettura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(cartella, sola_lettura));

    for (const QString& percorso : {vecchio, QString()}) {
        const EsitoAiutante esito = Esegui_Aiutante({"--nessuno", "sostituisci", percorso, cartella, "3"});
        QCOMPARE(esito.stato, 3);
        QCOMPARE(esito.uscita.toInt(), ERRORE_PERMESSO);
    }
    QCOMPARE(Contenuto(vecchio), contenuto);
    QCOMPARE(Tutto(cartella), QStringList{"Fig_001.txt"});
    QFile::setPermissions(cartella, sola_lettura | QFileDevice::WriteOwner);
}

void TestTaskSaves::due_macchine_sullo_stesso_compito_data()
{
    QTest::addColumn<bool>("b_elimina");
    QTest::newRow("B deletes it and saves a new task, which takes its name") << true;
    QTest::newRow("B saves its own edit of it first") << false;
}

// A loads Fig_001 into its editor; B changes the folder; A's save is refused and writes nothing.
void TestTaskSaves::due_macchine_sullo_stesso_compito()
{
    QFETCH(bool, b_elimina);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    const QString fig = cartella + QStringLiteral("Fig_001.txt");
    QCOMPARE(Esegui_Aiutante({"nuovi", cartella, "1", "primo"}).stato, 0);
    const EsitoAiutante a = Esegui_Aiutante({"impronta", fig});
    QCOMPARE(a.stato, 0);
    QCOMPARE(a.uscita.size(), 64);

    if (b_elimina) {
        QCOMPARE(Esegui_Aiutante({"elimina", fig}).stato, 0);
        QCOMPARE(Esegui_Aiutante({"nuovi", cartella, "1", "di B"}).stato, 0);
    } else {
        const EsitoAiutante b = Esegui_Aiutante({"impronta", fig});
        QCOMPARE(b.uscita, a.uscita);
        QCOMPARE(Esegui_Aiutante({"--atteso", b.uscita, "sostituisci", fig, cartella, "5"}).stato, 0);
    }
    const QByteArray di_b = Contenuto(fig);
    QVERIFY(di_b != Compito_Di_Prova(QStringLiteral("primo 0"), 4));

    QCOMPARE(Esegui_Aiutante({"--atteso", a.uscita, "sostituisci", fig, cartella, "3"}).stato, 4);
    QCOMPARE(Contenuto(fig), di_b);
    QCOMPARE(Tutto(cartella), QStringList{"Fig_001.txt"});
}

// On Linux only the folder decides whether a file can be removed: a delete it refuses leaves the
// task's read-only mode as it was. The folder and the task are the helper's own, as a teacher's
// are, so it could change the mode if it tried.
void TestTaskSaves::eliminazione_rifiutata_lascia_il_modo()
{
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
    const QString cartella = dir.path() + QStringLiteral("/Perimetri/");
    QVERIFY(QDir().mkdir(cartella));
    const QString fig = cartella + QStringLiteral("Fig_001.txt");
    Scrivi_File(fig, Compito_Di_Prova(QStringLiteral("da tenere"), 3));
    constexpr uid_t NESSUNO = 65534;
    if (geteuid() == 0) {
        QCOMPARE(::chown(QFile::encodeName(cartella).constData(), NESSUNO, NESSUNO), 0);
        QCOMPARE(::chown(QFile::encodeName(fig).constData(), NESSUNO, NESSUNO), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(fig).constData(), 0444), 0);
    QCOMPARE(::chmod(QFile::encodeName(cartella).constData(), 0555), 0);

    QCOMPARE(Esegui_Aiutante({"--nessuno", "elimina", fig}).stato, 3);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fig).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0444));
    ::chmod(QFile::encodeName(cartella).constData(), 0755);
}

BASTELLI_TEST(TestTaskSaves)
#include "test_task_saves.moc"
