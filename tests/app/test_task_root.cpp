/*
 * Tests where the program keeps its tasks. Scegli_Cartella_Compiti is driven with a fake probe
 * that records which candidate places it asks about, in the order option, environment, program
 * folder, user folder, and answers from each row's list of usable ones. The same choice is then
 * run through Programma::Avvio on real temporary folders, where files block places, and finally
 * through a started ProgramFixture whose folders are removed while it runs.
 */
#include "app/startup.h"
#include "app/task_root.h"
#include "controls/picture_button.h"
#include "core/file_errors.h"
#include "core/state.h"
#include "support/fake_audio.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"
#include "support/virtual_pacing.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/wr_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Turns an origin into the lowercase word the data rows use; an unknown value gives a null string.
QString Nome(OrigineCompiti origine)
{
    switch (origine) {
    case OrigineCompiti::Opzione: return QStringLiteral("opzione");
    case OrigineCompiti::Ambiente: return QStringLiteral("ambiente");
    case OrigineCompiti::Programma: return QStringLiteral("programma");
    case OrigineCompiti::Utente: return QStringLiteral("utente");
    }
    return {};
}

// True only if the file opened and every byte was written.
bool Scrivi(const QString& percorso, const QByteArray& dati)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// Only the start of the warning is fixed; the folder in it varies, so the middle is a wildcard.
const QRegularExpression AVVISO(QStringLiteral("^Bastelli: la cartella dei compiti .* non si può creare;"));
} // namespace

class TestCartellaCompiti : public QObject
{
    Q_OBJECT

private slots:
    void scelta_data();
    void scelta();
    void cartelle_vere_data();
    void cartelle_vere();
    void cartella_tolta_mentre_il_programma_gira();
};

// Rows list which places the probe accepts, the origin and folder expected, the places asked in
// order, and the option or environment paths refused. Paths come back absolute and with a final
// slash; the program and user choices add Figure/.
void TestCartellaCompiti::scelta_data()
{
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<QString>("ambiente");
    QTest::addColumn<QString>("utente");
    QTest::addColumn<QStringList>("utilizzabili");
    QTest::addColumn<QString>("origine");
    QTest::addColumn<QString>("cartella");
    QTest::addColumn<QStringList>("chieste");
    QTest::addColumn<QStringList>("scartate");

    const QString casa = "/home/maestra/.local/share/Bastelli";
    const QStringList tutte{"opzione", "ambiente", "programma", "utente"};
    QTest::newRow("nothing given, writable program folder")
        << "" << "" << casa << tutte << "programma" << "/opt/bastelli/bin/Figure/" << QStringList{"programma"}
        << QStringList{};
    QTest::newRow("read-only program folder: the user's data folder")
        << "" << "" << casa << QStringList{"utente"} << "utente" << casa + "/Figure/"
        << QStringList{"programma", "utente"} << QStringList{};
    // With no user folder known the user place is not even asked, so the program folder is kept
    // though refused.
    QTest::newRow("read-only program folder and no user folder known")
        << "" << "" << "" << QStringList{"utente"} << "programma" << "/opt/bastelli/bin/Figure/"
        << QStringList{"programma"} << QStringList{};
    // Program and user are refused yet not listed in scartate, which in these rows only ever holds
    // option and environment paths.
    QTest::newRow("nothing usable: the program's Figure, where a save says it failed")
        << "" << "" << casa << QStringList{} << "programma" << "/opt/bastelli/bin/Figure/"
        << QStringList{"programma", "utente"} << QStringList{};
    QTest::newRow("the option wins; nothing else is touched")
        << "/srv/classe" << "/srv/altro" << casa << tutte << "opzione" << "/srv/classe/" << QStringList{"opzione"}
        << QStringList{};
    QTest::newRow("the variable when no option is given")
        << "" << "/srv/classe/" << casa << tutte << "ambiente" << "/srv/classe/" << QStringList{"ambiente"}
        << QStringList{};
    // Relative paths are resolved against the current folder given to LuoghiCompiti, with the
    // dot-dot step folded away.
    QTest::newRow("a relative option starts at the current folder")
        << "compiti/../classe" << "" << casa << tutte << "opzione" << "/home/maestra/classe/"
        << QStringList{"opzione"} << QStringList{};
    QTest::newRow("a relative variable too")
        << "" << "./classe" << casa << tutte << "ambiente" << "/home/maestra/classe/" << QStringList{"ambiente"}
        << QStringList{};
    QTest::newRow("an unusable option gives way to the variable")
        << "/srv/x" << "/srv/y" << casa << QStringList{"ambiente", "programma", "utente"} << "ambiente" << "/srv/y/"
        << QStringList{"opzione", "ambiente"} << QStringList{"/srv/x/"};
    QTest::newRow("neither usable, read-only program folder")
        << "/srv/x" << "/srv/y" << casa << QStringList{"utente"} << "utente" << casa + "/Figure/"
        << QStringList{"opzione", "ambiente", "programma", "utente"} << QStringList{"/srv/x/", "/srv/y/"};
    QTest::newRow("an unusable option, nothing else usable")
        << "/srv/x" << "" << casa << QStringList{} << "programma" << "/opt/bastelli/bin/Figure/"
        << QStringList{"opzione", "programma", "utente"} << QStringList{"/srv/x/"};
}

