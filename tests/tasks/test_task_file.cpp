/*
 * Checks the task file format in both directions. Leggi_Compito_Da_Byte turns bytes into a
 * Compito, and Componi_Compito turns the editor's figure into bytes. A fixed example is read field
 * by field, composed again byte for byte, and passed through Figura_In_Editor with nothing moving.
 * Data rows walk the reader through malformed keys and values, and others show what the writer
 * leaves out and how it encodes accented text. Loading through WRini must give the same task as
 * reading the bytes, leaving the reader on the file and its CONSEGNA section.
 */
#include "support/test_registry.h"
#include "tasks/task_file.h"
#include "tasks/wr_ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Rod values times 25 give the editor's pixels: 2,3,5,1 becomes 50,75,125,25. The Info1 y of 373
// is 2 above the editor box at 375. The Solve y of 450 is 25 below the solution box at 425.
const QByteArray ESEMPIO = "[BASTELLI]\r\n"
                           "1=2,3,5,1\r\n"
                           "2=2,7,5,1\r\n"
                           "3=2,4,1,3\r\n"
                           "4=6,4,1,3\r\n"
                           "[CONSEGNA]\r\n"
                           "Info1=50|373|500|Quanto misura il perimetro?\r\n"
                           "Solve=250|450|75|20\r\n";

// The example's figure as the editor holds it: the frame, the first line and the solution line
// at their starting places.
FiguraEditor Figura_Esempio()
{
    FiguraEditor f;
    // The four rods of ESEMPIO scaled by 25, in the same order as its keys, so composing keeps
    // them as keys 1 to 4.
    f.bastelli = {{50, 75, 125, 25}, {50, 175, 125, 25}, {50, 100, 25, 75}, {150, 100, 25, 75}};
    f.linee = {{{50, 375, 500, 25}, "Quanto misura il perimetro?"}};
    f.soluzione = {{250, 425, 75, 25}, "20"};
    return f;
}

// The sheet that rods must fit wholly inside: 800 wide and 540 high.
const QSize FOGLIO(800, 540);
}

class TestTaskFile : public QObject
{
    Q_OBJECT

private slots:
    void esempio_letto();
    void esempio_scritto_byte_per_byte();
    void percorso_dei_lettori_data();
    void percorso_dei_lettori();
    void caricato_dal_file_come_dai_byte();
    void scrittura_data();
    void scrittura();
    void nessun_bastello_sul_foglio_nessun_file();
};

void TestTaskFile::esempio_letto()
{
    const Compito c = Leggi_Compito_Da_Byte(ESEMPIO);
    QVERIFY(c.e_compito);
    const std::vector<RecordBastello> attesi{{2, 3, 5, 1}, {2, 7, 5, 1}, {2, 4, 1, 3}, {6, 4, 1, 3}};
    QVERIFY(c.bastelli == attesi);
    QCOMPARE(c.linee.size(), size_t(1));
    // The line keeps the file's y of 373. With 22, Inizio_Testo places the text start 3 lower, at
    // 376.
    QCOMPARE(Posto_Linea(c.linee[0]).topLeft(), QPoint(50, 373));
    QCOMPARE(Inizio_Testo(c.linee[0], 22), QPoint(50, 376));
    QCOMPARE(c.linee[0].testo, QString("Quanto misura il perimetro?"));
    QVERIFY(c.soluzione);
    // The solution is read back at y 425, 25 above the file's 450, which is where the editor's box
    // sits.
    QCOMPARE(Posto_Soluzione(*c.soluzione).topLeft(), QPoint(250, 425));
    QCOMPARE(Cornice_Risposta(*c.soluzione), (Rettangolo{250, 425, 300, 450}));
    QCOMPARE(c.Soluzione_Attesa(), QString("20"));
}

void TestTaskFile::esempio_scritto_byte_per_byte()
{
    QCOMPARE(Componi_Compito(Figura_Esempio(), FOGLIO, 22).value_or("<none>"), ESEMPIO);

    // Loaded into the editor and saved again, nothing moves any more.
    QCOMPARE(Componi_Compito(Figura_In_Editor(Leggi_Compito_Da_Byte(ESEMPIO)), FOGLIO, 22).value_or("<none>"), ESEMPIO);
}

