#pragma once

#include "core/audio_device.h"

// The machine's sound through Qt Multimedia.
class QtAudioDevice final : public AudioDevice
{
public:
    QtAudioDevice();
    ~QtAudioDevice() override;

    int dispositivi_uscita() override;
    bool riproduci(const QByteArray& wav, bool attendi) override;
    void bip(int frequenza, int millisecondi) override;
    void ferma() override;
};
