// Task files as teachers' own editors save them: the old code page, UTF-8 with or without its
// mark, "Unicode" (UTF-16), CR LF or LF. Each loads with its letters and is saved back as it came.
#include "support/encodings.h"
#include "support/file_contents.h"
#include "support/folder_files.h"
#include "support/test_registry.h"
#include "tasks/file_read.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/wr_ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Codifica)
Q_DECLARE_METATYPE(FineRiga)
Q_DECLARE_METATYPE(LetturaCompito)

namespace {
const QString DOMANDA = QStringLiteral("Qual è il perimetro?");
const QString RISPOSTA = QStringLiteral("metà");
const QSize FOGLIO(800, 540);
// The most a task file may weigh, written out here so that the test does not follow the code.
constexpr qsizetype MIB = 1024 * 1024;

FiguraEditor Figura()
{
    FiguraEditor f;
    f.bastelli = {{50, 75, 125, 25}, {50, 100, 125, 25}};
    f.linee = {{{50, 375, 500, 25}, DOMANDA}};
    f.soluzione = {{250, 425, 75, 25}, RISPOSTA};
    return f;
}

// The task as the old program writes it, then as a teacher's editor saved it again.
QByteArray Compito_In(FormatoTesto formato)
{
    return Nel_Formato(*Componi_Compito(Figura(), FOGLIO, 22), formato);
}
}

class TestTaskEncodings : public QObject
{
    Q_OBJECT

private slots:
    void letto_e_riscritto_come_era_data();
    void letto_e_riscritto_come_era();
    void perche_non_e_un_compito_data();
    void perche_non_e_un_compito();
    void un_file_grande_non_e_letto_dall_anteprima();
};

void TestTaskEncodings::letto_e_riscritto_come_era_data()
{
    QTest::addColumn<Codifica>("codifica");
    QTest::addColumn<FineRiga>("fine");
    QTest::newRow("old code page, CR LF") << Codifica::WINDOWS_1252 << FineRiga::CRLF;
    QTest::newRow("old code page, LF") << Codifica::WINDOWS_1252 << FineRiga::LF;
    QTest::newRow("UTF-8, LF") << Codifica::UTF8 << FineRiga::LF;
    QTest::newRow("UTF-8, CR LF") << Codifica::UTF8 << FineRiga::CRLF;
    QTest::newRow("UTF-8 with its mark") << Codifica::UTF8_BOM << FineRiga::CRLF;
    QTest::newRow("UTF-16 LE") << Codifica::UTF16_LE << FineRiga::CRLF;
    QTest::newRow("UTF-16 BE, LF") << Codifica::UTF16_BE << FineRiga::LF;
}

// Loaded with its letters, solvable with the typed "metà", and saved by today's editor (which
// composes in the old code page) or by one that keeps the loaded format: the same bytes as before
// (an accented letter's second byte is never taken for a blank), and the save's check passes.
void TestTaskEncodings::letto_e_riscritto_come_era()
{
    QFETCH(Codifica, codifica);
    QFETCH(FineRiga, fine);
    const FormatoTesto formato{codifica, fine};
    QTemporaryDir dir;
    const QString cartella = dir.path() + QLatin1Char('/');
    const QString percorso = cartella + QStringLiteral("Fig_001.txt");
    const QByteArray originale = Compito_In(formato);
    Scrivi_File(percorso, originale);

    WRini ini(cartella);
    const FileCompito letto = Carica_File_Compito(ini, percorso);
    QCOMPARE(letto.lettura, LetturaCompito::COMPITO);
    QCOMPARE(letto.formato, formato);
    QCOMPARE(letto.impronta, Impronta_Byte(originale));
    QCOMPARE(letto.compito.linee.at(0).testo, DOMANDA);
    QCOMPARE(letto.compito.Soluzione_Attesa(), RISPOSTA);

    const FiguraEditor figura = Figura_In_Editor(letto.compito);
    const QByteArray oggi = *Componi_Compito(figura, FOGLIO, 22);
    const EsitoSalvataggio salvato = Salva_Compito(percorso, cartella, oggi, letto.impronta);
    QVERIFY(salvato.riuscito());
    QCOMPARE(Contenuto(percorso), originale);
    QCOMPARE(salvato.impronta, letto.impronta);

    QCOMPARE(Componi_Compito(figura, FOGLIO, 22, letto.formato).value_or("<none>"), originale);
    QCOMPARE(Tutto(cartella), QStringList{"Fig_001.txt"});
}

void TestTaskEncodings::perche_non_e_un_compito_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("byte"); // "<folder>": a folder of that name; "<none>": no file
    QTest::addColumn<LetturaCompito>("lettura");

    const QByteArray compito = Compito_In(FORMATO_NUOVO);
    const QByteArray riempitivo = "\r\n;" + QByteArray(MIB, 'x');
    QTest::newRow("a task") << "Fig_001.txt" << compito << LetturaCompito::COMPITO;
    QTest::newRow("no rods") << "Fig_001.txt" << QByteArray("[CONSEGNA]\r\nInfo1=1|2|3|x\r\n")
                             << LetturaCompito::NON_COMPITO;
    QTest::newRow("a task of exactly 1 MiB") << "Fig_001.txt" << riempitivo.left(MIB - compito.size()).prepend(compito)
                                             << LetturaCompito::COMPITO;
    QTest::newRow("one byte over 1 MiB is not read") << "Fig_001.txt"
                                                     << riempitivo.left(MIB + 1 - compito.size()).prepend(compito)
                                                     << LetturaCompito::TROPPO_GRANDE;
    QTest::newRow("a folder") << "Fig_001.txt" << QByteArray("<folder>") << LetturaCompito::ILLEGGIBILE;
    QTest::newRow("gone") << "Fig_001.txt" << QByteArray("<none>") << LetturaCompito::ASSENTE;
}

void TestTaskEncodings::perche_non_e_un_compito()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, byte);
    QFETCH(LetturaCompito, lettura);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(nome);
    if (byte == "<folder>")
        QVERIFY(QDir(dir.path()).mkdir(nome));
    else if (byte != "<none>")
        Scrivi_File(percorso, byte);
    WRini ini(dir.path());
    const FileCompito letto = Carica_File_Compito(ini, percorso);
    QCOMPARE(letto.lettura, lettura);
    QCOMPARE(letto.compito.e_compito, lettura == LetturaCompito::COMPITO);
    QCOMPARE(Carica_Compito(ini, percorso).e_compito, lettura == LetturaCompito::COMPITO);
}

// The list's tooltip reads the first text line of the file picked: a big file gives none.
void TestTaskEncodings::un_file_grande_non_e_letto_dall_anteprima()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("grande.txt");
    Scrivi_File(percorso, Compito_In(FORMATO_NUOVO) + QByteArray(2 * MIB, ' '));
    WRini ini(dir.path());
    ini.setIniPath(percorso);
    ini.setSezione(SEZIONE_CONSEGNA);
    QCOMPARE(ini.LeggiINI("Info1", "nessuna"), QString("nessuna"));
    QCOMPARE(ini.UltimaLettura(), StatoLettura::TROPPO_GRANDE);
}

BASTELLI_TEST(TestTaskEncodings)
#include "test_task_encodings.moc"
