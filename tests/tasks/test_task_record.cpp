/*
 * Checks how task records are read from text, written back from places on the sheet in pixels, and
 * turned into rectangles on the sheet. It also checks the preview text taken from a task's first
 * line. Rods are four comma-separated numbers. Lines and solutions are three numbers and a text,
 * split by |. A reader returns an empty optional for a record it skips. The metatype declarations
 * let these optionals serve as QTest columns, and SALTATO and SALTATA are the skipped results.
 */
#include "support/test_registry.h"
#include "tasks/task_record.h"

#include <QTest>

Q_DECLARE_METATYPE(RecordBastello)
Q_DECLARE_METATYPE(RecordLinea)
Q_DECLARE_METATYPE(std::optional<RecordBastello>)
Q_DECLARE_METATYPE(std::optional<RecordLinea>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
const std::optional<RecordBastello> SALTATO;
const std::optional<RecordLinea> SALTATA;
}

class TestTaskRecord : public QObject
{
    Q_OBJECT

private slots:
    void record_bastello_letto_data();
    void record_bastello_letto();
    void record_linea_letto_data();
    void record_linea_letto();
    void record_scritti_data();
    void record_scritti();
    void posti_sul_foglio_dell_esempio();
    void anteprima_data();
    void anteprima();
};

void TestTaskRecord::record_bastello_letto_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<std::optional<RecordBastello>>("record");
    using R = RecordBastello;
    QTest::newRow("lying rod") << "2,3,5,1" << std::optional(R{2, 3, 5, 1});
    QTest::newRow("standing rod") << "6,4,1,3" << std::optional(R{6, 4, 1, 3});
    // Positions that are no number read as 0, and halves go to even: 2.5 to 2, 3.5 and 4.5 to 4.
    QTest::newRow("blanks around the numbers") << " 2 , 3 ,5, 1 " << std::optional(R{2, 3, 5, 1});
    QTest::newRow("parts beyond the fourth ignored") << "1,1,2,1,9,9" << std::optional(R{1, 1, 2, 1});
    QTest::newRow("a position that is no number is 0") << "a,,4,1" << std::optional(R{0, 0, 4, 1});
    QTest::newRow("halves to even") << "2.5,3.5,4.5,1" << std::optional(R{2, 4, 4, 1});
    QTest::newRow("far off the sheet, still a rod") << "-10000,10000,1,1" << std::optional(R{-10000, 10000, 1, 1});
    // A rod is kept only if one side is 1 and the other 1 to 10. A missing height reads as 0, and
    // a length that is no number skips the rod.
    QTest::newRow("missing height is 0: no rod") << "2,3,5" << SALTATO;
    QTest::newRow("length 0") << "2,3,0,1" << SALTATO;
    QTest::newRow("length 11") << "2,3,11,1" << SALTATO;
    QTest::newRow("negative length") << "2,3,-5,1" << SALTATO;
    QTest::newRow("two squares thick") << "2,3,2,2" << SALTATO;
    QTest::newRow("length not a number") << "2,3,five,1" << SALTATO;
    // Values past 32 bits, positions past ±10000, infinity and a twelve-part split all skip the
    // rod; six parts keep the first four.
    QTest::newRow("beyond 32 bits") << "99999999999,0,1,1" << SALTATO;
    QTest::newRow("length beyond 32 bits") << "0,0,1,-99999999999" << SALTATO;
    QTest::newRow("beyond any screen") << "10001,0,1,1" << SALTATO;
    QTest::newRow("infinite") << "inf,0,1,1" << SALTATO;
    QTest::newRow("fails to split") << "1,2,3,4,5,6,7,8,9,10,11,12" << SALTATO;
    QTest::newRow("text") << "Quanto misura" << SALTATO;
}

void TestTaskRecord::record_bastello_letto()
{
    QFETCH(QString, valore);
    QFETCH(std::optional<RecordBastello>, record);
    QCOMPARE(Leggi_Record_Bastello(valore), record);
}

void TestTaskRecord::record_linea_letto_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<std::optional<RecordLinea>>("record");
    using R = RecordLinea;
    QTest::newRow("text line") << "50|373|500|Quanto misura il perimetro?"
                               << std::optional(R{50, 373, 500, "Quanto misura il perimetro?"});
    // Only the fourth |-part is the text. Missing or non-numeric numbers read as 0 and keep the
    // line, unlike a rod's.
    QTest::newRow("blanks before the text kept") << "50|373|500|  rientro" << std::optional(R{50, 373, 500, "  rientro"});
    QTest::newRow("a | in the text cuts it") << "50|373|500|due|parole" << std::optional(R{50, 373, 500, "due"});
    QTest::newRow("missing parts") << "50|373" << std::optional(R{50, 373, 0, ""});
    QTest::newRow("numbers that are none") << "x|y|z|testo" << std::optional(R{0, 0, 0, "testo"});
    // 50.5 goes to 50, 372.5 to 372, and 499.6 to 500.
    QTest::newRow("rounded halves to even") << "50.5|372.5|499.6|t" << std::optional(R{50, 372, 500, "t"});
    QTest::newRow("ten | still splits") << "1|2|3|a|b|c|d|e|f|g|h" << std::optional(R{1, 2, 3, "a"});
    // Eleven parts still split and twelve do not. A value past 250000 or past 32 bits skips the
    // line.
    QTest::newRow("eleven | fails to split") << "1|2|3|a|b|c|d|e|f|g|h|i" << SALTATA;
    QTest::newRow("beyond any screen") << "250001|0|10|t" << SALTATA;
    QTest::newRow("beyond 32 bits") << "0|0|1e12|t" << SALTATA;
}

