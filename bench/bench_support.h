#pragma once

// What the benchmarks share: the median of timed work, the 60 Hz frame they are measured against,
// and task files to time.
#include "core/audio_device.h"
#include "core/pacing.h"
#include "tasks/task_file.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QFile>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <cstdio>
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

} // namespace bench
