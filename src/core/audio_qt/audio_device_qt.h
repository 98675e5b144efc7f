#pragma once

#include "core/audio_device.h"

#include <memory>

class LavoratoreAudio;
class QThread;
struct AudioRapporto;
struct SuonoPcm;

// The machine's sound through Qt Multimedia. The sink lives on an audio thread of its own, so a
// cue keeps playing while the calling thread blocks until its end.
class QtAudioDevice final : public AudioDevice
{
public:
    // Opening a stream takes milliseconds; an audio thread that needs longer than this to start a
    // sound is stuck, or waking a slow device.
    static constexpr int AVVIO_MS = 2000;

    QtAudioDevice();
    // The audio thread's work done by `lavoratore`, which reports to `rapporto`; for tests.
    QtAudioDevice(std::shared_ptr<AudioRapporto> rapporto, std::unique_ptr<LavoratoreAudio> lavoratore,
                  int avvio_ms = AVVIO_MS);
    ~QtAudioDevice() override;

    int dispositivi_uscita() override;
    bool riproduci(const QByteArray& wav, bool attendi) override;
    void bip(int frequenza, int millisecondi) override;
    void ferma() override;
    void prepara() override;

private:
    bool suona(const SuonoPcm& suono, bool attendi);

    std::shared_ptr<AudioRapporto> m_rapporto;
    QThread* m_thread = nullptr;
    LavoratoreAudio* m_worker = nullptr;
    int m_avvio_ms;
    quint64 m_numero = 0;
    bool m_back_end = false; // the media back end is ours to set up (not a test's worker)
};
