// The real sound device on a real PulseAudio server (scripts/with-null-sink.sh provides one with a
// silent null sink). What reaches the sink is recorded from its monitor and measured with sox.
#include "core/audio_qt/audio_device_qt.h"
#include "core/audio_qt/audio_wav.h"
#include "core/audio_qt/audio_worker.h"
#include "support/test_registry.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
QString Esegui(const QString& programma, const QStringList& argomenti, int* codice = nullptr)
{
    QProcess processo;
    processo.start(programma, argomenti);
    const bool finito = processo.waitForFinished(10000);
    if (codice)
        *codice = finito && processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return QString::fromLocal8Bit(processo.readAllStandardOutput() + processo.readAllStandardError());
}

// The streams the server plays for clients (this test's devices alone, on a private server).
int Flussi()
{
    return int(Esegui(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                 QStringLiteral("sink-inputs")})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}

int Registratori()
{
    return int(Esegui(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                                 QStringLiteral("source-outputs")})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}

// A recording of the sink's monitor for the span of one check.
class Registrazione
{
public:
    Registrazione(const QString& monitor, const QString& file) : m_file(file)
    {
        const int prima = Registratori();
        // A short latency, so the recording follows the sink closely.
        m_parecord.start(QStringLiteral("parecord"), {QStringLiteral("--latency-msec=20"),
                                                      QStringLiteral("--device=") + monitor,
                                                      QStringLiteral("--file-format=wav"), file});
        if (!m_parecord.waitForStarted(5000))
            return;
        const QDeadlineTimer limite(5000);
        while (!limite.hasExpired() && m_parecord.state() == QProcess::Running)
            if (Registratori() > prima) {
                m_pronta = true;
                break;
            }
    }
    ~Registrazione()
    {
        if (m_parecord.state() != QProcess::NotRunning) {
            m_parecord.kill();
            m_parecord.waitForFinished(3000);
        }
    }
    bool pronta() const { return m_pronta; }

    // Ends the recording; the seconds from the first to the last sound heard, -1 on failure.
    double Durata_Suono()
    {
        m_parecord.terminate();
        if (!m_parecord.waitForFinished(5000))
            return -1;
        int codice = 0;
        const QString stat =
            Esegui(QStringLiteral("sox"),
                   {m_file, QStringLiteral("-n"), QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.001"),
                    QStringLiteral("1%"), QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"),
                    QStringLiteral("0.001"), QStringLiteral("1%"), QStringLiteral("reverse"), QStringLiteral("stat")},
                   &codice);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Length \\(seconds\\):\\s*([0-9.]+)")).match(stat);
        if (codice != 0 || !m.hasMatch()) {
            qWarning() << "sox:" << stat;
            return -1;
        }
        return m.captured(1).toDouble();
    }

private:
    QString m_file;
    QProcess m_parecord;
    bool m_pronta = false;
};

QByteArray Leggi_Risorsa(const QString& cue)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a waited cue may hold the caller beyond its own sound. bench_sound measures 1 to 2 ms on this
// null sink (the median over each cue; the 90th percentile stays near 10 ms on a machine with ten
// jobs waiting for its two cores). The checks below take the best of a few tries, since a busy
// machine can only add to the time, never take from it.
constexpr int SOVRACCARICO_MS = 5;
}

