// Task folders and task files: listing a folder of 5,000 tasks and loading one, and loading a
// task of 2,000 rods, each against one 60 Hz frame. Loads run without the typing effect and the
// sounds: the path from the file to what the sheet will show.
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_names.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double FRAME_US = 16667.0;

template<typename F>
double mediana_us(int volte, F&& lavoro)
{
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer t;
        t.start();
        lavoro();
        tempi.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

QByteArray compito(int bastelli, const QString& testo)
{
    FiguraEditor figura;
    for (int i = 0; i < bastelli; ++i)
        figura.bastelli.push_back(QRect(25 * (i % 20), 25 * (i / 20 % 18), 25 * (1 + i % 8), 25));
    figura.linee.push_back({QRect(50, 375, 500, 25), testo});
    figura.linee.push_back({QRect(50, 400, 500, 25), QStringLiteral("Conta i lati dei quadretti.")});
    figura.soluzione = {QRect(250, 425, 75, 25), QStringLiteral("20")};
    return *Componi_Compito(figura, QSize(800, 540), 22);
}

void scrivi(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(byte);
}

void riporta(const char* cosa, double us)
{
    std::printf("  %s: %.0f us (%.1f%% of a 60 Hz frame, target < 100%%)\n", cosa, us, us / FRAME_US * 100.0);
}
}

class BenchTasks : public QObject
{
    Q_OBJECT
private slots:
    void cartella_di_5000();
    void compito_di_2000_bastelli();
};

void BenchTasks::cartella_di_5000()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    for (int n = 1; n <= 5000; ++n)
        scrivi(cartella + Nome_Figura(n, ESTENSIONE_COMPITO), compito(4 + n % 20, QStringLiteral("Compito numero %1").arg(n)));
    QCOMPARE(Elenca_Compiti(cartella).size(), 5000);

    int scelto = 0;
    riporta("list 5,000 tasks", mediana_us(31, [&] { Elenca_Compiti(cartella); }));
    riporta("load one of them (parsed afresh)", mediana_us(101, [&] {
                WRini ini(cartella);
                Carica_Compito(ini, cartella + Nome_Figura(1 + (scelto++ * 37) % 5000, ESTENSIONE_COMPITO));
            }));
    riporta("list, then load a task", mediana_us(31, [&] {
                const QStringList elenco = Elenca_Compiti(cartella);
                WRini ini(cartella);
                Carica_Compito(ini, cartella + elenco[(scelto++ * 37) % elenco.size()]);
            }));
    riporta("preview of every task's first line (the list's tooltips)", mediana_us(5, [&] {
                WRini ini(cartella);
                for (const QString& nome : Elenca_Compiti(cartella)) {
                    ini.setIniPath(cartella + nome);
                    ini.setSezione(SEZIONE_CONSEGNA);
                    Testo_Anteprima(ini.LeggiINI(QStringLiteral("Info1"), {}));
                }
            }) / 5000.0);
    riporta("free name for a new task", mediana_us(31, [&] { Nuovo_Nome_Figura(cartella, ESTENSIONE_COMPITO); }));
}

void BenchTasks::compito_di_2000_bastelli()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Fig_001.txt"));
    const QByteArray byte = compito(2000, QStringLiteral("Quanti bastelli?"));
    scrivi(percorso, byte);
    WRini condiviso(dir.path());
    QCOMPARE(Carica_Compito(condiviso, percorso).bastelli.size(), size_t(2000));

    riporta("load 2,000 rods from the file (parsed afresh)", mediana_us(51, [&] {
                WRini ini(dir.path());
                Carica_Compito(ini, percorso);
            }));
    riporta("load 2,000 rods again (file unchanged)", mediana_us(51, [&] { Carica_Compito(condiviso, percorso); }));
    riporta("load 2,000 rods from bytes", mediana_us(51, [&] { Leggi_Compito_Da_Byte(byte); }));
    FiguraEditor figura;
    for (const RecordBastello& r : Leggi_Compito_Da_Byte(byte).bastelli)
        figura.bastelli.push_back(r.pixel());
    riporta("write 2,000 rods (the whole file's bytes)", mediana_us(51, [&] { Componi_Compito(figura, QSize(800, 540), 22); }));
}

QTEST_GUILESS_MAIN(BenchTasks)
#include "bench_tasks.moc"
