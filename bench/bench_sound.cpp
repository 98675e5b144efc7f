// What a waited cue costs beyond its own sound, on the real sound device (run it beside a sound
// server: scripts/run-bench.sh starts a private null sink), and the typed warning, the longest run
// of waited cues the program plays, against the time its characters, blanks and clicks add up to.
#include "core/audio_qt/audio_device_qt.h"
#include "core/audio_qt/audio_wav.h"
#include "core/pacing.h"
#include "core/sound.h"
#include "core/surface.h"
#include "core/typed_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QByteArray Risorsa(const char* cue)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(cue)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A surface that draws nothing: only the waits and the clicks are timed.
class SuperficieMuta final : public Superficie
{
public:
    void Scrivi_Testo(const QString&, QPointF) override {}
};
}

class BenchSound : public QObject
{
    Q_OBJECT
private slots:
    void sovraccarico_per_cue()
    {
        QtAudioDevice dispositivo;
        if (dispositivo.dispositivi_uscita() == 0)
            QSKIP("no audio output device");
        for (const char* cue : {"tasto", "mattone", "ok", "cambio", "errato", "esatto"}) {
            const QByteArray wav = Risorsa(cue);
            const double durata = static_cast<double>(Leggi_Wav(wav)->durata_us()) / 1000.0;
            dispositivo.riproduci(wav, true); // the first one opens the stream
            std::vector<double> eccesso;
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer t;
                t.start();
                if (!dispositivo.riproduci(wav, true))
                    QSKIP("the device refused the cue");
                eccesso.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6 - durata);
            }
            std::sort(eccesso.begin(), eccesso.end());
            std::printf("waited \"%s\" (%.1f ms): beyond its sound median %.1f ms, 90th percentile %.1f ms, "
                        "most %.1f ms\n",
                        cue, durata, eccesso[eccesso.size() / 2], eccesso[eccesso.size() * 9 / 10], eccesso.back());
        }
    }

    void avviso_digitato()
    {
        QtAudioDevice dispositivo;
        if (dispositivo.dispositivi_uscita() == 0)
            QSKIP("no audio output device");
        RealPacing pacing;
        Suoni suoni(dispositivo, pacing);
        suoni.carica();
        SuperficieMuta superficie;
        const QString avviso = QStringLiteral("PRIMA  DEVI  RISOLVERE  QUESTO  COMPITO!");
        const auto lettere = std::count_if(avviso.begin(), avviso.end(), [](QChar c) { return c != QLatin1Char(' '); });
        const double tasto = static_cast<double>(Leggi_Wav(Risorsa("tasto"))->durata_us()) / 1000.0;
        const double atteso = 40 * 5 + (40 - static_cast<double>(lettere)) * 10 + static_cast<double>(lettere) * tasto;
        Scrivi_Animato(pacing, suoni, superficie, QStringLiteral("AB"), 0, 0, 5, true, 10); // opens the stream
        QElapsedTimer t;
        t.start();
        Scrivi_Animato(pacing, suoni, superficie, avviso, 0, 0, 5, true, 10);
        const double durata = static_cast<double>(t.elapsed());
        std::printf("typed warning: %.0f ms for %.0f ms of characters, blanks and clicks (%+.1f %%)\n", durata,
                    atteso, 100.0 * (durata - atteso) / atteso);
    }
};

QTEST_MAIN(BenchSound)
#include "bench_sound.moc"
