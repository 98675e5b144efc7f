#include "core/audio_qt/audio_device_qt.h"

#include "core/audio_bell.h"
#include "core/audio_qt/audio_wav.h"
#include "core/audio_qt/audio_worker.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>

namespace {
// A waited cue gives up this long after its sound should have ended, so nothing can hang.
constexpr int MARGINE_MS = 1000;
constexpr int CHIUSURA_MS = 3000;
}

QtAudioDevice::QtAudioDevice() : QtAudioDevice(std::make_shared<AudioRapporto>(), nullptr) {}

QtAudioDevice::QtAudioDevice(std::shared_ptr<AudioRapporto> rapporto, std::unique_ptr<LavoratoreAudio> lavoratore,
                             int avvio_ms)
    : m_rapporto(std::move(rapporto)), m_avvio_ms(avvio_ms)
{
    if (!lavoratore) {
        m_back_end = true;
        lavoratore = std::make_unique<AudioWorker>(m_rapporto);
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Bastelli audio"));
    m_worker = lavoratore.release();
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

QtAudioDevice::~QtAudioDevice()
{
    QThread* proprietario = QThread::currentThread();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, proprietario] { worker->chiudi(proprietario); },
                              Qt::QueuedConnection);
    if (m_thread->wait(CHIUSURA_MS)) {
        delete m_worker;
        delete m_thread;
    }
    // Otherwise the audio thread is stuck inside the sound system: both are left behind, since
    // destroying a running thread would abort the program.
}

// The media back end is set up on the owner's thread, which outlives the audio thread.
void QtAudioDevice::prepara()
{
    if (!m_back_end)
        return;
    m_back_end = false;
    (void)QMediaDevices::audioOutputs();
}

int QtAudioDevice::dispositivi_uscita()
{
    prepara();
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool QtAudioDevice::riproduci(const QByteArray& wav, bool attendi)
{
    const std::optional<SuonoPcm> suono = Leggi_Wav(wav);
    return suono && suona(*suono, attendi);
}

void QtAudioDevice::bip(int frequenza, int millisecondi)
{
    if (millisecondi <= 0)
        return;
    if (!suona(Sintetizza_Tono(frequenza, millisecondi, CAMPIONAMENTO_CUE), true))
        Suona_Campanello(millisecondi);
}

void QtAudioDevice::ferma()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->ferma(); }, Qt::QueuedConnection);
}

bool QtAudioDevice::suona(const SuonoPcm& suono, bool attendi)
{
    if (suono.campioni.isEmpty())
        return false;
    prepara();
    QMutexLocker lock(&m_rapporto->mutex);
    // The audio thread has not yet answered for an earlier sound: stuck in the sound system, or
    // waking a slow device. No sound is queued behind it, so none comes late; once it has answered,
    // the device is tried again.
    if (m_rapporto->avviato < m_numero)
        return false;
    const quint64 numero = ++m_numero;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, numero, suono] { worker->avvia(numero, suono); },
                              Qt::QueuedConnection);

    // Waits without handling any event: nothing else of the program runs meanwhile.
    const QDeadlineTimer avvio(m_avvio_ms);
    while (m_rapporto->avviato < numero)
        if (!m_rapporto->cambiato.wait(&m_rapporto->mutex, avvio))
            return false;
    if (!m_rapporto->riuscito)
        return false;
    if (!attendi)
        return true;

    const QDeadlineTimer fine(suono.durata_us() / 1000 + MARGINE_MS);
    while (m_rapporto->finito < numero)
        if (!m_rapporto->cambiato.wait(&m_rapporto->mutex, fine)) {
            lock.unlock();
            ferma();
            break;
        }
    return true;
}
