#pragma once

// What the benchmarks share: the median of timed work, the 60 Hz frame they are measured against,
// task files to time, and what a real display needs (the pixels on the server, the pointer).
#include "app/screen_scale.h"
#include "core/audio_device.h"
#include "core/on_screen.h"
#include "core/pacing.h"
#include "tasks/task_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// The program's clock without waits (its effects run at once) and a sound device that plays nothing.
class PacingSenzaAttese final : public PacingService
{
public:
    int secondi() const override { return 0; }

protected:
    void dormi(int) override {}
    void scorri() override { QCoreApplication::processEvents(); }
};

class AudioMuto final : public AudioDevice
{
public:
    int dispositivi_uscita() override { return 1; }
    bool riproduci(const QByteArray&, bool) override { return true; }
    void bip(int, int) override {}
    void ferma() override {}
};


constexpr double FRAME_US = 16667.0;

// Whether the benchmark runs on a real display (the X11 platform), where the flush and the pointer
// cost what they cost a child.
inline bool su_display()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// "xcb, a screen of 1536 x 864 at factor 1.25": where the figures were taken.
inline QByteArray dove()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return QStringLiteral("%1, a screen of %2 x %3 at factor %4")
        .arg(QGuiApplication::platformName())
        .arg(s ? s->size().width() : 0)
        .arg(s ? s->size().height() : 0)
        .arg(s ? s->devicePixelRatio() : 1)
        .toUtf8();
}

// What was asked to be painted is painted and flushed, and on a real display the X server has
// taken it in (one round trip after the flush's requests).
inline void sullo_schermo()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The offscreen platform answers to the X11 interface too, without a connection.
    auto* x11 = su_display() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

inline QWidgetList finestre_visibili()
{
    QWidgetList visibili;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visibili.push_back(w);
    return visibili;
}

// Until the windows shown since `prima` (finestre_visibili() then) are mapped on the display,
// painted and flushed, and the X server has the pixels; at most two seconds.
inline void finestre_nuove_sullo_schermo(const QWidgetList& prima)
{
    QList<QWidget*> nuove;
    for (QWidget* w : finestre_visibili())
        if (!prima.contains(w))
            nuove.push_back(w);
    QEventLoop attesa;
    Quando_Sullo_Schermo(nuove, &attesa, [&attesa] { attesa.quit(); });
    QTimer::singleShot(2000, &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
    sullo_schermo();
}

// On a real display, the pointer over the middle of that widget, as a child's hand lies on the
// sheet: Qt then finds the widget under it after every change. Offscreen there is no pointer, as
// the figures taken before it were.
inline void puntatore_su(const QWidget& widget)
{
    if (!su_display())
        return;
    QCursor::setPos(widget.mapToGlobal(widget.rect().center()));
    sullo_schermo();
}

// The median of the timed work; `dopo` tidies up untimed.
template<typename F, typename G>
double mediana_us(int volte, F&& lavoro, G&& dopo)
{
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer t;
        t.start();
        lavoro();
        tempi.push_back(t.nsecsElapsed() / 1000.0);
        dopo();
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

template<typename F>
double mediana_us(int volte, F&& lavoro)
{
    return mediana_us(volte, lavoro, [] {});
}

inline void riporta(const char* cosa, double us)
{
    std::printf("  %s: %.0f us (%.1f%% of a 60 Hz frame, target < 100%%)\n", cosa, us, us / FRAME_US * 100.0);
}

// A task of `bastelli` rods in rows, its text lines from `alto` down and the solution below them.
inline QByteArray compito(int bastelli, const QStringList& linee, int alto)
{
    FiguraEditor figura;
    for (int i = 0; i < bastelli; ++i)
        figura.bastelli.push_back(QRect(25 * (i % 20), 25 * (i / 20 % 18), 25 * (1 + i % 8), 25));
    for (const QString& testo : linee) {
        figura.linee.push_back({QRect(50, alto, 500, 25), testo});
        alto += 25;
    }
    figura.soluzione = {QRect(250, alto, 75, 25), QStringLiteral("20")};
    return *Componi_Compito(figura, QSize(800, 540), 22);
}

inline void scrivi(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(byte);
}

// Before the application object: on a real display, the program's factor for its screen, chosen
// as the program chooses it (only the program's name is read, the rest is QtTest's). Offscreen,
// nothing: each benchmark sets its own screens.
inline AmbienteScala scala_del_programma(char* programma)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb"))
        return {};
    char* nome[] = {programma, nullptr};
    return Prepara_Scala(1, nome);
}

// What QTEST_MAIN does, with the program's factor on a real display.
template<typename Bench>
int esegui(int argc, char* argv[])
{
    const AmbienteScala ambiente = scala_del_programma(argv[0]);
    QApplication app(argc, argv);
    ambiente.ripristina();
    Bench bench;
    return QTest::qExec(&bench, argc, argv);
}

} // namespace bench
