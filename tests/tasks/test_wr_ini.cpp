/*
 * Checks an ini reader and writer tied to a program folder: how its file path resolves, how
 * sections and keys are written and read back, and how a failure reports an error number and
 * leaves the disk unchanged. Tests that touch the disk each use their own file name inside one
 * shared temporary folder. Reads are expected to see the file as it is now, even after it has been
 * changed in place, deleted or replaced.
 */
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "support/test_registry.h"
#include "tasks/wr_ini.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestWRini : public QObject
{
    Q_OBJECT

private slots:
    void ini_path_win_data();
    void ini_path_win();
    void percorso_predefinito_nella_cartella_del_programma();
    void sezione_vuota_diventa_option();
    void lettura_di_un_file_assente_non_lo_crea();
    void scrittura_crea_il_file_con_sezione_e_chiave();
    void scrittura_in_una_cartella_assente_fallisce_senza_creare_nulla();
    void valori_come_li_legge_chi_li_usa();
    void ogni_lettura_vede_il_file_come_e_ora();
    void chiave_illeggibile_non_crea_il_file();
    void scrittura_su_una_cartella_fallisce();

private:
    // One folder for the whole test object, removed only when the object is destroyed, so files
    // written by one test remain for the next; hence each test uses a distinct name.
    QTemporaryDir m_dir;
};

void TestWRini::ini_path_win_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<bool>("cartella_windows");
    // Only the bare word win, in any case, is redirected; any extra character (a blank, an
    // extension or a folder) keeps the value as a literal path.
    QTest::newRow("WIN") << "WIN" << true;
    QTest::newRow("Win") << "Win" << true;
    QTest::newRow("win") << "win" << true;
    QTest::newRow("win.ini") << "win.ini" << false;
    QTest::newRow("blank before") << " win" << false;
    QTest::newRow("a path") << "/tmp/x/win" << false;
}

void TestWRini::ini_path_win()
{
    QFETCH(QString, valore);
    QFETCH(bool, cartella_windows);
    WRini ini(m_dir.path());
    ini.setIniPath(valore);
    // The redirect keeps the file name Bastelli.ini but places it in the generic config location
    // instead of the program folder.
    const QString windows = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Bastelli.ini";
    QCOMPARE(ini.IniPath(), cartella_windows ? windows : valore);
}

void TestWRini::percorso_predefinito_nella_cartella_del_programma()
{
    QCOMPARE(WRini(m_dir.path()).IniPath(), m_dir.path() + "/Bastelli.ini");
    // A trailing slash on the folder gives the same path, with no double slash.
    QCOMPARE(WRini(m_dir.path() + "/").IniPath(), m_dir.path() + "/Bastelli.ini");
}

void TestWRini::sezione_vuota_diventa_option()
{
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("option.ini"));
    QCOMPARE(ini.LeggiINI("k", "d"), QString("d"));
    QCOMPARE(ini.Sezione(), QString("Option"));
    // An empty section is not kept: Sezione() still answers Option, and the write goes under
    // [Option].
    ini.setSezione({});
    QVERIFY(ini.ScriviINI("k", "v") != 0);
    QCOMPARE(ini.Sezione(), QString("Option"));
    // Lines end in CRLF whatever the platform, with the section header first.
    QCOMPARE(Contenuto(m_dir.filePath("option.ini")), QByteArray("[Option]\r\nk=v\r\n"));
}

void TestWRini::lettura_di_un_file_assente_non_lo_crea()
{
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("assente.txt"));
    ini.setSezione("BASTELLI");
    // A missing file gives back the default, here empty, and is not created by the read.
    QCOMPARE(ini.LeggiINI("1", {}), QString());
    QVERIFY(!QFile::exists(m_dir.filePath("assente.txt")));
}

void TestWRini::scrittura_crea_il_file_con_sezione_e_chiave()
{
    WRini ini(m_dir.path());
    const QString percorso = m_dir.filePath("nuovo.txt");
    ini.setIniPath(percorso);
    ini.setSezione("BASTELLI");
    QVERIFY(ini.ScriviINI("1", "2,3,5,1") != 0);
    // Writing the same key again replaces its value in place rather than adding a second line, as
    // the expected contents show.
    QVERIFY(ini.ScriviINI("1", "4,4,1,3") != 0);
    ini.setSezione("CONSEGNA");
    // A new section is appended after the existing one.
    QVERIFY(ini.ScriviINI("Solve", "250|450|75|20") != 0);
    QCOMPARE(Contenuto(percorso), QByteArray("[BASTELLI]\r\n1=4,4,1,3\r\n[CONSEGNA]\r\nSolve=250|450|75|20\r\n"));
    QVERIFY(!ini.UltimoErrore().presente());
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList{"nuovo*"}, QDir::Files | QDir::Hidden), QStringList{"nuovo.txt"});
}

