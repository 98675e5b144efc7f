/*
 * Tests the task folder operations against a real temporary folder that init() recreates for each
 * test and data row. Names are picked as the lowest free Fig number, tasks are listed and renamed
 * under name rules that ignore letter case, and saves go either to a new name or over the current
 * path. Tests also cover the save messages, the deletion of read-only files and the refusal to
 * write over them. Per-type folders are filled with starter tasks only when created, and every
 * file made must carry an ordinary new file's permissions.
 */
#include "support/test_registry.h"
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_folder.h"
#include "tasks/task_names.h"
#include "tasks/task_types.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets std::optional<QString> serve as a QTest data column, with an empty optional meaning the
// name is rejected.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTaskFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void nuovo_nome_figura_data();
    void nuovo_nome_figura();
    void dopo_999_viene_1000();
    void elenco_dei_compiti();
    void nome_rinomina_data();
    void nome_rinomina();
    void rinomina_compito();
    void salva_nuovo_poi_lo_stesso();
    void salva_sopra_toglie_le_chiavi_vecchie();
    void salva_in_una_cartella_assente();
    void messaggi_del_salvataggio();
    void elimina_anche_in_sola_lettura();
    void compito_senza_permesso_di_scrittura_rifiutato_anche_a_root();
    void cartella_di_tipo_riempita_solo_quando_nasce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cartella;
};

void TestTaskFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cartella = m_dir->path() + QLatin1Char('/');
}

// The lowest free number wins, so Fig_001 and Fig_003 give Fig_002. Names count whatever their
// letter case, and so do folders. Fig_1.txt and Fig_001.bak do not hold number 1.
void TestTaskFolder::nuovo_nome_figura_data()
{
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QString>("nuovo");
    QTest::newRow("empty folder") << QStringList{} << "Fig_001.txt";
    QTest::newRow("after two") << QStringList{"Fig_001.txt", "Fig_002.txt"} << "Fig_003.txt";
    QTest::newRow("a freed number is reused") << QStringList{"Fig_001.txt", "Fig_003.txt"} << "Fig_002.txt";
    QTest::newRow("taken in another letter case") << QStringList{"FIG_001.TXT", "fig_002.txt"} << "Fig_003.txt";
    QTest::newRow("other names do not count") << QStringList{"Quadrato.txt", "Fig_1.txt", "Fig_001.bak"} << "Fig_001.txt";
    QTest::newRow("a folder of that name counts") << QStringList{"Fig_001.txt/"} << "Fig_002.txt";
}

void TestTaskFolder::nuovo_nome_figura()
{
    QFETCH(QStringList, presenti);
    QFETCH(QString, nuovo);
    for (const QString& nome : presenti) {
        if (nome.endsWith('/'))
            QVERIFY(QDir(m_cartella).mkdir(nome.chopped(1)));
        else
            Scrivi_File(m_cartella + nome, "x");
    }
    QCOMPARE(Nuovo_Nome_Figura(m_cartella, ".txt"), m_cartella + nuovo);
}

// With 1 to 999 all taken the number grows past three digits to Fig_1000. Below that it is padded
// to three, so 42 becomes 042.
void TestTaskFolder::dopo_999_viene_1000()
{
    for (int n = 1; n <= 999; ++n)
        Scrivi_File(m_cartella + Nome_Figura(n, ".txt"), "x");
    QCOMPARE(Nuovo_Nome_Figura(m_cartella, ".txt"), m_cartella + "Fig_1000.txt");
    QCOMPARE(Nome_Figura(42, ".txt"), QString("Fig_042.txt"));
}

