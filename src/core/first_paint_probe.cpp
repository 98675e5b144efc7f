#include "core/first_paint_probe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

long long wallClockMicroseconds()
{
    // The wall clock, not a monotonic one: the launcher's `date +%s%N` reads the same clock.
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void report(const char* what)
{
    std::fprintf(stderr, "%s %lld\n", what, wallClockMicroseconds());
    std::fflush(stderr);
}

class FirstPaintProbe final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (widget->isWindow() && coversWorkArea(widget)) {
                qApp->removeEventFilter(this);
                // The backing store is flushed to the screen after the paint events of this update:
                // a queued call reports the moment the frame has gone out, not when painting began.
                QMetaObject::invokeMethod(this, &FirstPaintProbe::painted, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static bool coversWorkArea(const QWidget* window)
    {
        const QScreen* screen = window->screen();
        if (!screen)
            return false;
        const QSize area = screen->availableGeometry().size();
        return window->width() >= area.width() && window->height() >= area.height();
    }

    void painted()
    {
        report("first-paint");
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            // aboutToBlock comes only from a loop that may wait for input, never from processEvents
            // calls made while start-up effects run, so the first one marks the program idle.
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [] { report("ready"); },
                    Qt::SingleShotConnection);
        }
    }
};

} // namespace

void installFirstPaintProbe()
{
    if (!qApp || qEnvironmentVariableIsEmpty("BASTELLI_BENCH_FIRST_PAINT"))
        return;
    qApp->installEventFilter(new FirstPaintProbe(qApp));
}