void TestCartellaCompiti::scelta()
{
    QFETCH(QString, opzione);
    QFETCH(QString, ambiente);
    QFETCH(QString, utente);
    QFETCH(QStringList, utilizzabili);
    QFETCH(QString, origine);
    QFETCH(QString, cartella);
    QFETCH(QStringList, chieste);
    QFETCH(QStringList, scartate);

    // The fields go option, environment, current folder, program folder and user folder, as the
    // expected paths show.
    const LuoghiCompiti luoghi{opzione, ambiente, "/home/maestra", "/opt/bastelli/bin", utente};
    QStringList chiesti;
    // Each candidate asked is recorded before the answer, so the order of questions can be
    // compared.
    const SceltaCompiti esito = Scegli_Cartella_Compiti(luoghi, [&](const CandidatoCompiti& c) {
        chiesti << Nome(c.origine);
        return utilizzabili.contains(Nome(c.origine));
    });
    QCOMPARE(Nome(esito.scelta.origine), origine);
    QCOMPARE(esito.scelta.cartella, cartella);
    // A folder is made when it is asked about: those after the chosen one must stay untouched.
    QCOMPARE(chiesti, chieste);
    QCOMPARE(esito.scartate, scartate);
}

// Real folders in a temporary tree: "prog" the program's folder, "casa" the user's data folder.
// A file where a folder should be makes a place unusable for any user, root included.
void TestCartellaCompiti::cartelle_vere_data()
{
    QTest::addColumn<QString>("opzione");
    QTest::addColumn<QString>("ambiente");
    QTest::addColumn<bool>("programma_bloccato");
    QTest::addColumn<QString>("attesa");
    QTest::addColumn<bool>("avviso");

    QTest::newRow("option to a missing folder: the whole path is made")
        << "rete/classe/compiti" << "" << false << "rete/classe/compiti/" << false;
    QTest::newRow("option over the variable") << "a" << "b" << false << "a/" << false;
    QTest::newRow("the variable") << "" << "condivisa" << false << "condivisa/" << false;
    QTest::newRow("an option that cannot be made: the program's Figure, with a warning")
        << "bloccato/compiti" << "" << false << "prog/Figure/" << true;
    QTest::newRow("read-only program folder: the user's data folder")
        << "" << "" << true << "casa/Bastelli/Figure/" << false;
    QTest::newRow("both unusable: the user's data folder, with a warning")
        << "bloccato" << "" << true << "casa/Bastelli/Figure/" << true;
}