void TestTaskFolder::elenco_dei_compiti()
{
    for (const char* nome : {"b.txt", "A.TXT", "c.Txt", "Fig_010.txt", "fig_002.txt", "d.bak", "txt", ".nascosto.txt",
                             ".Fig_salvataggio_0123456789abcdef.tmp", "Fig_001.txt.AbC123"})
        Scrivi_File(m_cartella + nome, "x");
    QVERIFY(QDir(m_cartella).mkdir("cartella.txt"));
    // Only regular files ending in .txt in any case are listed. Names starting with a dot, the
    // .tmp file, "txt" and the folder cartella.txt are left out. The order ignores case. A missing
    // folder lists nothing.
    QCOMPARE(Elenca_Compiti(m_cartella), (QStringList{"A.TXT", "b.txt", "c.Txt", "fig_002.txt", "Fig_010.txt"}));
    QCOMPARE(Elenca_Compiti(m_cartella + "manca/"), QStringList{});
}

void TestTaskFolder::nome_rinomina_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<std::optional<QString>>("nome");
    const std::optional<QString> NO;
    // .txt is added only when the text has no dot. A name with its own extension is kept as typed.
    QTest::newRow("no dot: .txt added") << "Quadrato" << std::optional<QString>("Quadrato.txt");
    QTest::newRow("a dot of its own kept") << "Quadrato.bak" << std::optional<QString>("Quadrato.bak");
    QTest::newRow("blanks and accents") << "Perimetro è facile" << std::optional<QString>("Perimetro è facile.txt");
    QTest::newRow("empty") << "" << NO;
    QTest::newRow("blanks only") << "   " << NO;
    QTest::newRow("slash") << "../Fig" << NO;
    QTest::newRow("slash inside") << "a/b" << NO;
    QTest::newRow("backslash") << "a\\b" << NO;
    QTest::newRow("two dots") << ".." << NO;
    QTest::newRow("two dots inside") << "a..b" << NO;
    QTest::newRow("colon") << "c:fig" << NO;
    QTest::newRow("asterisk") << "a*" << NO;
    QTest::newRow("question mark") << "a?" << NO;
    QTest::newRow("quote") << "a\"b" << NO;
    QTest::newRow("angle brackets") << "a<b>" << NO;
    QTest::newRow("bar") << "a|b" << NO;
    QTest::newRow("tab") << "a\tb" << NO;
    QTest::newRow("line feed") << "a\nb" << NO;
    QTest::newRow("C1 control") << QString("a") + QChar(0x85) << NO;
    QTest::newRow("blank at the end") << "Fig " << NO;
    QTest::newRow("dot at the end") << "Fig." << NO;
    QTest::newRow("dot at the start: hidden from every list") << ".Fig" << NO;
    QTest::newRow("dot at the start with its extension") << ".Quadrato.txt" << NO;
    // 300 characters is more than a file name may hold, so it is refused.
    QTest::newRow("longer than a name can be") << QString(300, 'a') << NO;
}

void TestTaskFolder::nome_rinomina()
{
    QFETCH(QString, testo);
    QFETCH(std::optional<QString>, nome);
    QCOMPARE(Nome_Rinomina(testo), nome);
}

void TestTaskFolder::rinomina_compito()
{
    Scrivi_File(m_cartella + "Fig_003.txt", "tre");
    Scrivi_File(m_cartella + "Altro.txt", "altro");

    // The bytes move with the name, and the old name is gone.
    QVERIFY(Rinomina_Compito(m_cartella, "Fig_003.txt", "Quadrato"));
    QCOMPARE(Contenuto(m_cartella + "Quadrato.txt"), QByteArray("tre"));
    QVERIFY(!QFile::exists(m_cartella + "Fig_003.txt"));

    QVERIFY(!Rinomina_Compito(m_cartella, "Quadrato.txt", "Quadrato.txt")); // unchanged
    // A name held by another file is refused in any letter case, and that file stays as it was.
    QVERIFY(!Rinomina_Compito(m_cartella, "Quadrato.txt", "Altro"));        // never over another file
    QVERIFY(!Rinomina_Compito(m_cartella, "Quadrato.txt", "ALTRO"));        // not even in another case
    QVERIFY(!Rinomina_Compito(m_cartella, "Quadrato.txt", "../fuori"));
    QCOMPARE(Contenuto(m_cartella + "Altro.txt"), QByteArray("altro"));
    QCOMPARE(Tutto(m_cartella), (QStringList{"Altro.txt", "Quadrato.txt"}));

    QVERIFY(Rinomina_Compito(m_cartella, "Quadrato.txt", "QUADRATO")); // its own name in another case
    // Only the typed part changes case, and the added extension stays .txt.
    QCOMPARE(Tutto(m_cartella), (QStringList{"Altro.txt", "QUADRATO.txt"}));
    QVERIFY(!Rinomina_Compito(m_cartella, "Sparito.txt", "Nuovo")); // deleted meanwhile
}

