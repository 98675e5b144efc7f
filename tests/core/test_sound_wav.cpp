/*
 * Tests the WAV reader Leggi_Wav, the tone maker Sintetizza_Tono, the conversion of any sound to
 * the one cue stream format, and QtAudioDevice's refusal of input it cannot parse. The helpers in
 * the anonymous namespace build RIFF files byte by byte in little-endian order. chunk wraps a body
 * with its id, size and pad byte; fmt and fmt_esteso build format chunks; riff adds the file
 * header. campioni makes a recognisable byte ramp that parsed samples are compared against byte
 * for byte. Each data-driven slot pairs a _data function that adds rows with a body that fetches
 * them, and the shipped cues are read from the Qt resources under :/sounds/.
 */
#include "core/audio_qt/audio_device_qt.h"
#include "core/audio_qt/audio_wav.h"
#include "support/test_registry.h"

#include <QFile>
#include <QObject>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <optional>

namespace {
// Two-byte little-endian encoding, so 0x1234 becomes the bytes 0x34, 0x12 whatever the host's byte
// order.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk with its declared size (the real one unless told) and the pad byte of odd sizes.
QByteArray chunk(const char* id, const QByteArray& corpo, std::optional<quint32> dichiarata = {})
{
    // The declared size defaults to the body's length; an override lets a row claim more bytes
    // than follow, as the "data" chunk that declares 4000 but keeps 102.
    QByteArray c = QByteArray(id, 4) + le32(dichiarata.value_or(quint32(corpo.size()))) + corpo;
    // The pad byte is not counted in the declared size: body "abc" yields 4 + 4 + 3 + 1 = 12 bytes
    // with a size field of 3.
    if (corpo.size() % 2)
        c += '\0';
    return c;
}

QByteArray fmt(quint16 codifica, quint16 canali, quint32 campionamento, quint16 bit, int allineamento = -1)
{
    // Block align defaults to channels × bits / 8, e.g. 2 × 16 / 8 = 4 bytes per frame; an
    // explicit value builds the mismatching or ADPCM rows.
    const quint16 blocco = allineamento < 0 ? quint16(canali * bit / 8) : quint16(allineamento);
    // The byte-rate field is rate × block align, e.g. 22050 × 4 = 88200 for 16-bit stereo.
    return chunk("fmt ", le16(codifica) + le16(canali) + le32(campionamento) + le32(campionamento * blocco) +
                             le16(blocco) + le16(bit));
}

// WAVE_FORMAT_EXTENSIBLE with a standard sub-format GUID for the given format code.
QByteArray fmt_esteso(quint16 codifica, quint16 canali, quint32 campionamento, quint16 bit)
{
    const quint16 blocco = quint16(canali * bit / 8);
    const QByteArray guid = le16(codifica) + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // Format tag 0xFFFE, then extension size 22, valid bits equal to the sample size, channel mask
    // 4 for mono and 3 otherwise, and the sub-format whose first two bytes carry the real code.
    return chunk("fmt ", le16(0xFFFE) + le16(canali) + le32(campionamento) + le32(campionamento * blocco) +
                             le16(blocco) + le16(bit) + le16(22) + le16(bit) + le32(canali == 1 ? 4 : 3) + guid);
}

QByteArray riff(const QByteArray& corpo, const char* magia = "RIFF", const char* tipo = "WAVE")
{
    // The RIFF size counts the form type as well as the body, hence + 4; riff({}) is a 12-byte
    // file with no chunks.
    return QByteArray(magia, 4) + le32(quint32(corpo.size() + 4)) + QByteArray(tipo, 4) + corpo;
}

// Byte i is i × 7 truncated to a char, so the ramp wraps: byte 37 is 259 mod 256 = 3. A reader
// that reorders, drops or converts bytes fails the comparison.
QByteArray campioni(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7);
    return b;
}

// Reads pairs of bytes as little-endian signed samples; an odd trailing byte is dropped by the
// integer division.
QVector<qint16> Campioni_16(const SuonoPcm& suono)
{
    QVector<qint16> v(suono.campioni.size() / 2);
    for (int i = 0; i < v.size(); ++i)
        v[i] = qFromLittleEndian<qint16>(suono.campioni.constData() + 2 * i);
    return v;
}
}

class TestSoundWav : public QObject
{
    Q_OBJECT

private slots:
    void leggi_wav_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("canali");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("campionamento");
        QTest::addColumn<int>("byte");

