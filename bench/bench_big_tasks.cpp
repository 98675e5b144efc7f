// Big tasks against their floor, measured in the same run on the same display: a task of 500, 2,000
// and 8,000 rods loaded in the child's view and in the editor of the real main window, against the
// same file read and split by plain Qt and its rods drawn into one kept image of a full-screen
// window, repainted and flushed. On a real display (the X11 platform) the pointer lies over the
// sheet and a load counts until the X server has the pixels; offscreen until the flush. Then the
// longest the event loop is held while a task of 16,384 rods (the most a file gives) comes up in
// the child's view, with the program's real waits. Loads go through the activity's task-load entry
// point, whatever the sheet makes of the rods. The screen is 1920 x 1080 (offscreen: a screen of
// that size), at the factor the program takes for it.
#include "bench_support.h"

#include "activities/main_window.h"
#include "activities/task_activity.h"
#include "app/screen_scale.h"
#include "app/startup.h"
#include "rodbox/rod_box.h"
#include "core/state.h"
#include "sheet/sheet.h"
#include "tasks/task_names.h"
#include "tasks/task_types.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace bench;

namespace {

constexpr int LATO_QUADRATO = 25;
constexpr double OBIETTIVO_RAPPORTO = 1.5;
constexpr double OBIETTIVO_CRESCITA = 1.25 * 4; // from 2,000 to 8,000 rods
constexpr double OBIETTIVO_BLOCCO_MS = 250;

// The program's waits, real ones only where the stall is measured.
class PacingBench final : public PacingService
{
public:
    bool reale = false;
    int secondi() const override { return 0; }

protected:
    void dormi(int ms) override
    {
        if (reale && ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    void scorri() override { QCoreApplication::processEvents(); }
};

// The floor: what plain Qt needs to show the same rods. A full-screen window that keeps its picture
// in an image of the screen's pixels; a load reads the file, splits its rod lines, puts the clear
// sheet back (one image copy) and draws each rod as two fills, its outline and its colour.
class Pavimento final : public QWidget
{
public:
    Pavimento() : QWidget(nullptr, Qt::FramelessWindowHint) { setAttribute(Qt::WA_OpaquePaintEvent); }

    void carica(const QString& percorso)
    {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray testo = file.readAll();
        QPainter p(&m_immagine);
        p.drawImage(0, 0, m_vuota);
        bool bastelli = false;
        for (QByteArray riga : testo.split('\n')) {
            riga = riga.trimmed();
            if (riga.startsWith('[')) {
                bastelli = riga == "[BASTELLI]";
                continue;
            }
            const qsizetype uguale = riga.indexOf('=');
            if (!bastelli || uguale < 0)
                continue;
            int v[4] = {};
            int n = 0;
            for (const QByteArray& parte : riga.sliced(uguale + 1).split(','))
                if (n < 4)
                    v[n++] = parte.toInt();
            const QRect r(v[0] * LATO_QUADRATO, v[1] * LATO_QUADRATO, v[2] * LATO_QUADRATO, v[3] * LATO_QUADRATO);
            p.fillRect(r, Qt::black);
            p.fillRect(r.adjusted(1, 1, -1, -1), COLORI[std::clamp(std::max(v[2], v[3]), 1, 10) - 1]);
        }
        p.end();
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const qreal densita = devicePixelRatioF();
        m_vuota = QImage(size() * densita, QImage::Format_RGB32);
        m_vuota.setDevicePixelRatio(densita);
        m_vuota.fill(Qt::white);
        QPainter p(&m_vuota);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int x = 0; x < width(); x += LATO_QUADRATO)
            p.drawLine(x, 0, x, height());
        for (int y = 0; y < height(); y += LATO_QUADRATO)
            p.drawLine(0, y, width(), y);
        p.end();
        m_immagine = m_vuota.copy();
    }

    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        const qreal d = devicePixelRatioF();
        p.drawImage(e->rect(), m_immagine, QRectF(e->rect().topLeft() * d, e->rect().size() * d));
    }

private:
    static inline const QColor COLORI[10] = {Qt::white, Qt::red,      Qt::green,    Qt::magenta, Qt::yellow,
                                             Qt::darkGreen, Qt::black, Qt::darkYellow, Qt::blue, Qt::darkRed};
    QImage m_vuota;
    QImage m_immagine;
};

// The median of `lavoro` in each of `chi`, taken in turn (each round in another order), with
// `prima` run untimed before each sample.
std::vector<double> mediane_in_turno(int volte, const std::vector<std::function<void()>>& chi,
                                     const std::function<void(size_t)>& prima)
{
    std::vector<std::vector<double>> tempi(chi.size());
    for (int i = 0; i < volte; ++i) {
        for (size_t k = 0; k < chi.size(); ++k) {
            const size_t j = (k + size_t(i)) % chi.size();
            prima(j);
            QElapsedTimer t;
            t.start();
            chi[j]();
            tempi[j].push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> mediane;
    for (auto& v : tempi) {
        std::sort(v.begin(), v.end());
        mediane.push_back(v[v.size() / 2]);
    }
    return mediane;
}

const char* giudizio(bool entro)
{
    return entro ? "ok" : "over the target";
}

} // namespace

class BenchBigTasks : public QObject
{
    Q_OBJECT
private slots:
    void compiti_grandi();
};

void BenchBigTasks::compiti_grandi()
{
    QTemporaryDir dir;
    PacingBench pacing;
    AudioMuto audio;
    Programma programma(pacing, audio);
    OpzioniAvvio opzioni;
    opzioni.cartella_programma = dir.path();
    QVERIFY(programma.Avvio(opzioni));
    Form1& f = *programma.finestra();
    Stato& stato = programma.stato();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Opzione_Click(3);
    sullo_schermo();

    Pavimento pavimento;
    pavimento.setGeometry(f.foglio()->geometry().translated(f.geometry().topLeft()));
    pavimento.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pavimento));

