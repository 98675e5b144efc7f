#include "core/rod_catalogue.h"
#include "app/startup.h"
#include "core/state.h"
#include "activities/main_window.h"
#include "support/fake_audio.h"
#include "support/test_registry.h"
#include "support/virtual_pacing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <optional>

namespace {

QByteArray Leggi(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Scrivi(const QString& percorso, const QByteArray& dati)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

} // namespace

class TestAvvio : public QObject
{
    Q_OBJECT

private slots:
    void larghezza_dello_schermo_data();
    void larghezza_dello_schermo();
    void cartella_figure_data();
    void cartella_figure();
    void titolo_dopo_la_prima_schermata();
};

void TestAvvio::larghezza_dello_schermo_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<bool>("accettata");

    QTest::newRow("799 refused") << 799 << false;
    QTest::newRow("640 refused") << 640 << false;
    QTest::newRow("800 accepted") << 800 << true;
    QTest::newRow("1920 accepted") << 1920 << true;
}

void TestAvvio::larghezza_dello_schermo()
{
    QFETCH(int, larghezza);
    QFETCH(bool, accettata);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList messaggi;
    OpzioniAvvio opzioni;
    opzioni.larghezza_schermo = larghezza;
    opzioni.cartella_programma = dir.path();
    opzioni.mostra_errore = [&](const QString& testo) { messaggi.append(testo); };

    VirtualPacing pacing;
    FakeAudio audio(&pacing);
    Programma programma(pacing, audio);
    QCOMPARE(programma.Avvio(opzioni), accettata);

    if (accettata) {
        QVERIFY(messaggi.isEmpty());
        QVERIFY(programma.finestra());
        // The program's own picture, which the about window shows too.
        const QImage icona = programma.finestra()->windowIcon().pixmap(32).toImage();
        QCOMPARE(icona.size(), QSize(32, 32));
        QCOMPARE(icona.pixelColor(6, 28), QColor(Qt::black)); // the rod of 7 along the bottom
        return;
    }
    QCOMPARE(messaggi.size(), 1);
    QCOMPARE(messaggi.first(), MESSAGGIO_SCHERMO);
    QCOMPARE(messaggi.first(),
             QStringLiteral("Spiacente,\r\nper il corretto funzionamento del programma è necessaria\r\n"
                            "una risoluzione di schermo minima di 800x600 pixel!"));
    // Nothing else is loaded.
    QVERIFY(!programma.finestra());
    QVERIFY(!QFileInfo::exists(dir.filePath("Figure")));
}

void TestAvvio::cartella_figure_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<bool>("barra_finale");

    QTest::newRow("missing") << "nothing" << false;
    QTest::newRow("missing, program folder given with a separator") << "nothing" << true;
    QTest::newRow("present with a task inside") << "folder" << false;
    // The program cannot make its folder there: the tasks go to the user's data folder.
    QTest::newRow("a file named Figure in the way") << "file" << false;
}

void TestAvvio::cartella_figure()
{
    QFETCH(QString, prima);
    QFETCH(bool, barra_finale);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString figure = dir.filePath("Figure");
    const QByteArray contenuto("[BASTELLI]\r\nN=1\r\n");
    if (prima == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("Figure"));
        QVERIFY(QDir(figure).mkdir("Forme"));
        QVERIFY(Scrivi(figure + "/Forme/Fig_001.txt", contenuto));
    } else if (prima == "file") {
        QVERIFY(Scrivi(figure, contenuto));
    }

    QTemporaryDir utente;
    QVERIFY(utente.isValid());
    OpzioniAvvio opzioni;
    opzioni.larghezza_schermo = 1024;
    opzioni.cartella_programma = barra_finale ? dir.path() + '/' : dir.path();
    opzioni.cartella_utente = utente.filePath("dati/Bastelli");
    opzioni.mostra_errore = [](const QString& testo) { QFAIL(qPrintable("unexpected message: " + testo)); };

    VirtualPacing pacing;
    FakeAudio audio(&pacing);
    Programma programma(pacing, audio);
    QVERIFY(programma.Avvio(opzioni));

    // The first activity choice has pointed it at the first task type's subfolder, filled with the
    // starter tasks when it was made.
    const QString compiti = prima == "file" ? utente.filePath("dati/Bastelli/Figure/") : figure + '/';
    QCOMPARE(programma.stato().Cartella_Compiti, compiti);
    QCOMPARE(programma.stato().Cartella_Figure, compiti + "Perimetri/");
    QVERIFY(!QDir(compiti + "Perimetri").isEmpty());
    if (prima == "file") {
        // Start-up goes on; the file is left as it was.
        QVERIFY(QFileInfo(figure).isFile());
        QCOMPARE(Leggi(figure), contenuto);
    } else {
        QVERIFY(QFileInfo(figure).isDir());
        QVERIFY(!QFileInfo::exists(utente.filePath("dati")));
    }
    if (prima == "folder") {
        QVERIFY(QDir(figure).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).contains("Forme"));
        QCOMPARE(Leggi(figure + "/Forme/Fig_001.txt"), contenuto);
    }

    // Whatever became of the folder, the program is up and the child may pick any activity.
    QVERIFY(programma.finestra());
    QVERIFY(programma.stato().Compito_Risolto);
    QCOMPARE(programma.stato().Colori_Bastelli, Crea_Colori_Bastelli());
}

// The first activity's title is typed once the first screen is out: the wait after its first letter
// finds the main window and the box on the display, and what was held back for that moment (the
// sound's set-up) done.
void TestAvvio::titolo_dopo_la_prima_schermata()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OpzioniAvvio opzioni;
    opzioni.larghezza_schermo = 1024;
    opzioni.cartella_programma = dir.path();

    VirtualPacing pacing;
    FakeAudio audio(&pacing);
    std::optional<QStringList> al_primo_tasto;
    pacing.ad_ogni_attesa = [&](int) {
        if (al_primo_tasto)
            return;
        QStringList finestre;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (finestra->isVisible())
                finestre << finestra->metaObject()->className()
                                + QString(finestra->windowHandle()->isExposed() ? " on screen" : " not yet");
        finestre.sort();
        al_primo_tasto = finestre << (audio.preparato ? "sound prepared" : "sound not prepared");
    };
    Programma programma(pacing, audio);
    QVERIFY(programma.Avvio(opzioni));
    QVERIFY(al_primo_tasto);
    QCOMPARE(*al_primo_tasto, QStringList({"Form1 on screen", "FrmBox on screen", "sound prepared"}));
}

BASTELLI_TEST(TestAvvio)
#include "test_startup.moc"
