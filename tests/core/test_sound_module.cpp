// The sound module as the program loads it: the module built beside the program, and copies of it
// in folders a test makes.
#include "core/audio_module.h"
#include "support/test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString MODULO = QStringLiteral(BASTELLI_CARTELLA_MODULO_AUDIO "/") + QLatin1String(NOME_MODULO_AUDIO);

enum Uso { Prepara, Dispositivi, Riproduci, Bip, Ferma };

QByteArray Tasto()
{
    QFile file(QStringLiteral(":/sounds/tasto.wav"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a case puts the module, or something in its place.
enum Posto { Copia, CopiaScrivibile, CartellaScrivibile, NonModulo, Nessuno, Relativa };
}

class TestSoundModule : public QObject
{
    Q_OBJECT

private slots:
    void carica_al_primo_uso_data()
    {
        QTest::addColumn<int>("uso");
        QTest::addColumn<bool>("carica");
        QTest::newRow("after the first screen") << int(Prepara) << true;
        QTest::newRow("asking for devices") << int(Dispositivi) << true;
        QTest::newRow("a cue") << int(Riproduci) << true;
        QTest::newRow("a beep") << int(Bip) << true;
        QTest::newRow("stopping, at the end") << int(Ferma) << false;
    }
    // Nothing is loaded when the device is made; whatever needs the sound loads the module at
    // once, and a cue asked for before the first screen is out plays.
    void carica_al_primo_uso()
    {
        QFETCH(int, uso);
        QFETCH(bool, carica);
        QVERIFY2(QFile::exists(MODULO), qPrintable(MODULO));
        AudioModulo audio({QStringLiteral(BASTELLI_CARTELLA_MODULO_AUDIO)});
        QVERIFY(!audio.caricato());
        bool suonato = true;
        switch (uso) {
        case Prepara: audio.prepara(); break;
        case Dispositivi: audio.dispositivi_uscita(); break;
        case Riproduci: suonato = audio.riproduci(Tasto(), true); break;
        case Bip: audio.bip(440, 20); break;
        case Ferma: audio.ferma(); break;
        }
        QCOMPARE(audio.caricato(), carica);
        // With a sound server (scripts/with-null-sink.sh) the cue played.
        if (carica && audio.dispositivi_uscita() > 0)
            QVERIFY(suonato);
    }

    void modulo_rifiutato_data()
    {
        QTest::addColumn<int>("posto");
        QTest::addColumn<bool>("carica");
        QTest::newRow("a copy in a folder of ours") << int(Copia) << true;
        QTest::newRow("a copy others may write") << int(CopiaScrivibile) << false;
        QTest::newRow("a copy in a folder others may write") << int(CartellaScrivibile) << false;
        QTest::newRow("not a module") << int(NonModulo) << false;
        QTest::newRow("no module") << int(Nessuno) << false;
        QTest::newRow("a relative folder") << int(Relativa) << false;
    }
    // A module that is missing, broken or could have been changed by others is not loaded: the
    // program runs as on a machine without sound, a beep becoming the bell for its whole length.
    void modulo_rifiutato()
    {
        QFETCH(int, posto);
        QFETCH(bool, carica);
        QTemporaryDir temporanea;
        QVERIFY(temporanea.isValid());
        QString cartella = temporanea.path();
        const QString copia = QDir(cartella).filePath(QLatin1String(NOME_MODULO_AUDIO));
        switch (posto) {
        case Relativa: cartella = QDir::current().relativeFilePath(QStringLiteral(BASTELLI_CARTELLA_MODULO_AUDIO)); break;
        case Copia:
        case CopiaScrivibile:
        case CartellaScrivibile: QVERIFY(QFile::copy(MODULO, copia)); break;
        case NonModulo: {
            QFile file(copia);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x7f" "ELF, but only in name");
            break;
        }
        case Nessuno: break;
        }
        if (posto == CopiaScrivibile)
            QVERIFY(QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOther));
        if (posto == CartellaScrivibile)
            QVERIFY(QFile::setPermissions(cartella, QFile::permissions(cartella) | QFileDevice::WriteOther));

        AudioModulo audio({cartella});
        audio.prepara();
        QCOMPARE(audio.caricato(), carica);
        if (carica)
            return;
        QCOMPARE(audio.dispositivi_uscita(), 0);
        QVERIFY(!audio.riproduci(Tasto(), true));
        QElapsedTimer orologio;
        orologio.start();
        audio.bip(440, 30);
        QVERIFY(orologio.elapsed() >= 30);
    }
};

BASTELLI_TEST(TestSoundModule)
#include "test_sound_module.moc"