void TestTaskFile::percorso_dei_lettori_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("e_compito");
    QTest::addColumn<int>("bastelli");
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<QString>("soluzione"); // "<none>": no solution record

    // Without a BASTELLI section nothing is read, not even the CONSEGNA texts or the solution.
    QTest::newRow("no BASTELLI: nothing at all")
        << QByteArray("[CONSEGNA]\r\nInfo1=50|373|500|testo\r\nSolve=250|450|75|20\r\n") << false << 0 << QStringList{}
        << "<none>";
    // Rod keys are read in order and stop at the first missing number, so key 4 after a gap is
    // never reached.
    QTest::newRow("keys 1, 2, 4: two rods") << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n2=3,1,2,1\r\n4=5,1,3,1\r\n")
                                            << true << 2 << QStringList{} << "<none>";
    QTest::newRow("names in other letter case")
        << QByteArray("[bastelli]\r\n1=1,1,1,1\r\n[consegna]\r\ninfo1=1|2|3|testo\r\nsolve=1|2|3|x\r\n") << true << 1
        << QStringList{"testo"} << "x";
    // An empty first rod key leaves no rods, so the file is no task and its texts are not read.
    QTest::newRow("first rod key empty: texts unread")
        << QByteArray("[BASTELLI]\r\n1=\r\n2=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=1|2|3|t\r\n") << false << 0 << QStringList{}
        << "<none>";
    QTest::newRow("a | in a text: the first word")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=1|2|3|due|parole\r\n") << true << 1
        << QStringList{"due"} << "<none>";
    // A text value with no usable fields is skipped, yet the walk goes on to Info2.
    QTest::newRow("a text that fails to split is skipped, the next one read")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=|||||||||||\r\nInfo2=1|2|3|secondo\r\n") << true
        << 1 << QStringList{"secondo"} << "<none>";
    QTest::newRow("texts end at the first empty key")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nInfo1=1|2|3|a\r\nInfo2=\r\nInfo3=1|2|3|c\r\n") << true
        << 1 << QStringList{"a"} << "<none>";
    // A rod of width 0 and a value "x" are both dropped while reading continues to key 3.
    QTest::newRow("a rod that is no rod is left out, the walk goes on")
        << QByteArray("[BASTELLI]\r\n1=1,1,0,1\r\n2=x\r\n3=1,1,1,1\r\n") << true << 1 << QStringList{} << "<none>";
    QTest::newRow("solution with an empty answer")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nSolve=250|450|75|\r\n") << true << 1 << QStringList{} << "";
    QTest::newRow("solution that fails to split")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nSolve=|||||||||||\r\n") << true << 1 << QStringList{}
        << "<none>";
    // The answer loses its blanks at both ends: "  Rettangolo " gives "Rettangolo".
    QTest::newRow("solution without blanks at either end")
        << QByteArray("[BASTELLI]\r\n1=1,1,1,1\r\n[CONSEGNA]\r\nSolve=250|450|75|  Rettangolo \r\n") << true << 1
        << QStringList{} << "Rettangolo";
}

void TestTaskFile::percorso_dei_lettori()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, e_compito);
    QFETCH(int, bastelli);
    QFETCH(QStringList, testi);
    QFETCH(QString, soluzione);

    const Compito c = Leggi_Compito_Da_Byte(file);
    QCOMPARE(c.e_compito, e_compito);
    QCOMPARE(int(c.bastelli.size()), bastelli);
    QStringList letti;
    for (const RecordLinea& l : c.linee)
        letti.append(l.testo);
    QCOMPARE(letti, testi);
    QCOMPARE(c.soluzione ? c.Soluzione_Attesa() : QString("<none>"), soluzione);
}