void TestTaskRecord::record_linea_letto()
{
    QFETCH(QString, valore);
    QFETCH(std::optional<RecordLinea>, record);
    QCOMPARE(Leggi_Record_Linea(valore), record);
}

// What a save writes for the controls' places on the sheet (letter height 22 unless said).
void TestTaskRecord::record_scritti_data()
{
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("atteso");

    // Pixels become squares of 25, rounded to the nearest: 37 and 62 become 1 and 2, and 250 high
    // becomes 10.
    QTest::newRow("rod on the grid") << Testo_Record(Record_Da_Bastello({50, 75, 125, 25})) << "2,3,5,1";
    QTest::newRow("rod off the grid at its nearest squares") << Testo_Record(Record_Da_Bastello({37, 62, 25, 250}))
                                                             << "1,2,1,10";
    QTest::newRow("text line at its starting place")
        << Testo_Record(Record_Testo({50, 375, 500, 25}, "Quanto misura il perimetro?", 22))
        << "50|373|500|Quanto misura il perimetro?";
    // Both 375 and 373 are written as 373, so a line read back and saved again stays put.
    QTest::newRow("text line read back stays put") << Testo_Record(Record_Testo({50, 373, 500, 25}, "t", 22))
                                                   << "50|373|500|t";
    // x is rounded to the grid of 25, so 138 becomes 150. The right edge stays at 438, so the
    // width becomes 288.
    QTest::newRow("text line off the grid: x rounded, right edge not")
        << Testo_Record(Record_Testo({138, 137, 300, 25}, "t", 22)) << "150|148|288|t";
    QTest::newRow("letter height with a half, to even") << Testo_Record(Record_Testo({0, 0, 100, 25}, "t", 21.5))
                                                        << "0|-2|100|t";
    // A typed | is written as it is, though reading cuts at it. \r and \n each become a blank.
    QTest::newRow("text kept as typed") << Testo_Record(Record_Testo({50, 375, 500, 25}, "  a|b  ", 22))
                                        << "50|373|500|  a|b  ";
    QTest::newRow("a line break cannot reach the file") << Testo_Record(Record_Testo({50, 375, 500, 25}, "a\r\nb", 22))
                                                        << "50|373|500|a  b";
    // x 12 rounds to 0, and a width or y past 250000 is held at 250000.
    QTest::newRow("a line wider than a file holds, at the widest")
        << Testo_Record(Record_Testo({12, 0, 250000, 25}, "t", 22)) << "0|-2|250000|t";
    QTest::newRow("a line below every screen with small letters, at the lowest")
        << Testo_Record(Record_Testo({0, 249999, 10, 25}, "t", 10)) << "0|250000|10|t";
    // The solution's y is written 25 below the top of its place, and its text is trimmed. Off the
    // grid, 262, 440 and 90 are written as 250, 475 and 100.
    QTest::newRow("solution at its starting place") << Testo_Record(Record_Soluzione({250, 425, 75, 25}, " 20 "))
                                                    << "250|450|75|20";
    QTest::newRow("solution off the grid") << Testo_Record(Record_Soluzione({262, 440, 90, 25}, "x"))
                                           << "250|475|100|x";
    QTest::newRow("a solution wider and lower than a file holds, at the farthest")
        << Testo_Record(Record_Soluzione({12, 260000, 250300, 25}, "x")) << "0|250000|250000|x";
}

void TestTaskRecord::record_scritti()
{
    QFETCH(QString, scritto);
    QFETCH(QString, atteso);
    QCOMPARE(scritto, atteso);
}

// The made-up example: text line at (50, 373), typed from (50, 376) for a letter height of 22;
// the solution line back at (250, 425); the answer frame from (250, 425) to (300, 450).
void TestTaskRecord::posti_sul_foglio_dell_esempio()
{
    const RecordLinea linea{50, 373, 500, "Quanto misura il perimetro?"};
    const RecordLinea soluzione{250, 450, 75, "20"};
    QCOMPARE(Posto_Linea(linea), QRect(50, 373, 500, 25));
    QCOMPARE(Inizio_Testo(linea, 22), QPoint(50, 376));
    QCOMPARE(Posto_Soluzione(soluzione), QRect(250, 425, 75, 25));
    // The answer frame is 50 wide whatever the record's width, and the answer box lies one pixel
    // inside it.
    QCOMPARE(Cornice_Risposta(soluzione), (Rettangolo{250, 425, 300, 450}));
    QCOMPARE(Posto_Casella_Risposta(soluzione), QRect(251, 426, 49, 24));
}

void TestTaskRecord::anteprima_data()
{
    QTest::addColumn<QString>("info1");
    QTest::addColumn<std::optional<QString>>("testo");
    QTest::newRow("the text") << "50|373|500|Quanto misura?" << std::optional<QString>("Quanto misura?");
    // Unlike a line reader, the preview takes the last |-part. An empty record gives empty text;
    // only a failed split gives nothing.
    QTest::newRow("the last part") << "50|373|500|a|b" << std::optional<QString>("b");
    QTest::newRow("no task text") << "" << std::optional<QString>("");
    QTest::newRow("fails to split") << "|||||||||||" << std::optional<QString>();
}

void TestTaskRecord::anteprima()
{
    QFETCH(QString, info1);
    QFETCH(std::optional<QString>, testo);
    QCOMPARE(Testo_Anteprima(info1), testo);
}

BASTELLI_TEST(TestTaskRecord)
#include "test_task_record.moc"