void TestCartellaCompiti::cartelle_vere()
{
    QFETCH(QString, opzione);
    QFETCH(QString, ambiente);
    QFETCH(bool, programma_bloccato);
    QFETCH(QString, attesa);
    QFETCH(bool, avviso);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString radice = dir.path() + '/';
    QVERIFY(QDir(radice).mkdir("prog"));
    // bloccato is a plain file, so no folder can be made under it.
    QVERIFY(Scrivi(radice + "bloccato", "x"));
    if (programma_bloccato)
        QVERIFY(Scrivi(radice + "prog/Figure", "x"));

    OpzioniAvvio opzioni;
    opzioni.larghezza_schermo = 1024;
    opzioni.cartella_programma = radice + "prog";
    opzioni.cartella_utente = radice + "casa/Bastelli";
    // An empty row value becomes a null QString, meaning not given.
    opzioni.compiti_opzione = opzione.isEmpty() ? QString() : radice + opzione;
    opzioni.compiti_ambiente = ambiente.isEmpty() ? QString() : radice + ambiente;
    opzioni.mostra_errore = [](const QString& testo) { QFAIL(qPrintable("unexpected message: " + testo)); };
    // The warning is expected exactly in the rows that say so; failOnWarning turns an unwanted one
    // into a failure.
    if (avviso)
        QTest::ignoreMessage(QtWarningMsg, AVVISO);
    else
        QTest::failOnWarning(AVVISO);

    VirtualPacing pacing;
    FakeAudio audio(&pacing);
    Programma programma(pacing, audio);
    QVERIFY(programma.Avvio(opzioni));

    QCOMPARE(programma.stato().Cartella_Compiti, radice + attesa);
    QCOMPARE(programma.stato().Cartella_Figure, radice + attesa + "Perimetri/");
    // The chosen folder's Perimetri holds as many tasks as the starter set for type 0.
    QCOMPARE(Elenca_Compiti(programma.stato().Cartella_Figure).size(), Compiti_Iniziali(0).size());
    // Only the chosen place was made, and the probe left nothing behind in it.
    for (const QString& altra : {"a", "b", "condivisa", "rete", "prog/Figure", "casa"}) {
        // Places that lie on the expected path, and prog/Figure when it is the blocking file, are
        // meant to exist; every other must not.
        if (!attesa.startsWith(altra) && !(altra == QLatin1String("prog/Figure") && programma_bloccato))
            QVERIFY2(!QFileInfo::exists(radice + altra), qPrintable(altra));
    }
    // Hidden entries are listed too, so a probe file left in the folder would show here.
    QCOMPARE(QDir(radice + attesa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Perimetri"});
}

// Another machine on a shared folder may remove a type folder, or the whole tasks folder, while
// the program runs.
void TestCartellaCompiti::cartella_tolta_mentre_il_programma_gira()
{
    ProgramFixture p;
    QVERIFY(p.avviato);
    const QString radice = p.stato().Cartella_Compiti;
    const QString perimetri = p.stato().Cartella_Figure;
    const QStringList iniziali = Elenca_Compiti(perimetri);
    QVERIFY(!iniziali.isEmpty());
    WRini ini;
    // Load the first starter task as a baseline before anything is removed.
    QVERIFY(Carica_Compito(ini, perimetri + iniziali.first()).e_compito);

    // The type folder: the next activity choice makes it again, with the starter tasks.
    QVERIFY(QDir(perimetri).removeRecursively());
    QVERIFY(!Carica_Compito(ini, perimetri + iniziali.first()).e_compito);
    // Choosing the first activity again rebuilds the removed type folder with the same starter
    // list.
    QTest::mouseClick(p.form().Opzione(0), Qt::LeftButton);
    QCOMPARE(p.stato().Cartella_Figure, perimetri);
    QCOMPARE(Elenca_Compiti(perimetri), iniziali);

    // The whole tasks folder: nothing is listed or loaded, and a save says why.
    QVERIFY(Carica_Compito(ini, perimetri + iniziali.first()).e_compito);
    QVERIFY(QDir(radice).removeRecursively());
    // With the root gone the same click keeps the path but makes nothing, so nothing is listed or
    // loaded.
    QTest::mouseClick(p.form().Opzione(0), Qt::LeftButton);
    QCOMPARE(p.stato().Cartella_Figure, perimetri);
    QVERIFY(Elenca_Compiti(perimetri).isEmpty());
    QVERIFY(!Carica_Compito(ini, perimetri + iniziali.first()).e_compito);
    // Saving there fails with an error code whose message starts with the fixed Italian text, and
    // the root is still not created.
    const EsitoSalvataggio esito = Salva_Compito({}, perimetri, "[BASTELLI]\r\n1=1,1,1,1\r\n");
    QVERIFY(!esito.riuscito());
    QVERIFY(Messaggio_Errore_Salvataggio(esito.errore).startsWith(QStringLiteral("Si è verificato l'errore n° ")));
    QVERIFY(!QFileInfo::exists(radice));
    // No error message reached the user through any of this.
    QVERIFY(p.errori.isEmpty());
}

BASTELLI_TEST(TestCartellaCompiti)
#include "test_task_root.moc"
