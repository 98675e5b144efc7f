/*
 * Reads RIFF WAVE bytes into a SuonoPcm (a Qt audio format plus its raw samples), and synthesizes
 * tones with faded ends. It also turns any accepted sound into the cue format, one channel of
 * 16-bit samples at CAMPIONAMENTO_CUE, by averaging channels and interpolating linearly. Only
 * plain PCM with one or two channels, 8 or 16 bits and a rate from 1000 to 192000 Hz passes
 * Leggi_Wav; anything else gives no sound.
 */
#include "core/audio_qt/audio_wav.h"

#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr quint16 FORMATO_PCM = 0x0001;
constexpr quint16 FORMATO_ESTESO = 0xFFFE; // WAVE_FORMAT_EXTENSIBLE: the real format is in the sub-format GUID
// The tail shared by every standard sub-format GUID (KSDATAFORMAT_SUBTYPE_*), after its first two bytes.
constexpr char CODA_GUID[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
constexpr int CAMPIONAMENTO_MINIMO = 1000;
constexpr int CAMPIONAMENTO_MASSIMO = 192000;

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

struct Formato
{
    quint16 codifica = 0;
    quint16 canali = 0;
    quint32 campionamento = 0;
    quint16 allineamento = 0;
    quint16 bit = 0;
};

std::optional<Formato> Leggi_Formato(const char* p, quint32 dimensione)
{
    if (dimensione < 16)
        return {};
    // Offsets in the fmt chunk: codec 0, channels 2, rate 4, block alignment 12, bits 14.
    Formato f{le16(p), le16(p + 2), le32(p + 4), le16(p + 12), le16(p + 14)};
    if (f.codifica == FORMATO_ESTESO) {
        // The extensible form needs 40 bytes; its sub-format GUID starts at 24, with the codec in
        // its first two bytes and the rest compared with the shared tail.
        if (dimensione < 40 || QByteArrayView(p + 26, 14) != QByteArrayView(CODA_GUID, 14))
            return {};
        f.codifica = le16(p + 24);
    }
    return f;
}
}

qint64 SuonoPcm::durata_us() const
{
    const int per_frame = formato.bytesPerFrame();
    if (per_frame <= 0 || formato.sampleRate() <= 0)
        return 0;
    // Frames times a million, then divided by the rate: 44100 bytes of 16-bit mono at 22050 Hz are
    // 22050 frames, 1000000 microseconds.
    return campioni.size() / per_frame * qint64(1000000) / formato.sampleRate();
}

std::optional<SuonoPcm> Leggi_Wav(const QByteArray& wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || QByteArrayView(wav).sliced(8, 4) != "WAVE")
        return {};

    // The RIFF size field is often wrong in files written by streaming tools: the buffer's end decides.
    std::optional<Formato> formato;
    qsizetype inizio_dati = -1;
    qsizetype lunghezza_dati = 0;
    qsizetype pos = 12;
    while (pos + 8 <= wav.size()) {
        const QByteArrayView id(wav.constData() + pos, 4);
        const quint32 dimensione = le32(wav.constData() + pos + 4);
        const qsizetype corpo = pos + 8;
        const qsizetype disponibili = wav.size() - corpo;
        // Only the first fmt and data chunks count; a fmt chunk must fit whole, while data cut
        // short by the buffer's end is kept as far as it goes.
        if (id == "fmt " && !formato) {
            if (dimensione > disponibili)
                return {};
            formato = Leggi_Formato(wav.constData() + corpo, dimensione);
            if (!formato)
                return {};
        } else if (id == "data" && inizio_dati < 0) {
            inizio_dati = corpo;
            lunghezza_dati = std::min<qsizetype>(dimensione, disponibili);
        }
        // A chunk of size 3 at position 12 makes the next one start at 12 + 8 + 3 + 1 = 24; a size
        // past the end simply ends the loop.
        pos = corpo + qsizetype(dimensione) + (dimensione & 1); // chunks are padded to even sizes
    }
    if (!formato || inizio_dati < 0)
        return {};

    const Formato& f = *formato;
    if (f.codifica != FORMATO_PCM || (f.canali != 1 && f.canali != 2) || (f.bit != 8 && f.bit != 16))
        return {};
    if (f.campionamento < CAMPIONAMENTO_MINIMO || f.campionamento > CAMPIONAMENTO_MASSIMO)
        return {};
    const int per_frame = f.canali * f.bit / 8;
    // Block alignment must match the frame size, 4 for 16-bit stereo.
    if (f.allineamento != per_frame)
        return {};
    // A partial frame at the end is dropped: 10 data bytes at 4 per frame keep 8.
    const qsizetype frame = lunghezza_dati / per_frame;
    if (frame == 0)
        return {};

    SuonoPcm suono;
    suono.formato.setSampleRate(int(f.campionamento));
    suono.formato.setChannelCount(f.canali);
    // In WAVE, 8-bit samples are unsigned and 16-bit ones signed.
    suono.formato.setSampleFormat(f.bit == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    suono.formato.setChannelConfig(QAudioFormat::defaultChannelConfigForChannelCount(f.canali));
    suono.campioni = wav.mid(inizio_dati, frame * per_frame);
    return suono;
}

