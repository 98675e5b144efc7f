#include "core/first_paint_probe.h"

#include "core/on_screen.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

constexpr char VARIABILE_TEMPI[] = "BASTELLI_BENCH_FIRST_PAINT";
constexpr char VARIABILE_SCHERMATA[] = "BASTELLI_PRIMA_SCHERMATA";
constexpr int USCITA_SCHERMATA_NON_SCRITTA = 3;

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

const QString NOME_SONDA = QStringLiteral("bastelli-first-paint-probe");

class FirstPaintProbe final : public QObject
{
public:
    FirstPaintProbe(QObject* parent, bool tempi, const QString& schermata, bool annunciata)
        : QObject(parent), m_tempi(tempi), m_schermata(schermata), m_annunciata(annunciata)
    {
        setObjectName(NOME_SONDA);
    }

    void schermata_completa(const QList<QWidget*>& finestre)
    {
        if (!m_annunciata || m_finestra)
            return;
        m_finestra = finestre.value(0);
        Quando_Sullo_Schermo(finestre, this, [this] { painted(); });
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (widget->isWindow() && coversWorkArea(widget)) {
                qApp->removeEventFilter(this);
                m_finestra = widget;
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
        if (m_tempi)
            report("first-paint");
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            // aboutToBlock comes only from a loop that may wait for input, never from processEvents
            // calls made while start-up effects run, so the first one marks the program idle.
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FirstPaintProbe::ready,
                    Qt::SingleShotConnection);
        }
    }

    void ready()
    {
        if (m_tempi)
            report("ready");
        if (m_schermata.isEmpty())
            return;
        const bool scritta = m_finestra && m_finestra->grab().save(m_schermata, "PNG");
        QCoreApplication::exit(scritta ? 0 : USCITA_SCHERMATA_NON_SCRITTA);
    }

    const bool m_tempi;
    const QString m_schermata;
    const bool m_annunciata;
    QPointer<QWidget> m_finestra;
};

} // namespace

void installFirstPaintProbe(bool annunciata)
{
    const bool tempi = !qEnvironmentVariableIsEmpty(VARIABILE_TEMPI);
    const QString schermata = qEnvironmentVariable(VARIABILE_SCHERMATA);
    if (!qApp || (!tempi && schermata.isEmpty()))
        return;
    auto* sonda = new FirstPaintProbe(qApp, tempi, schermata, annunciata);
    if (!annunciata)
        qApp->installEventFilter(sonda);
}

void Prima_Schermata_Completa(const QList<QWidget*>& finestre)
{
    if (auto* sonda = qApp ? qApp->findChild<QObject*>(NOME_SONDA, Qt::FindDirectChildrenOnly) : nullptr)
        static_cast<FirstPaintProbe*>(sonda)->schermata_completa(finestre);
}