    const QString cartella = Cartella_Tipo(stato.Cartella_Compiti, 0);
    const auto file_di = [&](int rods) {
        const QString file = cartella + QStringLiteral("Grande_%1.txt").arg(rods);
        scrivi(file, compito(rods, {}, 475));
        return file;
    };
    const QString piccolo = file_di(10);
    // Each sample starts from the child's view of a small task, whatever the last one left.
    const auto da_capo = [&] {
        stato.Figura_Corrente.Modo_Edit = false;
        stato.Compito_Risolto = true;
        f.compiti().Carica_Figura(piccolo);
        sullo_schermo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sullo_schermo();
    };

    std::printf("  big tasks on %s, %s, ms until %s (medians in turn):\n", dove().constData(),
                su_display() ? "the pointer over the sheet" : "no pointer",
                su_display() ? "the X server has the pixels" : "flushed");
    std::printf("  %7s %9s %14s %7s %14s %7s\n", "rods", "floor", "child's view", "ratio", "editor", "ratio");
    std::vector<std::vector<double>> per_misura;
    for (const int rods : {500, 2000, 8000}) {
        const QString file = file_di(rods);
        const std::vector<double> m = mediane_in_turno(
            rods >= 8000 ? 5 : 9,
            {[&] {
                 pavimento.carica(file);
                 sullo_schermo();
             },
             [&] {
                 f.compiti().Carica_Figura(file);
                 sullo_schermo();
             },
             [&] {
                 stato.Figura_Corrente.Modo_Edit = true;
                 f.compiti().Carica_Figura(file);
                 sullo_schermo();
             }},
            [&](size_t chi) {
                da_capo();
                // The window measured lies on top, as the child sees it.
                if (su_display()) {
                    QWidget& sopra = chi == 0 ? static_cast<QWidget&>(pavimento) : f;
                    sopra.raise();
                    if (chi != 0)
                        f.box()->raise();
                }
                puntatore_su(*f.foglio());
            });
        per_misura.push_back(m);
        std::printf("  %7d %9.1f %14.1f %6.2fx %14.1f %6.2fx   (target <= %.1fx: child's view %s, editor %s)\n", rods,
                    m[0], m[1], m[1] / m[0], m[2], m[2] / m[0], OBIETTIVO_RAPPORTO,
                    giudizio(m[1] <= OBIETTIVO_RAPPORTO * m[0]), giudizio(m[2] <= OBIETTIVO_RAPPORTO * m[0]));
    }
    const auto crescita = [&](size_t k) { return per_misura[2][k] / per_misura[1][k]; };
    std::printf("  growth from 2,000 to 8,000 rods: floor %.2fx, child's view %.2fx (%s), editor %.2fx (%s); "
                "target <= %.1fx\n",
                crescita(0), crescita(1), giudizio(crescita(1) <= OBIETTIVO_CRESCITA), crescita(2),
                giudizio(crescita(2) <= OBIETTIVO_CRESCITA), OBIETTIVO_CRESCITA);

    // The longest the event loop is held: a 1 ms timer's longest gap while the load runs as the
    // program runs it, from an event of the loop, with its real waits.
    const QString massimo = file_di(BASTELLI_MAX);
    da_capo();
    if (su_display()) {
        f.raise();
        f.box()->raise();
    }
    puntatore_su(*f.foglio());
    pacing.reale = true;
    stato.Compito_Risolto = true;
    QEventLoop ciclo;
    QElapsedTimer orologio;
    std::vector<qint64> battiti;
    QTimer battito;
    battito.setTimerType(Qt::PreciseTimer);
    connect(&battito, &QTimer::timeout, &ciclo, [&] { battiti.push_back(orologio.nsecsElapsed()); });
    qint64 fine = 0;
    QTimer::singleShot(20, &ciclo, [&] {
        battiti.push_back(orologio.nsecsElapsed());
        f.compiti().Carica_Figura(massimo);
        sullo_schermo();
        fine = orologio.nsecsElapsed();
        QTimer::singleShot(20, &ciclo, &QEventLoop::quit);
    });
    orologio.start();
    battito.start(1);
    ciclo.exec();
    battito.stop();
    pacing.reale = false;
    battiti.push_back(fine);
    std::sort(battiti.begin(), battiti.end());
    qint64 blocco = 0;
    for (size_t i = 1; i < battiti.size(); ++i)
        if (battiti[i] <= fine)
            blocco = std::max(blocco, battiti[i] - battiti[i - 1]);
    QCOMPARE(stato.Figura_Corrente.Percorso, massimo);
    std::printf("  %d rods in the child's view: longest stall %.0f ms (target <= %.0f ms: %s)\n", BASTELLI_MAX,
                blocco / 1e6, OBIETTIVO_BLOCCO_MS, giudizio(blocco / 1e6 <= OBIETTIVO_BLOCCO_MS));
}

// On a screen of 1920 x 1080 at the program's factor for it: offscreen, a screen of that size;
// on X11, the display's own (the benchmark script starts Xvfb at that size).
int main(int argc, char* argv[])
{
    QTemporaryFile schermo;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        if (!schermo.open())
            return 1;
        schermo.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.fileName().toLocal8Bit());
    }
    // The factor as the program chooses it; only the program's name, the rest is QtTest's.
    char* nome[] = {argv[0], nullptr};
    const AmbienteScala ambiente = Prepara_Scala(1, nome);
    QApplication app(argc, argv);
    ambiente.ripristina();
    BenchBigTasks bench;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_big_tasks.moc"