        // One 100-byte data chunk for every row: 100 is a whole number of frames at 1, 2 or 4
        // bytes per frame.
        const QByteArray dati = chunk("data", campioni(100));
        QTest::newRow("8-bit mono") << riff(fmt(1, 1, 8750, 8) + dati) << true << 1 << 8 << 8750 << 100;
        QTest::newRow("16-bit mono") << riff(fmt(1, 1, 22050, 16) + dati) << true << 1 << 16 << 22050 << 100;
        QTest::newRow("16-bit stereo") << riff(fmt(1, 2, 44100, 16) + dati) << true << 2 << 16 << 44100 << 100;
        QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 11025, 8) + dati) << true << 2 << 8 << 11025 << 100;
        QTest::newRow("extensible PCM") << riff(fmt_esteso(1, 1, 22050, 16) + dati) << true << 1 << 16 << 22050 << 100;
        // mid(8) strips the header of a normal fmt chunk and two zero bytes are appended, giving
        // an 18-byte body the reader must step over in full.
        QTest::newRow("longer fmt chunk") << riff(chunk("fmt ", fmt(1, 1, 22050, 16).mid(8) + le16(0)) + dati)
                                          << true << 1 << 16 << 22050 << 100;
        // The LIST body is 10 bytes, even, so it gets no pad; the reader has to skip unknown
        // chunks that come before fmt.
        QTest::newRow("list chunk first") << riff(chunk("LIST", "INFOISFTab") + fmt(1, 1, 8000, 8) + dati)
                                          << true << 1 << 8 << 8000 << 100;
        // "abc" gets a pad byte; skipping only the declared 3 bytes would land one byte before the
        // "data" id.
        QTest::newRow("odd chunk padded") << riff(fmt(1, 1, 8000, 8) + chunk("junk", "abc") + dati)
                                          << true << 1 << 8 << 8000 << 100;
        QTest::newRow("data before fmt") << riff(dati + fmt(1, 1, 8000, 8)) << true << 1 << 8 << 8000 << 100;
        // Bytes 4 to 7 are the RIFF size, here overwritten with 9; the row passes, so chunks are
        // not bounded by that field.
        QTest::newRow("riff size wrong") << QByteArray(riff(fmt(1, 1, 8000, 8) + dati)).replace(4, 4, le32(9))
                                         << true << 1 << 8 << 8000 << 100;
        // The chunk declares 4000 bytes, but only its 8-byte header and 102 body bytes remain. At
        // 4 bytes per frame that is 25 frames plus 2 bytes; the partial frame goes, leaving 100.
        QTest::newRow("data cut short, half frame dropped")
            << riff(fmt(1, 2, 22050, 16) + chunk("data", campioni(102), 4000).left(8 + 102)) << true << 2 << 16
            << 22050 << 100;
        QTest::newRow("trailing bytes ignored") << riff(fmt(1, 1, 8000, 8) + dati) + "xyz" << true << 1 << 8 << 8000
                                                << 100;

        // Refused rows fill the unused columns with zeros; leggi_wav returns before fetching them.
        const auto rifiuta = [](const char* nome, const QByteArray& wav) {
            QTest::newRow(nome) << wav << false << 0 << 0 << 0 << 0;
        };
        rifiuta("empty", {});
        rifiuta("garbage", "this is not a sound at all, just words");
        rifiuta("riff header only", riff({}));
        rifiuta("not RIFF", riff(fmt(1, 1, 8000, 8) + dati, "RIFX"));
        rifiuta("not WAVE", riff(fmt(1, 1, 8000, 8) + dati, "RIFF", "AVI "));
        rifiuta("no fmt chunk", riff(dati));
        rifiuta("no data chunk", riff(fmt(1, 1, 8000, 8)));
        rifiuta("no samples", riff(fmt(1, 1, 8000, 8) + chunk("data", {})));
        // Three bytes at 4 bytes per frame make zero whole frames, refused like an empty chunk.
        rifiuta("less than a frame", riff(fmt(1, 2, 8000, 16) + chunk("data", campioni(3))));
        // Code 2 with 4-bit samples and 1024-byte blocks; with the float rows, any code other than
        // 1, plain or inside the extensible form, is refused.
        rifiuta("ADPCM", riff(fmt(2, 1, 22050, 4, 1024) + dati));
        rifiuta("float", riff(fmt(3, 1, 22050, 32) + dati));
        rifiuta("extensible float", riff(fmt_esteso(3, 1, 22050, 32) + dati));
        // Together with the channel rows: only 8 or 16 bits, in one or two channels, are accepted.
        rifiuta("24-bit", riff(fmt(1, 1, 22050, 24) + dati));
        rifiuta("three channels", riff(fmt(1, 3, 22050, 16) + dati));
        rifiuta("no channels", riff(fmt(1, 0, 22050, 16) + dati));
        // Stereo 16-bit needs a block align of 4; 2 is refused rather than corrected.
        rifiuta("block align wrong", riff(fmt(1, 2, 22050, 16, 2) + dati));
        rifiuta("sample rate zero", riff(fmt(1, 1, 0, 8) + dati));
        // mid(8, 14) keeps 14 of the 16 body bytes, cutting off the bits-per-sample field.
        rifiuta("fmt chunk too short", riff(chunk("fmt ", fmt(1, 1, 8000, 8).mid(8, 14)) + dati));
        // 12 header bytes, 8 of fmt's header and 10 of its body: the chunk declares more than the
        // file holds.
        rifiuta("fmt chunk cut off", riff(fmt(1, 1, 8000, 8)).left(12 + 8 + 10));
        // The LIST size reaches far past the file's end; the reader must refuse it rather than
        // jump beyond the buffer.
        rifiuta("chunk size past the end", riff(chunk("LIST", "ab", 0x7FFFFFF0) + fmt(1, 1, 8000, 8) + dati));
    }
    void leggi_wav()
    {
        QFETCH(QByteArray, wav);
        QFETCH(bool, valido);
        const std::optional<SuonoPcm> suono = Leggi_Wav(wav);
        QCOMPARE(suono.has_value(), valido);
        if (!valido)
            return;
        QFETCH(int, canali);
        QFETCH(int, bit);
        QFETCH(int, campionamento);
        QFETCH(int, byte);
        QCOMPARE(suono->formato.channelCount(), canali);
        // 8-bit data comes out as unsigned bytes and 16-bit data as signed 16-bit samples.
        QCOMPARE(suono->formato.sampleFormat(), bit == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        QCOMPARE(suono->formato.sampleRate(), campionamento);
        // The samples are the data chunk's bytes exactly, with any partial frame removed.
        QCOMPARE(suono->campioni, campioni(byte));
    }

    void risorse_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("campionamento");
        QTest::addColumn<int>("millisecondi");
        QTest::newRow("ok") << "ok" << 8 << 8750 << 67;
        QTest::newRow("esatto") << "esatto" << 16 << 22050 << 1285;
        QTest::newRow("errato") << "errato" << 8 << 11025 << 365;
        QTest::newRow("cambio") << "cambio" << 16 << 22050 << 178;
        QTest::newRow("mattone") << "mattone" << 16 << 22050 << 63;
        QTest::newRow("tasto") << "tasto" << 16 << 22050 << 57;
    }
    // The shipped cues are mono PCM of the lengths the program is paced for, and never clip.
    void risorse()
    {
        QFETCH(QString, cue);
        QFETCH(int, bit);
        QFETCH(int, campionamento);
        QFETCH(int, millisecondi);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<SuonoPcm> suono = Leggi_Wav(file.readAll());
        QVERIFY(suono.has_value());
        QCOMPARE(suono->formato.channelCount(), 1);
        QCOMPARE(suono->formato.bytesPerSample() * 8, bit);
        QCOMPARE(suono->formato.sampleRate(), campionamento);
        // durata_us is in microseconds; integer division to milliseconds plus a tolerance of 1
        // allows for rounding, and a failure prints the exact value.
        QVERIFY2(std::abs(suono->durata_us() / 1000 - millisecondi) <= 1, qPrintable(QString::number(suono->durata_us())));

        double picco = 0;
        // normalizedSampleValue maps 8- and 16-bit samples alike to about -1..1, so the bounds 0.2
        // and 0.9 hold for both; stepping by bytesPerSample visits every sample of a mono cue.
        for (int i = 0; i < suono->campioni.size(); i += suono->formato.bytesPerSample())
            picco = std::max(picco, std::abs(double(suono->formato.normalizedSampleValue(suono->campioni.constData() + i))));
        QVERIFY2(picco > 0.2 && picco < 0.9, qPrintable(QString::number(picco)));
    }

    void tono_data()
    {
        QTest::addColumn<int>("frequenza");
        QTest::addColumn<int>("millisecondi");
        QTest::newRow("440 Hz, 1 s") << 440 << 1000;
        QTest::newRow("385 Hz, 100 ms") << 385 << 100;
        QTest::newRow("1155 Hz, 100 ms") << 1155 << 100;
        QTest::newRow("1000 Hz, 20 ms") << 1000 << 20;
    }
    // The beep has the asked length and pitch, starts and ends at silence and does not clip.
    void tono()
    {
        QFETCH(int, frequenza);
        QFETCH(int, millisecondi);
        const SuonoPcm suono = Sintetizza_Tono(frequenza, millisecondi);
        QCOMPARE(suono.formato.sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(suono.formato.channelCount(), 1);
        // The length is exact, not rounded: 100 ms must give exactly 100000 µs.
        QCOMPARE(suono.durata_us(), qint64(millisecondi) * 1000);

        const QVector<qint16> v = Campioni_16(suono);
        // The first sample is exactly 0 and the last within 200 of zero, out of a 16-bit range of
        // 32767.
        QCOMPARE(v.front(), qint16(0));
        QVERIFY(std::abs(v.back()) < 200);
        int picco = 0;
        int passaggi = 0;
        for (int i = 0; i < v.size(); ++i) {
            picco = std::max(picco, std::abs(int(v[i])));
            // A crossing is a change of sign between neighbours; a zero sample counts as
            // non-negative.
            if (i > 0 && (v[i - 1] < 0) != (v[i] < 0))
                ++passaggi;
        }
        QVERIFY(picco > 5000 && picco < 16000);
        // Two sign changes per period.
        const double attesi = 2.0 * frequenza * millisecondi / 1000;
        QVERIFY2(std::abs(passaggi - attesi) <= 2, qPrintable(QString::number(passaggi)));
        // No jump between neighbours larger than the sine's own steepest step: no clicks.
        const double passo_massimo = 1.1 * 2 * M_PI * frequenza / suono.formato.sampleRate() * picco + 2;
        for (int i = 1; i < v.size(); ++i)
            QVERIFY(std::abs(v[i] - v[i - 1]) <= passo_massimo);
    }

    void tono_senza_suono()
    {
        // A zero or negative length gives no samples at all.
        QVERIFY(Sintetizza_Tono(440, 0).campioni.isEmpty());
        QVERIFY(Sintetizza_Tono(440, -5).campioni.isEmpty());
        // An inaudible pitch still lasts its time, in silence.
        for (int frequenza : {0, -100, 30000}) {
            const SuonoPcm suono = Sintetizza_Tono(frequenza, 50);
            QCOMPARE(suono.durata_us(), qint64(50000));
            QCOMPARE(suono.campioni, QByteArray(suono.campioni.size(), '\0'));
        }
    }

    void in_formato_cue_data()
    {
        QTest::addColumn<QString>("cue");
        for (const char* cue : {"ok", "esatto", "errato", "cambio", "mattone", "tasto"})
            QTest::newRow(cue) << QString::fromLatin1(cue);
    }
    // Every cue plays through one stream format: its length stays, and so does its loudness.
    void in_formato_cue()
    {
        QFETCH(QString, cue);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SuonoPcm suono = *Leggi_Wav(file.readAll());
        const SuonoPcm convertito = Converti_In_Formato_Cue(suono);
        QCOMPARE(convertito.formato, Formato_Cue());
        // Resampling may round the length by one frame, so one sample period at the cue rate plus
        // 1 µs is allowed.
        QVERIFY(std::abs(convertito.durata_us() - suono.durata_us()) <= 1000000 / CAMPIONAMENTO_CUE + 1);
        const auto picco = [](const SuonoPcm& s) {
            double massimo = 0;
            for (int i = 0; i < s.campioni.size(); i += s.formato.bytesPerSample())
                massimo = std::max(massimo, std::abs(double(s.formato.normalizedSampleValue(s.campioni.constData() + i))));
            return massimo;
        };
        QVERIFY2(std::abs(picco(convertito) - picco(suono)) < 0.05,
                 qPrintable(QStringLiteral("%1 -> %2").arg(picco(suono)).arg(picco(convertito))));
    }

    // 8-bit stereo at half the rate: the channels mixed, widened to 16 bits, steps filled in between.
    void in_formato_cue_valori()
    {
        SuonoPcm suono;
        // Half the cue rate, so each input frame becomes two output frames, the second halfway to
        // the next.
        suono.formato.setSampleRate(CAMPIONAMENTO_CUE / 2);
        suono.formato.setChannelCount(2);
        suono.formato.setSampleFormat(QAudioFormat::UInt8);
        suono.campioni = QByteArray("\x80\x80\xC0\xC0\x80\x00", 6); // silence, +0.5, (0 + -1) / 2
        const QVector<qint16> v = Campioni_16(Converti_In_Formato_Cue(suono));
        // Mixed frames are 0, 16384 and -16384. Midpoints fill in 8192 and 0, and the last frame
        // repeats, having nothing after it.
        QCOMPARE(v, (QVector<qint16>{0, 8192, 16384, 0, -16384, -16384}));
    }

    // What cannot be parsed is refused before any sound device is touched, with or without one.
    void dispositivo_rifiuta_file_non_validi()
    {
        QtAudioDevice dispositivo;
        // Each call must return false, whichever second argument is passed.
        QVERIFY(!dispositivo.riproduci({}, true));
        QVERIFY(!dispositivo.riproduci("RIFF garbage, not a WAVE file", false));
        QVERIFY(!dispositivo.riproduci(riff(fmt(2, 1, 22050, 4, 1024) + chunk("data", campioni(100))), true));
    }
};

BASTELLI_TEST(TestSoundWav)
#include "test_sound_wav.moc"
