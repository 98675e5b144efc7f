#pragma once

#include "core/audio_wav.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <memory>
#include <vector>

class QAudioSink;
class QBuffer;
class QThread;
class QTimer;

// What the worker reports to the thread that waits: each sound has a number, and the worker
// says when it has started (or failed to) and when it has ended (or was cut off).
struct AudioRapporto
{
    QMutex mutex;
    QWaitCondition cambiato;
    quint64 avviato = 0;
    bool riuscito = false;
    quint64 finito = 0;
};

// Owns the audio sink on the audio thread. Qt's PulseAudio output is fed from the event loop of
// the thread that owns it, so it must not live on a thread that blocks while a cue plays.
// Every member but the destructor runs on the audio thread, called through queued invocations.
class AudioWorker final : public QObject
{
    Q_OBJECT
public:
    explicit AudioWorker(std::shared_ptr<AudioRapporto> rapporto);
    ~AudioWorker() override;

    // Cuts off the sound playing and starts this one.
    void avvia(quint64 numero, const SuonoPcm& suono);
    void ferma();
    // Releases the sink, hands this object back to `proprietario` and ends the audio thread's loop.
    void chiudi(QThread* proprietario);

private:
    struct Ritirato
    {
        QAudioSink* sink;
        QElapsedTimer da_quando;
    };

    void controlla_fine();
    void ritira_sink();
    void elimina_ritirati(bool tutti);
    void segna_finito();

    std::shared_ptr<AudioRapporto> m_rapporto;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_sorgente = nullptr; // a child of m_sink
    std::vector<Ritirato> m_ritirati;
    QTimer* m_controllo = nullptr;
    QElapsedTimer m_orologio;
    qint64 m_durata_us = 0;
    quint64 m_numero = 0;
};