void TestTaskFolder::salva_nuovo_poi_lo_stesso()
{
    Scrivi_File(m_cartella + "Fig_001.txt", "primo");
    const EsitoSalvataggio primo = Salva_Compito({}, m_cartella, "compito");
    QVERIFY(primo.riuscito());
    QCOMPARE(primo.percorso, m_cartella + "Fig_002.txt");
    const EsitoSalvataggio secondo = Salva_Compito(primo.percorso, m_cartella, "cambiato");
    QVERIFY(secondo.riuscito());
    QCOMPARE(secondo.percorso, primo.percorso);
    QCOMPARE(Contenuto(primo.percorso), QByteArray("cambiato"));
    // A current task deleted meanwhile is saved as a new one.
    QVERIFY(QFile::remove(primo.percorso));
    // The removed Fig_002.txt is the lowest free number again, so the new save takes the same
    // name.
    QCOMPARE(Salva_Compito(primo.percorso, m_cartella, "di nuovo").percorso, m_cartella + "Fig_002.txt");
    QCOMPARE(Tutto(m_cartella), (QStringList{"Fig_001.txt", "Fig_002.txt"}));
    // The rights of any new file here, not those of a private temporary file.
    QCOMPARE(QFileInfo(m_cartella + "Fig_002.txt").permissions(), QFileInfo(m_cartella + "Fig_001.txt").permissions());
}

void TestTaskFolder::salva_sopra_toglie_le_chiavi_vecchie()
{
    const QString percorso = m_cartella + "Fig_001.txt";
    Scrivi_File(percorso, "[BASTELLI]\r\n1=1,1,1,1\r\n2=2,2,1,1\r\n[CONSEGNA]\r\nInfo1=1|2|3|a\r\nInfo2=1|2|3|b\r\n");
    // The whole file is replaced, so keys such as 2= and Info2 do not survive.
    QVERIFY(Salva_Compito(percorso, m_cartella, "[BASTELLI]\r\n1=3,3,1,1\r\n").riuscito());
    QCOMPARE(Contenuto(percorso), QByteArray("[BASTELLI]\r\n1=3,3,1,1\r\n"));
    // A single entry shows that no temporary file is left behind.
    QCOMPARE(Tutto(m_cartella), QStringList{"Fig_001.txt"});
}

void TestTaskFolder::salva_in_una_cartella_assente()
{
    const QString manca = m_cartella + "manca/";
    const EsitoSalvataggio esito = Salva_Compito({}, manca, "compito");
    QVERIFY(!esito.riuscito());
    QCOMPARE(esito.errore.numero, ERRORE_PERCORSO);
    // A failed save must not create the missing folder, whether it was saving a new task or
    // writing over a path inside that folder.
    QVERIFY(!QFileInfo::exists(manca));
    QCOMPARE(Salva_Compito(manca + "Fig_001.txt", manca, "compito").errore.numero, ERRORE_PERCORSO);
}

