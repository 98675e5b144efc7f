// The sound device's side that waits for the audio thread, with an audio thread of our own in place
// of the sound system, so a slow start can be made at will.
#include "core/audio_qt/audio_device_qt.h"
#include "core/audio_qt/audio_worker.h"
#include "support/test_registry.h"

#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <memory>

namespace {
// Plays nothing; its first start is held until the test lets it go, as a device that takes long to
// wake would hold it.
class LavoratoreLento final : public LavoratoreAudio
{
public:
    using LavoratoreAudio::LavoratoreAudio;

    void avvia(quint64 numero, const SuonoPcm&) override
    {
        if (avvii++ == 0)
            via.acquire();
        segna_avviato(numero, true);
        segna_finito(numero);
    }
    void ferma() override {}

    QSemaphore via;
    std::atomic<int> avvii{0};
};

QByteArray Tasto()
{
    QFile file(QStringLiteral(":/sounds/tasto.wav"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Attendi_Avvio(AudioRapporto& rapporto, quint64 numero)
{
    QMutexLocker lock(&rapporto.mutex);
    while (rapporto.avviato < numero)
        if (!rapporto.cambiato.wait(&rapporto.mutex, 5000))
            return;
}
}

class TestSoundDevice : public QObject
{
    Q_OBJECT
private slots:
    // One slow start costs the cues it holds up, not every cue after it.
    void una_partenza_lenta_non_zittisce_i_suoni()
    {
        auto rapporto = std::make_shared<AudioRapporto>();
        auto lavoratore = std::make_unique<LavoratoreLento>(rapporto);
        LavoratoreLento& lento = *lavoratore;
        QtAudioDevice dispositivo(rapporto, std::move(lavoratore), 50);
        const QByteArray tasto = Tasto();

        QVERIFY(!dispositivo.riproduci(tasto, true));
        // While the audio thread is held, a cue is not queued behind it: it would come late.
        QVERIFY(!dispositivo.riproduci(tasto, false));
        QCOMPARE(lento.avvii.load(), 1);

        lento.via.release();
        Attendi_Avvio(*rapporto, 1);
        QVERIFY(dispositivo.riproduci(tasto, true));
        QVERIFY(dispositivo.riproduci(tasto, false));
        QCOMPARE(lento.avvii.load(), 3);
    }
};

BASTELLI_TEST(TestSoundDevice)
#include "test_sound_device.moc"
