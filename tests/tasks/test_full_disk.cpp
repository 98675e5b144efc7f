// A disk that fills up during a save, met two ways: the task_saver helper with a file size limit
// (RLIMIT_FSIZE, SIGXFSZ ignored), and a small tmpfs filled to the brim where a mount is permitted.
// Whatever the save, every file is whole or absent afterwards, no temporary file is left, and a
// failed save says error 61.
#include "core/file_errors.h"
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "support/task_fixture.h"
#include "support/task_saver_process.h"
#include "support/test_registry.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_types.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// A tmpfs of a few pages over a folder, taken away with the test.
struct DiscoPiccolo
{
    QByteArray punto;
    bool montato = false;

    explicit DiscoPiccolo(const QString& cartella) : punto(QFile::encodeName(cartella))
    {
        montato = ::mount("tmpfs", punto.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0;
    }
    ~DiscoPiccolo()
    {
        if (montato)
            ::umount2(punto.constData(), MNT_DETACH);
    }
};

// Writes until the disk says it is full.
void Riempi(const QString& percorso)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray blocco(4096, 'x');
    while (::write(fd, blocco.constData(), size_t(blocco.size())) > 0) {
    }
    const int perche = errno;
    ::close(fd);
    QCOMPARE(perche, ENOSPC);
}
}

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void disco_pieno_data();
    void disco_pieno();
};

void TestFullDisk::initTestCase()
{
    QVERIFY2(QFileInfo(Aiutante()).isExecutable(), qPrintable(Aiutante()));
}

void TestFullDisk::disco_pieno_data()
{
    QTest::addColumn<QString>("salvataggio");
    QTest::addColumn<bool>("tmpfs");
    for (const char* salvataggio :
         {"over a task", "over a task, many rods", "a new task", "a new task, many rods", "starter tasks", "INI writer", "PDF"}) {
        QTest::addRow("%s, size limit", salvataggio) << salvataggio << false;
        QTest::addRow("%s, full tmpfs", salvataggio) << salvataggio << true;
    }
}

void TestFullDisk::disco_pieno()
{
    QFETCH(QString, salvataggio);
    QFETCH(bool, tmpfs);
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/disco/");
    QVERIFY(QDir().mkdir(cartella));
    std::optional<DiscoPiccolo> disco;
    if (tmpfs && !disco.emplace(cartella).montato)
        QSKIP("no tmpfs can be mounted here");

    const QString vecchio = cartella + QStringLiteral("Fig_001.txt");
    const QByteArray compito = Compito_Di_Prova(QStringLiteral("vecchio"), 3);
    const QString ini = cartella + QStringLiteral("Bastelli.ini");
    const QByteArray impostazioni = "[A]\r\nk=1\r\n";
    const QString pdf = cartella + QStringLiteral("Bastelli.pdf");
    const QByteArray pdf_vecchio = "%PDF-1.4 vecchio";
    Scrivi_File(vecchio, compito);
    Scrivi_File(ini, impostazioni);
    Scrivi_File(pdf, pdf_vecchio);
    QStringList presenti{"Bastelli.ini", "Bastelli.pdf", "Fig_001.txt"};
    if (tmpfs) {
        Riempi(cartella + QStringLiteral("pieno"));
        presenti.append("pieno");
    }

    // Smaller than what the save writes, and than half the starter tasks: the rest fit. A task of
    // many rods needs more than twice its limit, so the disk fills up in the middle of a write.
    const QStringList iniziali = Compiti_Iniziali(TIPO_PERIMETRI);
    std::vector<qint64> misure;
    for (const QString& r : iniziali)
        misure.push_back(QFileInfo(r).size());
    std::sort(misure.begin(), misure.end());
    const bool molti = salvataggio.endsWith("many rods");
    const qint64 limite = salvataggio == "starter tasks" ? misure[misure.size() / 2] : molti ? 8192 : 64;
    const QStringList opzioni = tmpfs ? QStringList{} : QStringList{"--limite", QString::number(limite)};

    if (salvataggio == "starter tasks") {
        const QString tipo = cartella + QStringLiteral("Perimetri/");
        QCOMPARE(Esegui_Aiutante(opzioni + QStringList{"iniziali", tipo, "0"}).stato, 0);
        // Each whole or absent: on a full disk none, under the limit those that fit.
        QStringList attesi;
        for (const QString& r : iniziali) {
            const QString nome = QFileInfo(r).fileName();
            if (!tmpfs && QFileInfo(r).size() <= limite)
                attesi.append(nome);
            if (QFile::exists(tipo + nome))
                QCOMPARE(Contenuto(tipo + nome), Contenuto(r));
        }
        QCOMPARE(Tutto(tipo), attesi);
    } else {
        QStringList comando;
        if (salvataggio == "INI writer")
            comando = {"ini", ini, "A", "k", QString(300, QLatin1Char('v'))};
        else if (salvataggio == "PDF")
            comando = {"pdf", pdf, "5"};
        else
            comando = {"sostituisci", salvataggio.startsWith("a new task") ? QString() : vecchio, cartella,
                       molti ? "2000" : "3"};
        QVERIFY(Compito_Di_Prova(QStringLiteral("nuovo"), molti ? 2000 : 3).size() > (molti ? 2 : 1) * limite);
        const EsitoAiutante esito = Esegui_Aiutante(opzioni + comando);
        QCOMPARE(esito.stato, 3);
        QCOMPARE(esito.uscita.toInt(), ERRORE_DISCO_PIENO);
    }
    QCOMPARE(Contenuto(vecchio), compito);
    QCOMPARE(Contenuto(ini), impostazioni);
    QCOMPARE(Contenuto(pdf), pdf_vecchio);
    // The type folder itself needs no room on some disks, on others it does.
    if (QFileInfo(cartella + QStringLiteral("Perimetri")).isDir())
        presenti.append("Perimetri");
    presenti.sort();
    QCOMPARE(Tutto(cartella), presenti);
}

BASTELLI_TEST(TestFullDisk)
#include "test_full_disk.moc"
