#include "core/audio_worker.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace {
// How often a playing sound is checked for its end.
constexpr int CONTROLLO_MS = 5;
// Timing reports are rounded to whole microseconds and a little jitter is inaudible.
constexpr qint64 TOLLERANZA_US = 1000;
// A sink whose clock stops advancing is given up this long after the sound should have ended.
constexpr qint64 MARGINE_MS = 1000;
// Qt 6.4's PulseAudio sink asks the server to drain when its data runs out and, from the server's
// thread, calls back into itself when the drain completes, even after the sink was stopped. A
// stopped sink is therefore kept alive until the server has surely answered.
constexpr qint64 RITIRO_MS = 250;
}

AudioWorker::AudioWorker(std::shared_ptr<AudioRapporto> rapporto)
    : m_rapporto(std::move(rapporto)), m_controllo(new QTimer(this))
{
    m_controllo->setInterval(CONTROLLO_MS);
    connect(m_controllo, &QTimer::timeout, this, &AudioWorker::controlla_fine);
}

AudioWorker::~AudioWorker()
{
    // Normally empty: chiudi has already released everything on the audio thread.
    ritira_sink();
    elimina_ritirati(true);
}

void AudioWorker::avvia(quint64 numero, const SuonoPcm& suono)
{
    ritira_sink();
    elimina_ritirati(false);
    m_numero = numero;
    m_durata_us = suono.durata_us();

    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    bool riuscito = !uscita.isNull() && uscita.isFormatSupported(suono.formato);
    if (riuscito) {
        m_sink = new QAudioSink(uscita, suono.formato, this);
        m_sorgente = new QBuffer(m_sink);
        m_sorgente->setData(suono.campioni);
        m_sorgente->open(QIODevice::ReadOnly);
        m_sink->start(m_sorgente);
        riuscito = m_sink->state() != QAudio::StoppedState && m_sink->error() == QAudio::NoError;
    }
    if (riuscito) {
        m_orologio.start();
        m_controllo->start();
    }
    {
        QMutexLocker lock(&m_rapporto->mutex);
        m_rapporto->avviato = numero;
        m_rapporto->riuscito = riuscito;
        m_rapporto->cambiato.wakeAll();
    }
    if (!riuscito)
        ritira_sink();
}

void AudioWorker::ferma()
{
    ritira_sink();
}

void AudioWorker::chiudi(QThread* proprietario)
{
    ritira_sink();
    // Only the audio thread waits here, for at most RITIRO_MS: the program is ending.
    for (const Ritirato& r : m_ritirati)
        if (const qint64 resto = RITIRO_MS - r.da_quando.elapsed(); resto > 0)
            QThread::msleep(static_cast<unsigned long>(resto));
    elimina_ritirati(true);
    // Pushed back to the owner's thread, this object can be deleted there once this thread is gone.
    moveToThread(proprietario);
    QThread::currentThread()->quit();
}

void AudioWorker::controlla_fine()
{
    if (!m_sink) {
        m_controllo->stop();
        return;
    }
    elimina_ritirati(false);
    // The sink turns idle as soon as it has taken the last samples, well before they are heard:
    // the end is when the device reports them all played. A sink that stopped by itself failed.
    const bool suonato = m_sorgente->atEnd() && m_sink->processedUSecs() + TOLLERANZA_US >= m_durata_us;
    const bool fallito = m_sink->state() == QAudio::StoppedState;
    const bool bloccato = m_orologio.elapsed() > m_durata_us / 1000 + MARGINE_MS;
    if (suonato || fallito || bloccato)
        ritira_sink();
}

void AudioWorker::ritira_sink()
{
    m_controllo->stop();
    if (m_sink) {
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        m_sorgente = nullptr;
        sink->stop();
        QElapsedTimer da_quando;
        da_quando.start();
        m_ritirati.push_back({sink, da_quando});
    }
    segna_finito();
}

void AudioWorker::elimina_ritirati(bool tutti)
{
    std::erase_if(m_ritirati, [tutti](const Ritirato& r) {
        if (!tutti && r.da_quando.elapsed() < RITIRO_MS)
            return false;
        delete r.sink;
        return true;
    });
}

void AudioWorker::segna_finito()
{
    QMutexLocker lock(&m_rapporto->mutex);
    if (m_rapporto->finito < m_numero) {
        m_rapporto->finito = m_numero;
        m_rapporto->cambiato.wakeAll();
    }
}
