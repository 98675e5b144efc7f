// Task folders and task files: listing a folder of 5,000 tasks and loading one, and loading a
// task of 2,000 rods, each against one 60 Hz frame. Loads run without the typing effect and the
// sounds: the path from the file to what the sheet will show.
#include "bench_support.h"

#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_names.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace bench;

namespace {
// A second line of text in every task written here, so each file carries two text lines.
const QString CONTA_LATI = QStringLiteral("Conta i lati dei quadretti.");
}

class BenchTasks : public QObject
{
    Q_OBJECT
private slots:
    void cartella_di_5000();
    void compito_di_2000_bastelli();
};

// Builds 5,000 task files of 4 to 23 rods (4 + n % 20) and times listing them, loading them,
// reading previews and finding a free name.
void BenchTasks::cartella_di_5000()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    for (int n = 1; n <= 5000; ++n)
        scrivi(cartella + Nome_Figura(n, ESTENSIONE_COMPITO), compito(4 + n % 20, {QStringLiteral("Compito numero %1").arg(n), CONTA_LATI}, 375));
    // Checked before timing, so every median is taken over a full folder.
    QCOMPARE(Elenca_Compiti(cartella).size(), 5000);

    // Shared by both loading lambdas: (scelto * 37) % 5000 steps 0, 37, 74…, so the runs load Fig
    // 1, 38, 75… and, since 37 shares no factor with 5000, no file repeats within 5,000 loads.
    int scelto = 0;
    riporta("list 5,000 tasks", mediana_us(31, [&] { Elenca_Compiti(cartella); }));
    // A new WRini for each run, unlike the shared one in the next benchmark.
    riporta("load one of them (parsed afresh)", mediana_us(101, [&] {
                WRini ini(cartella);
                Carica_Compito(ini, cartella + Nome_Figura(1 + (scelto++ * 37) % 5000, ESTENSIONE_COMPITO));
            }));
    riporta("list, then load a task", mediana_us(31, [&] {
                const QStringList elenco = Elenca_Compiti(cartella);
                WRini ini(cartella);
                Carica_Compito(ini, cartella + elenco[(scelto++ * 37) % elenco.size()]);
            }));
    // The median of five passes over all files is divided by 5,000: a 50,000 us pass reports 10 us
    // per task.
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
    const QByteArray byte = compito(2000, {QStringLiteral("Quanti bastelli?"), CONTA_LATI}, 375);
    scrivi(percorso, byte);
    // Kept across runs of the "again" load, whose first load here also checks that all 2,000 rods
    // were read.
    WRini condiviso(dir.path());
    QCOMPARE(Carica_Compito(condiviso, percorso).bastelli.size(), size_t(2000));

    riporta("load 2,000 rods from the file (parsed afresh)", mediana_us(51, [&] {
                WRini ini(dir.path());
                Carica_Compito(ini, percorso);
            }));
    riporta("load 2,000 rods again (file unchanged)", mediana_us(51, [&] { Carica_Compito(condiviso, percorso); }));
    riporta("load 2,000 rods from bytes", mediana_us(51, [&] { Leggi_Compito_Da_Byte(byte); }));
    // Rebuilt from the parsed records, so the write covers the same 2,000 rods as the reads.
    FiguraEditor figura;
    for (const RecordBastello& r : Leggi_Compito_Da_Byte(byte).bastelli)
        figura.bastelli.push_back(r.pixel());
    riporta("write 2,000 rods (the whole file's bytes)", mediana_us(51, [&] { Componi_Compito(figura, QSize(800, 540), 22); }));
}

// Runs without a GUI application, unlike bench_task_window, which uses esegui.
QTEST_GUILESS_MAIN(BenchTasks)
#include "bench_tasks.moc"