class TestSoundReal : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtAudioDevice> m_dispositivo;
    QString m_monitor;
    QTemporaryDir m_cartella;
    int m_registrazioni = 0;

    QString Nuovo_File() { return m_cartella.filePath(QStringLiteral("rec%1.wav").arg(++m_registrazioni)); }
    // Silence through the device: the recorder gets the tail of what played before it.
    void Svuota() { m_dispositivo->bip(0, 300); }

    // Why the real device cannot be checked here; empty when it can. Each check skips itself:
    // a skip in initTestCase would also stop the classes that run after this one.
    QString m_manca;

    QString Prepara()
    {
        for (const char* programma : {"pactl", "parecord", "sox"})
            if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
                return QStringLiteral("%1 is not installed").arg(QLatin1String(programma));
        int codice = 0;
        Esegui(QStringLiteral("pactl"), {QStringLiteral("info")}, &codice);
        if (codice != 0)
            return QStringLiteral("no PulseAudio server answers (run the tests through scripts/with-null-sink.sh)");
        const QString sink = Esegui(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")}, &codice).trimmed();
        if (codice != 0 || sink.isEmpty())
            return QStringLiteral("the PulseAudio server has no default sink");
        if (!m_cartella.isValid())
            return QStringLiteral("no temporary folder for the recordings");
        m_monitor = sink + QStringLiteral(".monitor");
        m_dispositivo = std::make_unique<QtAudioDevice>();
        if (m_dispositivo->dispositivi_uscita() == 0)
            return QStringLiteral("Qt sees no audio output device");
        return {};
    }

private slots:
    void initTestCase() { m_manca = Prepara(); }
    void init()
    {
        if (!m_manca.isEmpty())
            QSKIP(qPrintable(m_manca));
    }

    // The design's proof: a waited 1-second tone plays whole while the calling thread blocks,
    // handling no event meanwhile.
    void bip_suona_intero_mentre_si_attende()
    {
        Registrazione registrazione(m_monitor, Nuovo_File());
        QVERIFY(registrazione.pronta());
        bool evento = false;
        QTimer::singleShot(0, this, [&evento] { evento = true; });

        QElapsedTimer orologio;
        orologio.start();
        m_dispositivo->bip(440, 1000);
        const qint64 bloccato = orologio.elapsed();
        QVERIFY(!evento);
        Svuota();

        const double suonato = registrazione.Durata_Suono();
        QVERIFY2(suonato >= 0.85 && suonato <= 1.3, qPrintable(QStringLiteral("played %1 s").arg(suonato)));
        QVERIFY2(bloccato >= 950 && bloccato <= 1500, qPrintable(QStringLiteral("blocked %1 ms").arg(bloccato)));
        QCoreApplication::processEvents();
        QVERIFY(evento);
    }

    void riproduci_attende_la_fine_data()
    {
        QTest::addColumn<QString>("cue");
        for (const char* cue : {"ok", "esatto", "errato", "cambio", "mattone", "tasto"})
            QTest::newRow(cue) << QString::fromLatin1(cue);
    }
    // Every shipped cue plays on the device, and a waited one holds the caller for its length and
    // little more: never less, and at best no more than the overhead, in three plays.
    void riproduci_attende_la_fine()
    {
        QFETCH(QString, cue);
        const QByteArray wav = Leggi_Risorsa(cue);
        const qint64 durata = Leggi_Wav(wav)->durata_us() / 1000;
        std::vector<qint64> bloccato;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer orologio;
            orologio.start();
            QVERIFY(m_dispositivo->riproduci(wav, true));
            bloccato.push_back(orologio.elapsed());
        }
        std::sort(bloccato.begin(), bloccato.end());
        QVERIFY2(bloccato.front() >= durata - 1 && bloccato.front() <= durata + SOVRACCARICO_MS,
                 qPrintable(QStringLiteral("blocked %1 to %2 ms for a %3 ms sound")
                                .arg(bloccato.front())
                                .arg(bloccato.back())
                                .arg(durata)));
    }

    // Waited sounds one after another, as a typed text's clicks come: each whole, none over the
    // next, with no more than a cue's overhead between them. Ten tones of a click's length, whose
    // edges a recording keeps (a click's own faded tail would be trimmed as silence); the best of
    // three rounds.
    void suoni_attesi_uno_dopo_l_altro()
    {
        constexpr int CLIC_MS = 57;
        // The tones' soft edges fall under the silence threshold, and the recording may lack the
        // first few milliseconds of the first tone: the sink wakes for it and rewinds what its
        // monitor has already passed on.
        const double minimo = (10 * CLIC_MS - 15) / 1000.0;
        const double massimo = (10 * CLIC_MS + 9 * SOVRACCARICO_MS) / 1000.0;
        double suonato = -1;
        for (int giro = 0; giro < 3; ++giro) {
            Registrazione registrazione(m_monitor, Nuovo_File());
            QVERIFY(registrazione.pronta());
            for (int i = 0; i < 10; ++i)
                m_dispositivo->bip(880, CLIC_MS);
            Svuota();
            suonato = registrazione.Durata_Suono();
            QVERIFY2(suonato >= minimo, qPrintable(QStringLiteral("played %1 s, less than %2 s").arg(suonato).arg(minimo)));
            if (suonato <= massimo)
                break;
        }
        QVERIFY2(suonato <= massimo, qPrintable(QStringLiteral("played %1 s, more than %2 s").arg(suonato).arg(massimo)));
    }

    void riproduci_senza_attendere_torna_subito()
    {
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(m_dispositivo->riproduci(Leggi_Risorsa(QStringLiteral("esatto")), false));
        QVERIFY2(orologio.elapsed() < 300, qPrintable(QString::number(orologio.elapsed())));
        m_dispositivo->ferma();
    }

    // "esatto" lasts 1.3 s; cut off at once by "cambio" (0.18 s), the sink hears little more than "cambio".
    void un_suono_nuovo_taglia_il_precedente()
    {
        Registrazione registrazione(m_monitor, Nuovo_File());
        QVERIFY(registrazione.pronta());
        QVERIFY(m_dispositivo->riproduci(Leggi_Risorsa(QStringLiteral("esatto")), false));
        QVERIFY(m_dispositivo->riproduci(Leggi_Risorsa(QStringLiteral("cambio")), true));
        Svuota();
        const double suonato = registrazione.Durata_Suono();
        QVERIFY2(suonato >= 0.1 && suonato <= 0.45, qPrintable(QStringLiteral("played %1 s").arg(suonato)));
    }

    // The program may end in the middle of a sound: the audio thread shuts down cleanly and quickly.
    void distrutto_durante_un_suono()
    {
        QElapsedTimer orologio;
        orologio.start();
        {
            QtAudioDevice dispositivo;
            QVERIFY(dispositivo.riproduci(Leggi_Risorsa(QStringLiteral("esatto")), false));
        }
        QVERIFY2(orologio.elapsed() < 1000, qPrintable(QString::number(orologio.elapsed())));
    }

    // Cues of a burst share one stream, but a device left alone holds none: Qt feeds an open
    // stream from a timer even in silence, which would keep an idle program busy.
    void un_dispositivo_a_riposo_chiude_il_flusso()
    {
        m_dispositivo.reset();
        QTRY_COMPARE(Flussi(), 0);
        auto rapporto = std::make_shared<AudioRapporto>();
        constexpr int RIPOSO_MS = 1000;
        QtAudioDevice dispositivo(rapporto, std::make_unique<AudioWorker>(rapporto, RIPOSO_MS));
        const QByteArray tasto = Leggi_Risorsa(QStringLiteral("tasto"));
        QVERIFY(dispositivo.riproduci(tasto, true));
        QVERIFY(dispositivo.riproduci(tasto, true));
        QCOMPARE(Flussi(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(Flussi(), 0, RIPOSO_MS + 2000);
        // And the next cue opens one again.
        QVERIFY(dispositivo.riproduci(tasto, true));
        QCOMPARE(Flussi(), 1);
        m_dispositivo = std::make_unique<QtAudioDevice>();
    }

    void cleanupTestCase() { m_dispositivo.reset(); }
};

BASTELLI_TEST(TestSoundReal)
#include "test_sound_real.moc"