QAudioFormat Formato_Cue()
{
    QAudioFormat formato;
    formato.setSampleRate(CAMPIONAMENTO_CUE);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    formato.setChannelConfig(QAudioFormat::ChannelConfigMono);
    return formato;
}

SuonoPcm Converti_In_Formato_Cue(const SuonoPcm& suono)
{
    const QAudioFormat& da = suono.formato;
    if (da == Formato_Cue())
        return suono;
    SuonoPcm convertito;
    convertito.formato = Formato_Cue();
    const int canali = da.channelCount();
    const int per_frame = da.bytesPerFrame();
    const int rate = da.sampleRate();
    // A format with no channels, frame size or rate gives an empty sound in the cue format.
    if (canali <= 0 || per_frame <= 0 || rate <= 0)
        return convertito;
    const bool otto_bit = da.sampleFormat() == QAudioFormat::UInt8;

    // One channel of 16-bit values at the source rate.
    const qsizetype frame = suono.campioni.size() / per_frame;
    std::vector<double> mono(static_cast<size_t>(frame));
    const char* dati = suono.campioni.constData();
    for (qsizetype i = 0; i < frame; ++i) {
        double somma = 0;
        for (int c = 0; c < canali; ++c) {
            const char* p = dati + i * per_frame + c * (otto_bit ? 1 : 2);
            // 8-bit samples are centred on 128 and scaled by 256: 255 gives 32512, 0 gives -32768.
            somma += otto_bit ? (double(quint8(*p)) - 128.0) * 256.0 : double(qFromLittleEndian<qint16>(p));
        }
        mono[static_cast<size_t>(i)] = somma / canali;
    }

    // The output count is truncated: a source at twice the cue rate turns 1000 frames into 500.
    const qsizetype n = frame * CAMPIONAMENTO_CUE / rate;
    convertito.campioni.resize(n * 2);
    char* uscita = convertito.campioni.data();
    for (qsizetype j = 0; j < n; ++j) {
        const double t = double(j) * rate / CAMPIONAMENTO_CUE;
        const auto k = static_cast<size_t>(t);
        const double frazione = t - double(k);
        const double a = mono[k];
        // Since j < n, t stays below the frame count, so k is a valid index; only the last frame
        // lacks a next one and is held.
        const double b = k + 1 < mono.size() ? mono[k + 1] : a;
        const double valore = std::clamp(a + (b - a) * frazione, -32768.0, 32767.0);
        qToLittleEndian<qint16>(qint16(std::lround(valore)), uscita + 2 * j);
    }
    return convertito;
}

SuonoPcm Sintetizza_Tono(int frequenza, int millisecondi, int campionamento)
{
    SuonoPcm suono;
    suono.formato.setSampleRate(campionamento);
    suono.formato.setChannelCount(1);
    suono.formato.setSampleFormat(QAudioFormat::Int16);
    suono.formato.setChannelConfig(QAudioFormat::ChannelConfigMono);

    const qsizetype n = qsizetype(std::max(0, millisecondi)) * campionamento / 1000;
    // A quarter of full scale: as loud as the cues, never clipping.
    constexpr double AMPIEZZA = 0.25 * 32767;
    // The fade is 5 ms at each end, or half the tone when shorter: at 8000 Hz, 40 samples.
    const qsizetype sfumatura = std::min<qsizetype>(n / 2, campionamento * 5 / 1000);
    // Beyond half the sample rate a tone would fold back to a wrong pitch: stay silent instead.
    const bool udibile = frequenza > 0 && frequenza < campionamento / 2;
    const double passo = 2 * std::numbers::pi * frequenza / campionamento;

    suono.campioni.resize(n * 2);
    char* dati = suono.campioni.data();
    for (qsizetype i = 0; i < n; ++i) {
        double inviluppo = 1.0;
        // A raised cosine climbs from 0 to 1 over the fade and falls back over the last samples;
        // with no fade, as for a one-sample tone, neither branch runs and nothing divides by zero.
        if (i < sfumatura)
            inviluppo = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(sfumatura));
        else if (i >= n - sfumatura)
            inviluppo = 0.5 - 0.5 * std::cos(std::numbers::pi * double(n - 1 - i) / double(sfumatura));
        // An inaudible tone keeps its full length as silence, so a waited cue lasts as asked.
        const double valore = udibile ? AMPIEZZA * inviluppo * std::sin(passo * double(i)) : 0.0;
        qToLittleEndian<qint16>(qint16(std::lround(valore)), dati + 2 * i);
    }
    return suono;
}
