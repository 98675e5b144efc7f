// A save replaces a task only while its file is the one the editor loaded or last saved; a deleted
// task can be brought back, never over another.
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "support/test_registry.h"
#include "tasks/file_read.h"
#include "tasks/task_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test gets a fresh temporary folder from init(). Qt Test also calls init() before every data
// row, so no row sees files left by an earlier one.
class TestTaskConflicts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void solo_sopra_il_compito_caricato_data();
    void solo_sopra_il_compito_caricato();
    void eliminato_poi_ripristinato_data();
    void eliminato_poi_ripristinato();
    void ripristino_impossibile();

private:
    // Held through a pointer so that init() can replace it. The previous QTemporaryDir is
    // destroyed, and with it the folder it made.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Carries a trailing slash, so paths are built by plain concatenation and the same string is
    // passed as the save folder.
    QString m_cartella;
};

void TestTaskConflicts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cartella = m_dir->path() + QLatin1Char('/');
}

// An empty cambio leaves the file alone. "<deleted>" and "<new>" are markers that the test
// function acts on. Any other string is written over the loaded file. "cambiato" has the same
// eight bytes' length as "caricato", so the size alone cannot show the change. Rewriting the very
// bytes "caricato" is expected to give no conflict.
void TestTaskConflicts::solo_sopra_il_compito_caricato_data()
{
    QTest::addColumn<QString>("cambio"); // what another machine did after the load
    QTest::addColumn<bool>("conflitto");
    QTest::newRow("nothing: saved") << "" << false;
    QTest::newRow("saved again, same length") << "cambiato" << true;
    QTest::newRow("deleted") << "<deleted>" << true;
    QTest::newRow("deleted, and a new task took its name") << "<new>" << true;
    QTest::newRow("saved again with the very same bytes: nothing lost") << "caricato" << false;
}

void TestTaskConflicts::solo_sopra_il_compito_caricato()
{
    QFETCH(QString, cambio);
    QFETCH(bool, conflitto);
    const EsitoSalvataggio caricato = Salva_Compito({}, m_cartella, "caricato");
    QVERIFY(caricato.riuscito());
    QCOMPARE(caricato.impronta, Impronta_Byte("caricato"));
    const QString percorso = caricato.percorso;

    QByteArray atteso_dopo = cambio.toUtf8();
    if (cambio == "<deleted>") {
        QVERIFY(Elimina_Compito(percorso));
        atteso_dopo = "<missing>";
    } else if (cambio == "<new>") {
        QVERIFY(Elimina_Compito(percorso));
        // The new task is expected to take the freed name, so the path matches while the bytes
        // differ. Only the content check can find this conflict.
        QCOMPARE(Salva_Compito({}, m_cartella, "di un altro").percorso, percorso);
        atteso_dopo = "di un altro";
    } else if (!cambio.isEmpty()) {
        Scrivi_File(percorso, atteso_dopo);
    } else {
        atteso_dopo = "caricato";
    }

    // Saves over the loaded path with the fingerprint taken at load. The row expects a conflict
    // whenever the file's bytes no longer match that fingerprint or the file is gone.
    const EsitoSalvataggio esito = Salva_Compito(percorso, m_cartella, "modificato", caricato.impronta);
    QCOMPARE(esito.conflitto, conflitto);
    QCOMPARE(esito.riuscito(), !conflitto);
    QVERIFY(!esito.errore.presente());
    // On conflict the file must still hold what the other change left; atteso_dopo carries
    // "<missing>" for the deleted case. Otherwise the save replaced it.
    QCOMPARE(Contenuto(percorso), conflitto ? atteso_dopo : QByteArray("modificato"));
    // A refused save over a deleted task does not recreate it, so the folder stays empty. Every
    // other row ends with exactly one file.
    QCOMPARE(Tutto(m_cartella), conflitto && cambio == "<deleted>" ? QStringList{} : QStringList{"Fig_001.txt"});
    if (conflitto)
        return;
    // The next save checks against what this one wrote.
    QCOMPARE(esito.impronta, Impronta_Byte("modificato"));
    // The fingerprint returned by a successful save becomes the new baseline. The first save with
    // it passes. The second, holding the same fingerprint after "ancora" replaced "modificato",
    // must conflict.
    QVERIFY(Salva_Compito(percorso, m_cartella, "ancora", esito.impronta).riuscito());
    QVERIFY(Salva_Compito(percorso, m_cartella, "di nuovo", esito.impronta).conflitto);
}

