#pragma once

#include "core/audio_device.h"

#include <memory>

class AudioWorker;
class QThread;
struct AudioRapporto;
struct SuonoPcm;

// The machine's sound through Qt Multimedia. The sink lives on an audio thread of its own, so a
// cue keeps playing while the calling thread blocks until its end.
class QtAudioDevice final : public AudioDevice
{
public:
    QtAudioDevice();
    ~QtAudioDevice() override;

    int dispositivi_uscita() override;
    bool riproduci(const QByteArray& wav, bool attendi) override;
    void bip(int frequenza, int millisecondi) override;
    void ferma() override;

private:
    bool suona(const SuonoPcm& suono, bool attendi);

    std::shared_ptr<AudioRapporto> m_rapporto;
    QThread* m_thread = nullptr;
    AudioWorker* m_worker = nullptr;
    quint64 m_numero = 0;
    // Set when the audio thread stopped answering: from then on only the system bell sounds.
    bool m_guasto = false;
};
