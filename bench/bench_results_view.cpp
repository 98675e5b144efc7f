// The teacher's results view over 30 children x 2,000 lines: the longest stretch the interface
// thread is busy while the files load (against one 60 Hz frame) and the time until the table is
// whole (against 1 s).
#include "bench_support.h"

#include "activities/results_window.h"
#include "help/link_opener.h"
#include "tasks/results_record.h"

#include <QApplication>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace bench;

namespace {
constexpr int ALUNNI = 30;
constexpr int RIGHE = 2000;
constexpr int PROVE = 5;

class NessunApri final : public ApriCollegamenti
{
public:
    void Apri(const QString&, Esito esito) override { esito(false); }
};

// Each child's lines split between two computers, as a class that changes room would leave them.
void Scrivi_Classe(const QString& cartella)
{
    const QDateTime inizio(QDate(2024, 9, 16), QTime(8, 30));
    const char* attivita[] = {"Quadrati 1", "Quadrati 2", "Compiti"};
    for (int a = 0; a < ALUNNI; ++a) {
        const QString alunno = cartella + QStringLiteral("Alunno %1/").arg(a + 1, 2, 10, QLatin1Char('0'));
        QDir().mkpath(alunno);
        QByteArray pc[2] = {Inizio_File_Risultati(), Inizio_File_Risultati()};
        for (int r = 0; r < RIGHE; ++r)
            pc[r % 2] += Riga_Risultato({inizio.addSecs(r * 97), QString::fromLatin1(attivita[r % 3]),
                                         r % 3 == 2 ? QStringLiteral("Perimetri/Fig_%1.txt").arg(r % 40) : QString::number(r % 20),
                                         QString::number(r % 50), r % 4 != 0, r % 3, r % 60});
        scrivi(alunno + QStringLiteral("pc-aula-1.csv"), pc[0]);
        scrivi(alunno + QStringLiteral("pc-aula-2.csv"), pc[1]);
    }
}
} // namespace

class BenchResultsView : public QObject
{
    Q_OBJECT
private slots:
    void classe_di_30_per_2000();
};

void BenchResultsView::classe_di_30_per_2000()
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + QStringLiteral("/Risultati/");
    Scrivi_Classe(cartella);
    NessunApri apri;

    std::vector<double> completa_us;
    double frame_max_us = 0;
    for (int prova = 0; prova < PROVE; ++prova) {
        QElapsedTimer orologio;
        QElapsedTimer battito;
        double frame_us = 0;
        // A zero timer runs once per pass of the event loop: the gap between two runs is how long
        // the interface thread was busy, the window's own set-up and first paint included.
        QTimer passo;
        passo.setInterval(0);
        QObject::connect(&passo, &QTimer::timeout, [&] {
            frame_us = std::max(frame_us, battito.nsecsElapsed() / 1000.0);
            battito.restart();
        });
        orologio.start();
        battito.start();
        passo.start();
        FinestraRisultati finestra(cartella, 0, {}, apri);
        finestra.show();
        QTRY_VERIFY_WITH_TIMEOUT(finestra.Letto(), 10000);
        const double completa = orologio.nsecsElapsed() / 1000.0;
        QCoreApplication::processEvents();
        frame_us = std::max(frame_us, battito.nsecsElapsed() / 1000.0);
        passo.stop();
        QCOMPARE(finestra.ordine()->rowCount(), ALUNNI);
        completa_us.push_back(completa);
        frame_max_us = std::max(frame_max_us, frame_us);
    }
    std::sort(completa_us.begin(), completa_us.end());
    riporta("longest busy stretch of the interface thread while 30 x 2,000 lines load (worst of 5)", frame_max_us);
    std::printf("  table complete (median of %d): %.0f ms (target < 1000 ms); slowest %.0f ms\n", PROVE,
                completa_us[PROVE / 2] / 1000.0, completa_us.back() / 1000.0);
}

QTEST_MAIN(BenchResultsView)
#include "bench_results_view.moc"