// A restore keeps the old name only while nothing holds it, compared without letter case.
// Otherwise it takes the next free Fig name: Fig_002.txt when Fig_001.txt was taken again, and
// Fig_001.txt when QUADRATO.TXT blocks Quadrato.txt.
void TestTaskConflicts::eliminato_poi_ripristinato_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("dopo"); // what holds the name meanwhile; empty: nothing
    QTest::addColumn<QString>("ripristinato");
    QTest::newRow("under its name") << "Quadrato.txt" << "" << "Quadrato.txt";
    QTest::newRow("its name taken again") << "Fig_001.txt" << "Fig_001.txt" << "Fig_002.txt";
    QTest::newRow("its name taken in another letter case") << "Quadrato.txt" << "QUADRATO.TXT" << "Fig_001.txt";
}

// Read-only or not, the file goes and its mode is never touched; it comes back whole.
void TestTaskConflicts::eliminato_poi_ripristinato()
{
    QFETCH(QString, nome);
    QFETCH(QString, dopo);
    QFETCH(QString, ripristinato);
    const QString percorso = m_cartella + nome;
    Scrivi_File(percorso, "[BASTELLI]\r\n1=1,1,1,1\r\n");
    // Owner read only, so the deletion below must succeed on a file it has no right to write.
    QVERIFY(QFile::setPermissions(percorso, QFileDevice::ReadOwner));

    // The result keeps the path and every byte, which is all that Ripristina_Compito needs once
    // the file is gone.
    const std::optional<CompitoEliminato> eliminato = Elimina_Compito(percorso);
    QVERIFY(eliminato);
    QVERIFY(!QFile::exists(percorso));
    QCOMPARE(eliminato->percorso, percorso);
    QCOMPARE(eliminato->byte, QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n"));
    if (!dopo.isEmpty())
        Scrivi_File(m_cartella + dopo, "un altro");

    const EsitoSalvataggio esito = Ripristina_Compito(*eliminato);
    QVERIFY(esito.riuscito());
    QCOMPARE(esito.percorso, m_cartella + ripristinato);
    QCOMPARE(Contenuto(esito.percorso), eliminato->byte);
    if (!dopo.isEmpty())
        QCOMPARE(Contenuto(m_cartella + dopo), QByteArray("un altro"));
    // One file when nothing took the name; two when the other file must sit beside the restored
    // one.
    QCOMPARE(Tutto(m_cartella).size(), dopo.isEmpty() ? 1 : 2);
}

void TestTaskConflicts::ripristino_impossibile()
{
    // Deleting a file that does not exist yields no result.
    QVERIFY(!Elimina_Compito(m_cartella + "assente.txt"));
    // Nothing to bring back: an empty file, or one too big to be a task.
    Scrivi_File(m_cartella + "vuoto.txt", "");
    const std::optional<CompitoEliminato> vuoto = Elimina_Compito(m_cartella + "vuoto.txt");
    QVERIFY(vuoto);
    // Empty bytes are refused as an argument error, and no file is written back.
    QCOMPARE(Ripristina_Compito(*vuoto).errore.numero, ERRORE_ARGOMENTO);
    QVERIFY(Tutto(m_cartella).isEmpty());
    // Its folder gone meanwhile.
    QCOMPARE(Ripristina_Compito({m_cartella + "manca/Fig_001.txt", "x"}).errore.numero, ERRORE_PERCORSO);
}

BASTELLI_TEST(TestTaskConflicts)
#include "test_task_conflicts.moc"
