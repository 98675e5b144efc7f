#pragma once

#include <QByteArray>
#include <QString>
#include <array>

class AudioDevice;
class PacingService;

// The six sound cues, loaded into memory at start-up and played by name.
class Suoni
{
public:
    static constexpr int ATTENDI = 8196;       // &H2004: wait for the end
    static constexpr int NON_ATTENDERE = 8197; // &H2005: return at once

    Suoni(AudioDevice& dispositivo, PacingService& pacing);

    // Reads the six WAV resources; a missing one leaves its buffer empty.
    void carica();
    void rilascia();
    void imposta(const QString& nome, const QByteArray& wav);

    void Suona(const QString& nome, int modo);

private:
    enum Cue { Ok, Esatto, Errato, Cambio, Mattone, Tasto, NumeroCue };
    static int cue_da_nome(const QString& nome);
    void bip_di_riserva(int cue);

    AudioDevice& m_dispositivo;
    PacingService& m_pacing;
    std::array<QByteArray, NumeroCue> m_suoni;
};