void TestWRini::scrittura_in_una_cartella_assente_fallisce_senza_creare_nulla()
{
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("manca/nuovo.txt"));
    ini.setSezione("A");
    // A failed write returns 0 and records ERRORE_PERCORSO; the missing folder is not created
    // along the way.
    QCOMPARE(ini.ScriviINI("k", "v"), 0);
    QCOMPARE(ini.UltimoErrore().numero, ERRORE_PERCORSO);
    QVERIFY(!QFileInfo::exists(m_dir.filePath("manca")));
}

void TestWRini::valori_come_li_legge_chi_li_usa()
{
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("valori.txt"));
    ini.setSezione("A");
    // The results of these writes are not checked; the test is about what the reads return.
    ini.ScriviINI("blanks", "testo   ");
    ini.ScriviINI("lungo", QString(300, 'x'));
    // Trailing blanks are dropped on read, keys match regardless of case, and a 300-character
    // value reads back cut to 254 characters.
    QCOMPARE(ini.LeggiINI("BLANKS", {}), QString("testo"));
    QCOMPARE(ini.LeggiINI("lungo", {}), QString(254, 'x'));
    // Section names also match regardless of case.
    ini.setSezione("a");
    QCOMPARE(ini.LeggiINI("Blanks", {}), QString("testo"));
}

// The parsed file is kept only while it is the same on disk: a file changed by another program,
// even in place, with the same size and the old modification time put back, reads afresh.
void TestWRini::ogni_lettura_vede_il_file_come_e_ora()
{
    const QString percorso = m_dir.filePath("cambia.txt");
    Scrivi_File(percorso, "[A]\r\nk=uno\r\n");
    WRini ini(m_dir.path());
    ini.setIniPath(percorso);
    ini.setSezione("A");
    QCOMPARE(ini.LeggiINI("k", {}), QString("uno"));

    QFile file(percorso);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime tempo = file.fileTime(QFileDevice::FileModificationTime);
    // "uno" and "due" have the same length, so writing from offset 0 leaves the file size
    // unchanged.
    file.write("[A]\r\nk=due\r\n");
    file.flush();
    QVERIFY(file.setFileTime(tempo, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(ini.LeggiINI("k", {}), QString("due"));

    QVERIFY(QFile::remove(percorso));
    // Once the file is gone, the default is returned rather than any value read earlier.
    QCOMPARE(ini.LeggiINI("k", "assente"), QString("assente"));

    // Our own write is seen at once, and so is a file replaced by another program afterwards.
    QVERIFY(ini.ScriviINI("k", "tre") != 0);
    QCOMPARE(ini.LeggiINI("k", {}), QString("tre"));
    QVERIFY(QFile::remove(percorso));
    Scrivi_File(percorso, "[A]\r\nk=qua\r\n");
    QCOMPARE(ini.LeggiINI("k", {}), QString("qua"));
}

void TestWRini::chiave_illeggibile_non_crea_il_file()
{
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("chiave.txt"));
    ini.setSezione("A");
    // An empty key is refused with ERRORE_ARGOMENTO before any file is created.
    QCOMPARE(ini.ScriviINI("", "v"), 0);
    QCOMPARE(ini.UltimoErrore().numero, ERRORE_ARGOMENTO);
    QVERIFY(!QFileInfo::exists(m_dir.filePath("chiave.txt")));
}

void TestWRini::scrittura_su_una_cartella_fallisce()
{
    // A folder whose name looks like a file: reading it gives the default, and writing fails
    // without replacing the folder.
    QVERIFY(QDir(m_dir.path()).mkpath("cartella.txt"));
    WRini ini(m_dir.path());
    ini.setIniPath(m_dir.filePath("cartella.txt"));
    ini.setSezione("A");
    QCOMPARE(ini.LeggiINI("k", "d"), QString("d"));
    QCOMPARE(ini.ScriviINI("k", "v"), 0);
    QVERIFY(QFileInfo(m_dir.filePath("cartella.txt")).isDir());
}

BASTELLI_TEST(TestWRini)
#include "test_wr_ini.moc"
