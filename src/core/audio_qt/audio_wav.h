#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

// Samples ready for an audio sink: what a cue's WAV file or a synthesised beep becomes.
struct SuonoPcm
{
    QAudioFormat formato;
    QByteArray campioni;

    // Length in microseconds of the whole sound.
    qint64 durata_us() const;
};

// Reads a complete RIFF WAVE file: PCM, 8-bit unsigned or 16-bit signed, mono or stereo.
// Chunks may come in any order and unknown ones are skipped; a data chunk cut short keeps the
// whole frames it has. Anything else (compressed data, no samples, garbage) gives nothing.
std::optional<SuonoPcm> Leggi_Wav(const QByteArray& wav);

// The one format the cues are played in, whatever their files hold: 16-bit mono at the rate most
// of them are made in.
constexpr int CAMPIONAMENTO_CUE = 22050;
QAudioFormat Formato_Cue();

// The sound in that format: channels mixed into one, 8-bit samples widened, the rate converted by
// linear interpolation. The length in time stays (to a sample).
SuonoPcm Converti_In_Formato_Cue(const SuonoPcm& suono);

// A sine tone for the beeps, 16-bit mono, with short fades so it starts and stops without a click.
SuonoPcm Sintetizza_Tono(int frequenza, int millisecondi, int campionamento = 44100);