void TestTaskFolder::messaggi_del_salvataggio()
{
    QCOMPARE(Messaggio_Salvataggio("/scuola/Figure/Perimetri/", "/scuola/Figure/Perimetri/Fig_004.txt"),
             QString("Figura salvata in : /scuola/Figure/Perimetri/\r\ncon nome : Fig_004.txt"));
    // The text carries the number Crea_Errore gives for ERRORE_PERCORSO, with CR LF line breaks.
    QCOMPARE(Messaggio_Errore_Salvataggio(Crea_Errore(ERRORE_PERCORSO)),
             QString("Si è verificato l'errore n° 76\r\nnel salvataggio della figura.\r\n\r\nImpossibile trovare il percorso"));
}

void TestTaskFolder::elimina_anche_in_sola_lettura()
{
    const QString percorso = m_cartella + "Fig_001.txt";
    Scrivi_File(percorso, "x");
    QVERIFY(QFile::setPermissions(percorso, QFileDevice::ReadOwner));
    QVERIFY(Elimina_Compito(percorso));
    QVERIFY(!QFile::exists(percorso));
    // The second deletion finds nothing and returns no result.
    QVERIFY(!Elimina_Compito(percorso));
}

// The old platform honoured the read-only attribute for every user; root's isWritable() is true.
void TestTaskFolder::compito_senza_permesso_di_scrittura_rifiutato_anche_a_root()
{
    const QString percorso = m_cartella + "Fig_001.txt";
    Scrivi_File(percorso, "vecchio");
    const auto sola_lettura = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(percorso, sola_lettura));

    const EsitoSalvataggio esito = Salva_Compito(percorso, m_cartella, "nuovo");
    QCOMPARE(esito.errore.numero, ERRORE_PERMESSO);
    QCOMPARE(Contenuto(percorso), QByteArray("vecchio"));
    const auto dell_utente = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // Only group and other bits are compared, so the save must leave those read-only.
    QCOMPARE(QFile::permissions(percorso) & ~dell_utente, sola_lettura);
    QCOMPARE(Tutto(m_cartella), QStringList{"Fig_001.txt"});
}

void TestTaskFolder::cartella_di_tipo_riempita_solo_quando_nasce()
{
    // Runs over each of the NUMERO_TIPI types, using a fresh subfolder of Figure for each.
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo) {
        const QString cartella = Cartella_Tipo(m_cartella + "Figure/", tipo);
        QVERIFY(QDir(m_cartella).mkpath("Figure"));
        // Returns true when it created and filled the folder, here with every starter task of that
        // type.
        QVERIFY(Prepara_Cartella_Tipo(cartella, tipo));
        const QStringList compiti = Elenca_Compiti(cartella);
        QVERIFY2(compiti.size() >= 12, qPrintable(cartella));
        QCOMPARE(compiti.size(), Compiti_Iniziali(tipo).size());
        QCOMPARE(Contenuto(cartella + compiti[0]), Contenuto(Compiti_Iniziali(tipo)[0]));
        Scrivi_File(cartella + "prova", "x");
        // Starter files must get the rights of any file made here, compared with the freshly
        // written "prova".
        QCOMPARE(QFileInfo(cartella + compiti[0]).permissions(), QFileInfo(cartella + "prova").permissions());
        QVERIFY(QFile::remove(cartella + "prova"));

        // A teacher's deletion stays: the folder exists, so nothing comes back.
        QVERIFY(QFile::remove(cartella + compiti[0]));
        // The folder already exists, so nothing is copied and the deleted task stays gone.
        QVERIFY(!Prepara_Cartella_Tipo(cartella, tipo));
        QCOMPARE(Elenca_Compiti(cartella).size(), compiti.size() - 1);
    }
    // A missing parent folder gives false and creates nothing.
    QVERIFY(!Prepara_Cartella_Tipo(m_cartella + "manca/Perimetri/", 0));
    QVERIFY(!QFileInfo::exists(m_cartella + "manca"));
}

BASTELLI_TEST(TestTaskFolder)
#include "test_task_folder.moc"
