#include "core/audio_qt/audio_wav.h"
#include "core/sound.h"
#include "support/test_registry.h"
#include "support/test_services.h"

#include <QObject>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {
const QStringList CUE{"ok", "esatto", "errato", "cambio", "mattone", "tasto"};

using Bip = QPair<int, int>; // frequency, milliseconds
using Bips = QList<Bip>;

// Each cue gets a buffer of its own, so a test sees which cue was played.
QByteArray Finto_Wav(const QString& cue)
{
    return "RIFF-" + cue.toLatin1();
}

struct Banco : ServiziProva
{
    Banco()
    {
        for (const QString& cue : CUE)
            suoni.imposta(cue, Finto_Wav(cue));
    }
    Bips bips() const
    {
        Bips risultato;
        for (const auto& e : audio.eventi)
            if (e.tipo == QLatin1String("bip"))
                risultato.append({e.frequenza, e.durata});
        return risultato;
    }
    int suoni_riprodotti() const
    {
        return int(std::count_if(audio.eventi.begin(), audio.eventi.end(),
                                 [](const FakeAudio::Evento& e) { return e.tipo == QLatin1String("suono"); }));
    }
};
}

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void senza_dispositivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Bips>("attesi");
        QTest::newRow("ok") << "ok" << Bips{{1000, 100}};
        QTest::newRow("esatto") << "esatto" << Bips{{770, 150}};
        QTest::newRow("errato") << "errato" << Bips{{440, 200}};
        QTest::newRow("cambio") << "cambio" << Bips{{385, 100}, {770, 100}, {1155, 100}};
        QTest::newRow("mattone silent") << "mattone" << Bips{};
        QTest::newRow("tasto silent") << "tasto" << Bips{};
        QTest::newRow("upper case") << "ESATTO" << Bips{{770, 150}};
        QTest::newRow("mixed case") << "Errato" << Bips{{440, 200}};
        QTest::newRow("unknown name") << "campanello" << Bips{};
        QTest::newRow("empty name") << "" << Bips{};
        QTest::newRow("name with a blank") << "ok " << Bips{};
    }
    // No output device: the loaded sounds are never tried, four cues beep and the rest are silent.
    void senza_dispositivo()
    {
        QFETCH(QString, nome);
        QFETCH(Bips, attesi);
        Banco banco;
        banco.audio.uscite = 0;
        banco.suoni.Suona(nome, Suoni::NON_ATTENDERE);
        QCOMPARE(banco.suoni_riprodotti(), 0);
        QCOMPARE(banco.bips(), attesi);
    }

    // Each beep of "cambio" is followed by a 10-ms pause, all on the program's clock.
    void cambio_tre_bip_con_pause()
    {
        Banco banco;
        banco.audio.uscite = 0;
        banco.suoni.Suona(QStringLiteral("cambio"), Suoni::ATTENDI);
        QCOMPARE(banco.pacing.attese, (std::vector<int>{100, 10, 100, 10, 100, 10}));
        QCOMPARE(banco.pacing.tempo, 330);
    }

    void con_dispositivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("attendi");
        QTest::newRow("ok waits") << "ok" << Suoni::ATTENDI << "ok" << true;
        QTest::newRow("Esatto goes on") << "Esatto" << Suoni::NON_ATTENDERE << "esatto" << false;
        QTest::newRow("errato waits") << "errato" << Suoni::ATTENDI << "errato" << true;
        QTest::newRow("cambio goes on") << "cambio" << Suoni::NON_ATTENDERE << "cambio" << false;
        QTest::newRow("MATTONE goes on") << "MATTONE" << Suoni::NON_ATTENDERE << "mattone" << false;
        QTest::newRow("tasto waits") << "tasto" << Suoni::ATTENDI << "tasto" << true;
    }
    // With a device the cue's own sound plays, once, in the caller's mode, and nothing beeps.
    void con_dispositivo()
    {
        QFETCH(QString, nome);
        QFETCH(int, modo);
        QFETCH(QString, cue);
        QFETCH(bool, attendi);
        Banco banco;
        banco.suoni.Suona(nome, modo);
        QCOMPARE(banco.audio.eventi.size(), size_t(1));
        QCOMPARE(banco.audio.eventi[0].tipo, QStringLiteral("suono"));
        QCOMPARE(banco.audio.eventi[0].wav, Finto_Wav(cue));
        QCOMPARE(banco.audio.eventi[0].attendi, attendi);
    }

    void ripiego_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("buffer_vuoto");
        QTest::addColumn<Bips>("attesi");
        for (bool vuoto : {false, true}) {
            const char* come = vuoto ? "empty buffer" : "play fails";
            QTest::addRow("ok, %s", come) << "ok" << vuoto << Bips{{1000, 100}};
            QTest::addRow("esatto, %s", come) << "esatto" << vuoto << Bips{{770, 150}};
            QTest::addRow("errato, %s", come) << "errato" << vuoto << Bips{{440, 200}};
            QTest::addRow("cambio, %s", come) << "cambio" << vuoto << Bips{{385, 100}, {770, 100}, {1155, 100}};
            QTest::addRow("mattone, %s", come) << "mattone" << vuoto << Bips{};
            QTest::addRow("tasto, %s", come) << "tasto" << vuoto << Bips{};
        }
    }
    // A sound that cannot be played counts as no device: the fallback of the table, or silence.
    void ripiego()
    {
        QFETCH(QString, nome);
        QFETCH(bool, buffer_vuoto);
        QFETCH(Bips, attesi);
        Banco banco;
        if (buffer_vuoto)
            banco.suoni.imposta(nome, {});
        else
            banco.audio.riproduzione_riesce = false;
        banco.suoni.Suona(nome, Suoni::ATTENDI);
        QCOMPARE(banco.bips(), attesi);
        // The beeps come after the failed attempt, never before or instead of it.
        if (!buffer_vuoto)
            QCOMPARE(banco.audio.eventi.front().tipo, QStringLiteral("suono"));
    }

    // The device is asked again on every call: speakers plugged in later are used at once.
    void dispositivo_chiesto_a_ogni_chiamata()
    {
        Banco banco;
        banco.audio.uscite = 0;
        banco.suoni.Suona(QStringLiteral("errato"), Suoni::ATTENDI);
        banco.audio.uscite = 2;
        banco.suoni.Suona(QStringLiteral("errato"), Suoni::ATTENDI);
        QCOMPARE(banco.bips(), (Bips{{440, 200}}));
        QCOMPARE(banco.suoni_riprodotti(), 1);
    }

    // The shipped cues are loaded whole from the resources, each into its own buffer.
    void carica_le_risorse()
    {
        Banco banco;
        banco.suoni.carica();
        QSet<QByteArray> diversi;
        for (const QString& cue : CUE) {
            banco.suoni.Suona(cue, Suoni::NON_ATTENDERE);
            const QByteArray wav = banco.audio.eventi.back().wav;
            QVERIFY2(Leggi_Wav(wav).has_value(), qPrintable(cue));
            diversi.insert(wav);
        }
        QCOMPARE(diversi.size(), CUE.size());
        QVERIFY(banco.bips().isEmpty());
    }

    // After release the sound is stopped and the buffers are gone: the cues fall back to beeps.
    void rilascia()
    {
        Banco banco;
        banco.suoni.rilascia();
        QCOMPARE(banco.audio.fermate, 1);
        banco.suoni.Suona(QStringLiteral("esatto"), Suoni::ATTENDI);
        banco.suoni.Suona(QStringLiteral("tasto"), Suoni::ATTENDI);
        QCOMPARE(banco.suoni_riprodotti(), 0);
        QCOMPARE(banco.bips(), (Bips{{770, 150}}));
    }
};

BASTELLI_TEST(TestSound)
#include "test_sound.moc"
