#include "core/audio_qt/audio_worker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {
// The stream's own buffer: short, so that a cue starts as soon as it is written.
constexpr int BUFFER_MS = 40;
// Timing reports are rounded to whole microseconds and a little jitter is inaudible.
constexpr qint64 TOLLERANZA_US = 1000;
// A stream whose clock stops advancing is given up this long after the sound should have ended.
constexpr qint64 MARGINE_MS = 1000;
// Qt 6.4's PulseAudio sink asks the server to drain when its data runs out and, from the server's
// thread, calls back into itself when the drain completes, even after the sink was stopped. A
// stopped sink is therefore kept alive until the server has surely answered.
constexpr qint64 RITIRO_MS = 250;

qint64 Byte_In_Us(qint64 byte)
{
    const QAudioFormat formato = Formato_Cue();
    return byte / formato.bytesPerFrame() * 1000000 / formato.sampleRate();
}
}

void LavoratoreAudio::chiudi(QThread* proprietario)
{
    // Pushed back to the owner's thread, this object can be deleted there once this thread is gone.
    moveToThread(proprietario);
    QThread::currentThread()->quit();
}

void LavoratoreAudio::segna_avviato(quint64 numero, bool riuscito)
{
    QMutexLocker lock(&m_rapporto->mutex);
    m_rapporto->avviato = numero;
    m_rapporto->riuscito = riuscito;
    m_rapporto->cambiato.wakeAll();
}

void LavoratoreAudio::segna_finito(quint64 numero)
{
    QMutexLocker lock(&m_rapporto->mutex);
    if (m_rapporto->finito < numero) {
        m_rapporto->finito = numero;
        m_rapporto->cambiato.wakeAll();
    }
}

AudioWorker::AudioWorker(std::shared_ptr<AudioRapporto> rapporto, int riposo_ms)
    : LavoratoreAudio(std::move(rapporto)), m_controllo(new QTimer(this)), m_riposo(new QTimer(this)),
      m_riposo_ms(riposo_ms)
{
    m_controllo->setSingleShot(true);
    m_controllo->setTimerType(Qt::PreciseTimer);
    connect(m_controllo, &QTimer::timeout, this, &AudioWorker::controlla_fine);
    m_riposo->setSingleShot(true);
    connect(m_riposo, &QTimer::timeout, this, &AudioWorker::riposa);
}

AudioWorker::~AudioWorker()
{
    // Normally empty: chiudi has already released everything on the audio thread.
    ritira_sink();
    elimina_ritirati(true);
}

bool AudioWorker::apri()
{
    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    if (m_sink && uscita.id() == m_dispositivo && m_sink->state() != QAudio::StoppedState
        && m_sink->error() != QAudio::FatalError && m_sink->error() != QAudio::OpenError)
        return true;
    // Gone, failed, or the desktop's default output changed since: a new stream on today's.
    ritira_sink();
    if (uscita.isNull() || !uscita.isFormatSupported(Formato_Cue()))
        return false;
    m_sink = new QAudioSink(uscita, Formato_Cue(), this);
    m_sink->setBufferSize(Formato_Cue().bytesForDuration(BUFFER_MS * 1000));
    m_uscita = m_sink->start();
    if (!m_uscita || m_sink->state() == QAudio::StoppedState) {
        ritira_sink();
        return false;
    }
    m_dispositivo = uscita.id();
    m_scritti = 0;
    return true;
}

void AudioWorker::avvia(quint64 numero, const SuonoPcm& suono)
{
    m_riposo->stop();
    // A cue still playing is cut off with its stream.
    if (m_in_corso) {
        ritira_sink();
        concludi();
    }
    elimina_ritirati(false);
    m_numero = numero;
    const SuonoPcm cue = Converti_In_Formato_Cue(suono);
    const bool riuscito = !cue.campioni.isEmpty() && apri();
    if (riuscito) {
        m_in_corso = true;
        m_durata_us = cue.durata_us();
        m_fine_us = Byte_In_Us(m_scritti) + m_durata_us;
        m_resto = cue.campioni;
        // The server starts a stream once it holds a buffer's worth: a shorter sound is followed by
        // silence up to that, or it would wait for the next one.
        const qsizetype minimo = Formato_Cue().bytesForDuration(BUFFER_MS * 1000);
        if (m_resto.size() < minimo)
            m_resto.append(minimo - m_resto.size(), '\0');
        m_orologio.start();
        scrivi_resto();
    }
    segna_avviato(numero, riuscito);
    if (riuscito)
        programma_controllo(m_durata_us);
    else
        segna_finito(numero);
}

void AudioWorker::scrivi_resto()
{
    if (m_resto.isEmpty() || !m_uscita)
        return;
    const qint64 scritti = m_uscita->write(m_resto);
    if (scritti > 0) {
        m_scritti += scritti;
        m_resto.remove(0, scritti);
    }
}

void AudioWorker::programma_controllo(qint64 tra_us)
{
    m_controllo->start(static_cast<int>(std::max<qint64>(1, (tra_us + 999) / 1000)));
}

void AudioWorker::controlla_fine()
{
    if (!m_in_corso || !m_sink)
        return;
    elimina_ritirati(false);
    scrivi_resto();
    // The stream's clock says how much of what was written has been played. A stream that stopped
    // by itself failed, and one whose clock stands still is given up.
    const qint64 suonato = m_sink->processedUSecs();
    const bool fallito = m_sink->state() == QAudio::StoppedState;
    const bool bloccato = m_orologio.elapsed() > m_durata_us / 1000 + MARGINE_MS;
    if (fallito || bloccato) {
        ritira_sink();
        concludi();
        return;
    }
    if (m_resto.isEmpty() && suonato + TOLLERANZA_US >= m_fine_us) {
        concludi();
        return;
    }
    programma_controllo(std::max<qint64>(m_fine_us - suonato, 1000));
}

void AudioWorker::concludi()
{
    m_controllo->stop();
    m_in_corso = false;
    segna_finito(m_numero);
    m_riposo->start(m_riposo_ms);
}

void AudioWorker::riposa()
{
    if (m_in_corso)
        return;
    if (m_sink)
        ritira_sink();
    elimina_ritirati(false);
    if (!m_ritirati.empty())
        m_riposo->start(static_cast<int>(RITIRO_MS));
}

void AudioWorker::ferma()
{
    if (!m_in_corso)
        return;
    ritira_sink();
    concludi();
}

void AudioWorker::chiudi(QThread* proprietario)
{
    ritira_sink();
    concludi();
    m_riposo->stop();
    // Only the audio thread waits here, for at most RITIRO_MS: the program is ending.
    for (const Ritirato& r : m_ritirati)
        if (const qint64 resto = RITIRO_MS - r.da_quando.elapsed(); resto > 0)
            QThread::msleep(static_cast<unsigned long>(resto));
    elimina_ritirati(true);
    LavoratoreAudio::chiudi(proprietario);
}

void AudioWorker::ritira_sink()
{
    if (m_sink) {
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        m_uscita = nullptr;
        m_resto.clear();
        sink->stop();
        QElapsedTimer da_quando;
        da_quando.start();
        m_ritirati.push_back({sink, da_quando});
    }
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