void TestTaskFile::caricato_dal_file_come_dai_byte()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("Fig_001.txt");
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ESEMPIO);
    f.close();

    WRini ini(dir.path());
    const Compito dal_file = Carica_Compito(ini, percorso);
    const Compito dai_byte = Leggi_Compito_Da_Byte(ESEMPIO);
    QVERIFY(dal_file.bastelli == dai_byte.bastelli);
    QVERIFY(dal_file.linee == dai_byte.linee);
    QVERIFY(dal_file.soluzione == dai_byte.soluzione);
    // After loading, the reader stays pointed at the file and at the CONSEGNA section.
    QCOMPARE(ini.IniPath(), percorso);
    QCOMPARE(ini.Sezione(), QString("CONSEGNA"));
    QVERIFY(!Carica_Compito(ini, dir.filePath("assente.txt")).e_compito);
}

void TestTaskFile::scrittura_data()
{
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<QByteArray>("consegna"); // the file from its CONSEGNA section on

    // Blank texts are dropped and the remaining keys are renumbered without gaps. Each y still
    // comes from its own box: "tre" at editor y 425 is written as 423.
    QTest::newRow("blank lines left out, keys without gaps")
        << QStringList{"uno", "   ", "tre"} << "4"
        << QByteArray("[CONSEGNA]\r\nInfo1=50|373|500|uno\r\nInfo2=50|423|500|tre\r\nSolve=250|450|75|4\r\n");
    QTest::newRow("a solution of blanks: no Solve") << QStringList{"uno"} << "   "
                                                    << QByteArray("[CONSEGNA]\r\nInfo1=50|373|500|uno\r\n");
    // With no text and no answer, not even the CONSEGNA header is written.
    QTest::newRow("no text, no solution: no section") << QStringList{"", " "} << "" << QByteArray();
    QTest::newRow("a text with | written whole") << QStringList{"a|b"} << ""
                                                 << QByteArray("[CONSEGNA]\r\nInfo1=50|373|500|a|b\r\n");
    // Accented letters are written as single Windows-1252 bytes.
    QTest::newRow("accented text in Windows-1252") << QStringList{"Perché è così?"} << "sì"
                                                   << QByteArray("[CONSEGNA]\r\nInfo1=50|373|500|Perch\xE9 \xE8 cos\xEC?\r\n"
                                                                 "Solve=250|450|75|s\xEC\r\n");
}

// Builds one 25×25 rod at the origin, written as 1=0,0,1,1. Lines are spaced 25 apart from y 375,
// so only the CONSEGNA part differs between rows.
void TestTaskFile::scrittura()
{
    QFETCH(QStringList, testi);
    QFETCH(QString, soluzione);
    QFETCH(QByteArray, consegna);

    FiguraEditor f;
    f.bastelli = {{0, 0, 25, 25}};
    for (int i = 0; i < testi.size(); ++i)
        f.linee.push_back({{50, 375 + 25 * i, 500, 25}, testi[i]});
    f.soluzione = {{250, 425, 75, 25}, soluzione};
    QCOMPARE(Componi_Compito(f, FOGLIO, 22).value_or("<none>"), QByteArray("[BASTELLI]\r\n1=0,0,1,1\r\n") + consegna);
}

// Only rods wholly on the sheet are written; with none, no file is made.
void TestTaskFile::nessun_bastello_sul_foglio_nessun_file()
{
    FiguraEditor f;
    // Each rod crosses an edge: 790+25 = 815 > 800, 530+25 = 555 > 540, and x −5 < 0. No rod is on
    // the sheet, so no bytes come out.
    f.bastelli = {{790, 0, 25, 25}, {0, 530, 25, 25}, {-5, 0, 25, 25}};
    f.linee = {{{50, 375, 500, 25}, "testo"}};
    QVERIFY(!Componi_Compito(f, FOGLIO, 22));
    // 775+25 = 800 and 515+25 = 540 touch the edges and count as on the sheet. Dividing by 25
    // gives 31 and 20.6, which is written as 21.
    f.bastelli.push_back({775, 515, 25, 25});
    QCOMPARE(Componi_Compito(f, FOGLIO, 22)->left(25), QByteArray("[BASTELLI]\r\n1=31,21,1,1\r\n"));
}

BASTELLI_TEST(TestTaskFile)
#include "test_task_file.moc"
