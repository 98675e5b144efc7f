// Sheet redraw and one drag step, each against filling an image of the same size once; the
// whole frame as the user gets it (the sheet's window repainted and flushed, and a drag step) on
// screens of 1920 x 1080 and 3840 x 2160 at the program's own factor for them, against a bare widget.
// On a real display (the X11 platform) the whole frame is the display's: the window repainted and
// flushed until the X server has the pixels, on the display's screen at the program's factor.
#include "bench_support.h"

#include "app/scale_factor.h"

#include "core/hold_ring.h"
#include "core/pacing.h"
#include "core/state.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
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

// The screen of that size in the display's pixels, at the factor the program chooses for it.
QScreen* schermo(QSize pixel)
{
    const QString nome = QStringLiteral("s%1x%2").arg(pixel.width()).arg(pixel.height());
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == nome)
            return s;
    return QGuiApplication::primaryScreen();
}

void prepara(QWidget& finestra, QSize pixel)
{
    QScreen* s = schermo(pixel);
    finestra.setScreen(s);
    finestra.setGeometry(s->geometry());
    finestra.show();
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
    void frame_data();
    void frame();
    void holdRing();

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
    // On the screen of that size at the program's factor, as the program draws it: the sheet's
    // image has the screen's pixels, as many as the one fill's.
    QWidget finestra(nullptr, Qt::FramelessWindowHint);
    Foglio foglio(&finestra);
    prepara(finestra, dimensione);
    foglio.setGeometry(finestra.rect());
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    // Alternated, so that both meet the same state of the machine.
    QImage immagine(foglio.Immagine().size(), QImage::Format_RGB32);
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
    Bastello* rod = bastelli.Crea(QRect(100, 100, 250, 25), Qt::blue);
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

void BenchSheet::frame_data()
{
    if (!bench::su_display())
        return redraw_data();
    QTest::addColumn<QSize>("dimensione");
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize pixel = (QSizeF(s->size()) * s->devicePixelRatio()).toSize();
    QTest::newRow(QStringLiteral("display %1x%2").arg(pixel.width()).arg(pixel.height()).toUtf8()) << pixel;
}

void BenchSheet::frame()
{
    QFETCH(QSize, dimensione);
    QWidget nuda(nullptr, Qt::FramelessWindowHint);
    nuda.setAttribute(Qt::WA_OpaquePaintEvent);
    nuda.setAutoFillBackground(true);
    prepara(nuda, dimensione);
    QWidget finestra(nullptr, Qt::FramelessWindowHint);
    Foglio foglio(&finestra);
    prepara(finestra, dimensione);
    foglio.setGeometry(finestra.rect());
    Disegna_Sfondo(foglio);
    Stato stato;
    Bastelli bastelli(stato, m_pacing, foglio);
    Bastello* rod = bastelli.Crea(QRect(100, 100, 250, 25), Qt::blue);
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QVERIFY(QTest::qWaitForWindowExposed(&nuda));
    m_pacing.lascia_scorrere();

    // The whole window painted into an image of the screen's pixels, as into the window's backing
    // store, and that image copied once, as the flush to the screen does. Alternated, so that both
    // meet the same state of the machine.
    const qreal densita = finestra.devicePixelRatioF();
    QImage memoria(finestra.size() * densita, QImage::Format_ARGB32_Premultiplied);
    memoria.setDevicePixelRatio(densita);
    QImage schermo(memoria.size(), memoria.format());
    // Of the same density, so the copy is one to one, as a flush is, not a scaling down.
    schermo.setDevicePixelRatio(densita);
    const auto ridisegna = [&](QWidget& w) {
        if (bench::su_display()) {
            // The window system's own frame: painted into the backing store and flushed.
            w.repaint();
            bench::sullo_schermo();
            return;
        }
        w.render(&memoria);
        QPainter copia(&schermo);
        copia.setCompositionMode(QPainter::CompositionMode_Source);
        copia.drawImage(0, 0, memoria);
    };
    // On a display the window measured lies on top: the server draws nothing of a covered one.
    const auto sopra = [](QWidget& w) {
        if (bench::su_display()) {
            w.raise();
            bench::sullo_schermo();
        }
    };
    std::vector<double> fogli, nude;
    for (int i = 0; i < 41; ++i) {
        sopra(finestra);
        fogli.push_back(mediana_us(1, [&] { ridisegna(finestra); }));
        sopra(nuda);
        nude.push_back(mediana_us(1, [&] { ridisegna(nuda); }));
    }
    sopra(finestra);
    std::sort(fogli.begin(), fogli.end());
    std::sort(nude.begin(), nude.end());
    const double foglio_us = fogli[fogli.size() / 2];
    const double nuda_us = nude[nude.size() / 2];
    bastelli.Presa_Bastello = QPointF(10, 10);
    int passo = 0;
    const double trascina = mediana_us(101, [&] {
        const int dx = (passo++ % 200) < 100 ? 11 : -9;
        bastelli.Move_Me(rod, 10 + dx, 10 + dx / 2, false);
        bastelli.Tragitto.clear();
        if (bench::su_display())
            bench::sullo_schermo();
    });
    std::printf("  whole frame %s at factor %g: sheet repaint %.0f us, bare widget %.0f us, ratio %.2f "
                "(target <= 2); drag step %.0f us, %.1f%% of a 60 Hz frame (target <= 12.5%%)\n",
                QTest::currentDataTag(), foglio.devicePixelRatioF(), foglio_us, nuda_us, foglio_us / nuda_us,
                trascina, trascina / bench::FRAME_US * 100.0);
}

// One frame of the hold's ring growing over the sheet at 1920 x 1080: the ring set to its next part
// and its square of the window painted again (the sheet under it, then the ring) and flushed.
void BenchSheet::holdRing()
{
    QWidget finestra(nullptr, Qt::FramelessWindowHint);
    Foglio foglio(&finestra);
    prepara(finestra, QSize(1920, 1080));
    foglio.setGeometry(finestra.rect());
    Disegna_Sfondo(foglio);
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    auto* anello = new AnelloTenuta(&finestra);
    const QPoint centro(700, 400);
    anello->Mostra(centro, 0);
    const qreal densita = finestra.devicePixelRatioF();
    QImage memoria(finestra.size() * densita, QImage::Format_ARGB32_Premultiplied);
    memoria.setDevicePixelRatio(densita);
    QImage schermo(memoria.size(), memoria.format());
    int passo = 0;
    const double us = mediana_us(101, [&] {
        anello->Mostra(centro, (passo++ % 37) / 36.0);
        const QRect area = anello->geometry();
        finestra.render(&memoria, area.topLeft(), QRegion(area));
        QPainter copia(&schermo);
        copia.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect pixel(area.topLeft() * densita, area.size() * densita);
        copia.drawImage(pixel, memoria, pixel);
    });
    std::printf("  hold ring frame at 1920x1080 (factor %g): %.0f us (target < 1000 us)\n", densita, us);
}

// The offscreen screens of the whole-frame measure, one for each size, at the program's factor.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb")) {
        // The display's own screen at the program's factor; the frame is measured there only.
        const AmbienteScala ambiente = bench::scala_del_programma(argv[0]);
        QApplication app(argc, argv);
        ambiente.ripristina();
        BenchSheet bench;
        return QTest::qExec(&bench, argc, argv);
    }
    QTemporaryFile schermi;
    if (!schermi.open())
        return 1;
    QByteArray json = "{\"screens\": [";
    int x = 0;
    for (const QSize pixel : {QSize(1920, 1080), QSize(3840, 2160)}) {
        json += QStringLiteral("%1{\"name\": \"s%6x%7\", \"x\": %4, \"y\": 0, \"width\": %2, \"height\": %3, "
                               "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": %5}")
                    .arg(x ? "," : "")
                    .arg(qRound(pixel.width() / Scala_Automatica(pixel)))
                    .arg(qRound(pixel.height() / Scala_Automatica(pixel)))
                    .arg(x)
                    .arg(Scala_Automatica(pixel))
                    .arg(pixel.width())
                    .arg(pixel.height())
                    .toUtf8();
        x += pixel.width(); // logical sizes, so these never overlap
    }
    schermi.write(json + "]}");
    schermi.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermi.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    BenchSheet bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_sheet.moc"
