#pragma once

#include "core/audio_qt/audio_wav.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;
class QThread;
class QTimer;

// What the audio thread reports to the thread that waits: each sound has a number, and the worker
// says when it has started (or failed to) and when it has ended (or was cut off).
struct AudioRapporto
{
    QMutex mutex;
    QWaitCondition cambiato;
    quint64 avviato = 0;
    bool riuscito = false;
    quint64 finito = 0;
};

// The audio thread's side of the cues. Every member but the destructor runs on the audio thread,
// called through queued invocations.
class LavoratoreAudio : public QObject
{
public:
    explicit LavoratoreAudio(std::shared_ptr<AudioRapporto> rapporto) : m_rapporto(std::move(rapporto)) {}

    // Cuts off the sound playing and starts this one; reports its start, and later its end.
    virtual void avvia(quint64 numero, const SuonoPcm& suono) = 0;
    // Cuts off the sound playing.
    virtual void ferma() = 0;
    // Releases what it holds, hands this object back to `proprietario` and ends the thread's loop.
    virtual void chiudi(QThread* proprietario);

protected:
    void segna_avviato(quint64 numero, bool riuscito);
    void segna_finito(quint64 numero);

private:
    std::shared_ptr<AudioRapporto> m_rapporto;
};

// The cues through one Qt audio sink on the audio thread. Qt's PulseAudio output is fed from the
// event loop of the thread that owns it, so it must not live on a thread that blocks while a cue
// plays.
//
// The sink stays open from cue to cue: opening a stream for every cue cost a server round trip and
// the sink's first feeding period before the first sample. Qt feeds an open stream from a timer
// every 20 ms, even in silence, so after `riposo_ms` without a cue it is closed: an idle program
// uses no CPU. So every sound is first turned into the
// one format of that stream, and a cue still playing when the next comes is cut off by closing the
// stream, the only way to drop what it holds. Its end is checked once at the time it is due, and
// again only for what is left then.
class AudioWorker final : public LavoratoreAudio
{
    Q_OBJECT
public:
    // Long enough for the cues of a burst of play to share one stream.
    static constexpr int RIPOSO_MS = 3000;

    explicit AudioWorker(std::shared_ptr<AudioRapporto> rapporto, int riposo_ms = RIPOSO_MS);
    ~AudioWorker() override;

    void avvia(quint64 numero, const SuonoPcm& suono) override;
    void ferma() override;
    void chiudi(QThread* proprietario) override;

private:
    struct Ritirato
    {
        QAudioSink* sink;
        QElapsedTimer da_quando;
    };

    bool apri();
    void scrivi_resto();
    void controlla_fine();
    void programma_controllo(qint64 tra_us);
    void ritira_sink();
    void elimina_ritirati(bool tutti);
    void concludi();
    void riposa();

    QAudioSink* m_sink = nullptr;
    QIODevice* m_uscita = nullptr; // the sink's own device, written to
    QByteArray m_dispositivo;      // the output the sink was opened on
    qint64 m_scritti = 0;          // bytes written to the stream since it opened
    QByteArray m_resto;            // samples the stream did not take yet
    std::vector<Ritirato> m_ritirati;
    QTimer* m_controllo = nullptr;
    QTimer* m_riposo = nullptr;    // closes the stream, then frees the closed ones, once idle
    int m_riposo_ms;
    QElapsedTimer m_orologio;
    qint64 m_fine_us = 0;          // the stream's played time at which the sound has ended
    qint64 m_durata_us = 0;
    quint64 m_numero = 0;
    bool m_in_corso = false;
};
