/*
 * Keeps one WAV buffer per cue, indexed by the Cue enum in the same order as NOMI. carica fills
 * the buffers from the resources, imposta replaces one, and rilascia stops the device and empties
 * them all. Suona finds a name's index without regard to case, lets pending drawing show through
 * PacingService, and plays through the AudioDevice; when that is not possible, four of the cues
 * fall back to device beeps.
 */
#include "core/sound.h"

#include "core/audio_device.h"
#include "core/pacing.h"

#include <QFile>

namespace {
// In the order the cues are loaded at start-up.
const std::array<const char*, 6> NOMI{"ok", "esatto", "errato", "cambio", "mattone", "tasto"};
}

Suoni::Suoni(AudioDevice& dispositivo, PacingService& pacing) : m_dispositivo(dispositivo), m_pacing(pacing) {}

int Suoni::cue_da_nome(const QString& nome)
{
    // Compared in lower case, so "OK" and "ok" both give index 0; an unknown name gives -1, which
    // imposta and Suona ignore.
    const QString minuscolo = nome.toLower();
    for (int i = 0; i < NumeroCue; ++i)
        if (minuscolo == QLatin1String(NOMI[i]))
            return i;
    return -1;
}

void Suoni::carica()
{
    for (int i = 0; i < NumeroCue; ++i) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(NOMI[i])));
        // A resource that cannot be opened leaves an empty buffer, which Suona counts as not
        // playable.
        m_suoni[i] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}

void Suoni::rilascia()
{
    // Stops any playback first, then empties every buffer; carica fills them again.
    m_dispositivo.ferma();
    for (auto& suono : m_suoni)
        suono.clear();
}

void Suoni::imposta(const QString& nome, const QByteArray& wav)
{
    if (const int cue = cue_da_nome(nome); cue >= 0)
        m_suoni[cue] = wav;
}

void Suoni::Suona(const QString& nome, int modo)
{
    const int cue = cue_da_nome(nome);
    if (cue < 0)
        return;
    // Output devices, not input ones: speakers without a microphone must still play the cues.
    const bool dispositivo = m_dispositivo.dispositivi_uscita() > 0;
    const bool attendi = modo != NON_ATTENDERE;
    PacingService::mostra();
    // Short-circuit: no output device or an empty buffer skips riproduci entirely, and a false
    // result from riproduci also counts as not played.
    const bool suonato = dispositivo && !m_suoni[cue].isEmpty() && m_dispositivo.riproduci(m_suoni[cue], attendi);
    // Mattone and Tasto have no beep, so a failed play of either stays silent.
    if (!suonato && cue != Mattone && cue != Tasto)
        bip_di_riserva(cue);
}

void Suoni::bip_di_riserva(int cue)
{
    switch (cue) {
    case Ok:
        m_dispositivo.bip(1000, 100);
        break;
    case Esatto:
        m_dispositivo.bip(770, 150);
        break;
    case Errato:
        m_dispositivo.bip(440, 200);
        break;
    case Cambio:
        // Three rising beeps at 385, 770 and 1155, each followed by a wait of 10 through the
        // pacing service.
        for (int frequenza : {385, 770, 1155}) {
            m_dispositivo.bip(frequenza, 100);
            m_pacing.attendi(10);
        }
        break;
    default:
        break;
    }
}
