#pragma once

#include <QByteArray>

// What the cues need of the machine's sound: the platform layer under `Suona`.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    // How many audio output devices the machine has.
    virtual int dispositivi_uscita() = 0;
    // Plays a complete RIFF WAVE file, cutting off whatever is playing. With attendi the call
    // returns when the sound has ended. False when the sound could not be played.
    virtual bool riproduci(const QByteArray& wav, bool attendi) = 0;
    // A tone of the given frequency, blocking for its whole duration.
    virtual void bip(int frequenza, int millisecondi) = 0;
    // Silences whatever is playing.
    virtual void ferma() = 0;
    // Sets up what the first sound needs, ahead of it: called once the first screen is out, so the
    // start does not wait for the sound system. Without it, the first sound does it.
    virtual void prepara() {}
};
