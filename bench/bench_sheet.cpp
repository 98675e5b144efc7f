// Sheet redraw and one drag step, each against filling an image of the same size once.
#include "bench_support.h"

#include "core/pacing.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using bench::mediana_us;

namespace {
double riempimento_us(QSize dimensione)
{
    QImage immagine(dimensione, QImage::Format_RGB32);
    return mediana_us(31, [&] { immagine.fill(QColor(0xFE, 0xFF, 0xFF)); });
}
}

class BenchSheet : public QObject
{
    Q_OBJECT
private slots:
    void redraw_data();
    void redraw();
    void dragStep_data();
    void dragStep();

private:
    RealPacing m_pacing;
};

void BenchSheet::redraw_data()
{
    QTest::addColumn<QSize>("dimensione");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void BenchSheet::redraw()
{
    QFETCH(QSize, dimensione);
    QWidget finestra;
    finestra.resize(dimensione);
    Foglio foglio(&finestra);
    foglio.resize(dimensione);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    // Alternated, so that both meet the same state of the machine.
    QImage immagine(dimensione, QImage::Format_RGB32);
    std::vector<double> riempimenti, sfondi;
    for (int i = 0; i < 41; ++i) {
        riempimenti.push_back(mediana_us(1, [&] { immagine.fill(QColor(0xFE, 0xFF, 0xFF)); }));
        sfondi.push_back(mediana_us(1, [&] { Disegna_Sfondo(foglio); }));
    }
    std::sort(riempimenti.begin(), riempimenti.end());
    std::sort(sfondi.begin(), sfondi.end());
    const double fill = riempimenti[riempimenti.size() / 2];
    const double sfondo = sfondi[sfondi.size() / 2];
    std::printf("  Disegna_Sfondo %s: %.0f us, one fill %.0f us, ratio %.2f (target <= 4)\n",
                QTest::currentDataTag(), sfondo, fill, sfondo / fill);
    QVERIFY(!foglio.Immagine().isNull());
}

void BenchSheet::dragStep_data()
{
    redraw_data();
}

void BenchSheet::dragStep()
{
    QFETCH(QSize, dimensione);
    Stato stato;
    QWidget finestra;
    finestra.resize(dimensione);
    Foglio foglio(&finestra);
    foglio.resize(dimensione);
    Disegna_Sfondo(foglio);
    Bastelli bastelli(stato, m_pacing, foglio);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    Bastello* rod = bastelli.Crea();
    rod->setGeometry(100, 100, 250, 25);
    rod->setBackColor(Qt::blue);
    m_pacing.lascia_scorrere();
    bastelli.Presa_Bastello = QPointF(10, 10);

    // One pointer move: the free move (which lets the repaint of the damaged area run).
    int passo = 0;
    const auto un_passo = [&] {
        const int dx = (passo++ % 200) < 100 ? 11 : -9;
        bastelli.Move_Me(rod, 10 + dx, 10 + dx / 2, false);
        bastelli.Tragitto.clear();
    };
    const double fill = riempimento_us(dimensione);
    const double trascina = mediana_us(101, un_passo);
    std::printf("  drag step %s: %.0f us (%.1f%% of a 60 Hz frame), ratio to one fill %.2f\n",
                QTest::currentDataTag(), trascina, trascina / 16667.0 * 100.0, trascina / fill);
}

QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
