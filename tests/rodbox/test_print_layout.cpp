/*
 * Tests the pure layout functions. These turn a printable area in millimetres into integer limits,
 * place rod counts into rows and pages, and decide staircase mode. The rows show the rules the
 * layout keeps: each rod is 10 mm high and 10 mm per unit of length, and rods run left to right
 * from (1, 1) with the gap between them. A rod that would pass the right limit starts a new row,
 * and a row that would pass the bottom limit starts a new page at (1, 1). Layouts are flattened
 * into "page:length@x,y" strings, so a whole layout compares in one QCOMPARE and any mismatch
 * prints readably.
 */
#include "rodbox/print_layout.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// The private test queue's A4 paper less its 12 pt margins, and the PDF page less 10 mm.
const QSizeF A4_STAMPANTE(201.54, 288.54);
// 190 × 277 is A4's 210 × 297 less 10 mm on each side.
const QSizeF A4_PDF(190, 277);

// Index i holds the count for rods of length i + 1, so {0, 2, 0, 0, 1} means two rods of 2 and one
// of 5. Entries past the given list stay zero.
ConteggiBastelli Conteggi(const QList<int>& valori)
{
    ConteggiBastelli c{};
    for (int i = 0; i < valori.size(); ++i)
        c.at(i) = valori.at(i);
    return c;
}

QList<int> Tutti(int valore)
{
    return QList<int>(LUNGHEZZA_MAX, valore);
}

// "page:length@x,y" for every rod, in the order laid out.
QStringList Descrivi(const PagineBastelli& pagine)
{
    QStringList righe;
    for (size_t p = 0; p < pagine.size(); ++p)
        for (const BastelloStampato& b : pagine[p])
            righe << QStringLiteral("%1:%2@%3,%4").arg(p + 1).arg(b.lunghezza).arg(b.mm.x()).arg(b.mm.y());
    return righe;
}

// Gives the expected staircase: one rod of each length 1 to 10, each on its own row at x 1, with y
// rising by passo. For example, passo 11 gives y = 1, 12, … 100.
QStringList Scala(int passo)
{
    QStringList righe;
    for (int n = 1; n <= 10; ++n)
        righe << QStringLiteral("1:%1@1,%2").arg(n).arg(1 + passo * (n - 1));
    return righe;
}

} // namespace

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void layout_data();
    void layout();
    void page_count_data();
    void page_count();
    void staircase_only_with_exactly_one_of_each();
};

// The rows fit "subtract 1 mm, then round halves to even". For example, 201.54 gives 200.54, which
// rounds to 201; 201.5 gives 200.5, which rounds to 200; 100.5 gives 99.5, which rounds to 100.
void TestPrintLayout::limits_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("destra");
    QTest::addColumn<int>("basso");

    QTest::newRow("printer A4") << A4_STAMPANTE << 201 << 288;
    QTest::newRow("PDF A4") << A4_PDF << 189 << 276;
    QTest::newRow("halves to even") << QSizeF(201.5, 100.5) << 200 << 100;
}

void TestPrintLayout::limits()
{
    QFETCH(QSizeF, area);
    QFETCH(int, destra);
    QFETCH(int, basso);

    const LimitiStampa limiti = Limiti_Stampa(area);
    QCOMPARE(limiti.destra, destra);
    QCOMPARE(limiti.basso, basso);
}

void TestPrintLayout::layout_data()
{
    QTest::addColumn<QList<int>>("conteggi");
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QStringList>("bastelli");

    // Each staircase row is 10 mm of rod plus the gap, so the step is 11 with a gap of 1, 10 with
    // a gap of 0, and 20 with a gap of 10.
    QTest::newRow("staircase, gap 1: rows 11 mm apart") << Tutti(1) << 1 << A4_STAMPANTE << Scala(11);
    QTest::newRow("staircase, gap 0: rows touch") << Tutti(1) << 0 << A4_STAMPANTE << Scala(10);
    QTest::newRow("staircase, gap 10, on the PDF page") << Tutti(1) << 10 << A4_PDF << Scala(20);
    // The rods are 20, 20 and 50 mm wide: x = 1, then 1 + 20 + 1 = 22, then 22 + 20 + 1 = 43.
    QTest::newRow("2 x 2 and 1 x 5, gap 1: one row")
        << QList<int>({0, 2, 0, 0, 1}) << 1 << A4_STAMPANTE << QStringList{"1:2@1,1", "1:2@22,1", "1:5@43,1"};
    QTest::newRow("2 x 2 and 1 x 5, gap 0: rods touch")
        << QList<int>({0, 2, 0, 0, 1}) << 0 << A4_STAMPANTE << QStringList{"1:2@1,1", "1:2@21,1", "1:5@41,1"};
    // 102 + 100 crosses the right limit of 201; 101 + 100 just reaches it.
    QTest::newRow("long rods, gap 1: a row each")
        << QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 3}) << 1 << A4_STAMPANTE
        << QStringList{"1:10@1,1", "1:10@1,12", "1:10@1,23"};
    // The third rod would start at 201 and end at 301, past 201, so it opens a row at y = 0 + 10 +
    // 1 = 11.
    QTest::newRow("long rods, gap 0: two to a row, rows touch")
        << QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 3}) << 0 << A4_STAMPANTE
        << QStringList{"1:10@1,1", "1:10@101,1", "1:10@1,11"};
    // A count of 2 turns off the staircase, so rods flow: 1@1, 2@12, 3@33, 4@64, 5@105. A 6 at 156
    // would end at 216, past 201, so row 2 begins. There 6@1 is followed by 7@62; an 8 at 123
    // would end at 203, so it opens row 3.
    QTest::newRow("one count of 2: the lengths flow on")
        << QList<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 2}) << 1 << A4_STAMPANTE
        << QStringList{"1:1@1,1",  "1:2@12,1", "1:3@33,1",  "1:4@64,1",  "1:5@105,1", "1:6@1,12",
                       "1:7@62,12", "1:8@1,23", "1:9@82,23", "1:10@1,34", "1:10@1,45"};
    // Bottom limit 39: a row at 34 would reach 44.
    QTest::newRow("a row past the bottom starts a page at (1, 1)")
        << QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 4}) << 1 << QSizeF(120, 40)
        << QStringList{"1:10@1,1", "1:10@1,12", "1:10@1,23", "2:10@1,1"};
    // The bottom limit is 99. Rows at 1 … 81 end by 91, and the next row at 101 would not fit, so
    // the staircase restarts at y 1 on page 2.
    QTest::newRow("the staircase breaks pages too")
        << Tutti(1) << 10 << QSizeF(120, 100)
        << QStringList{"1:1@1,1", "1:2@1,21", "1:3@1,41", "1:4@1,61", "1:5@1,81",
                       "2:6@1,1", "2:7@1,21", "2:8@1,41", "2:9@1,61", "2:10@1,81"};
    // With no rods, the result has no pages at all rather than one empty page.
    QTest::newRow("nothing to print: no page") << Tutti(0) << 1 << A4_STAMPANTE << QStringList{};
}

void TestPrintLayout::layout()
{
    QFETCH(QList<int>, conteggi);
    QFETCH(int, intervallo);
    QFETCH(QSizeF, area);
    QFETCH(QStringList, bastelli);

    const PagineBastelli pagine = Impagina_Bastelli(Conteggi(conteggi), intervallo, area);
    QCOMPARE(Descrivi(pagine), bastelli);
    // Every page holds at least one rod, and every rod's rectangle is 10 mm per unit of length by
    // 10 mm.
    for (const PaginaBastelli& pagina : pagine) {
        QVERIFY(!pagina.empty());
        for (const BastelloStampato& b : pagina)
            QCOMPARE(b.mm.size(), QSize(10 * b.lunghezza, 10));
    }
}

void TestPrintLayout::page_count_data()
{
    QTest::addColumn<QList<int>>("conteggi");
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("pagine");

    // Gives c rods of length 10, each 100 mm wide.
    const auto dieci = [](int c) { return QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, c}; };
    // Rows of 10 at y = 1 + 11 k: the last to fit the printer's 288 starts at 276.
    QTest::newRow("26 rows fill a printer page") << dieci(26) << 1 << A4_STAMPANTE << 1;
    QTest::newRow("the 27th row starts page 2") << dieci(27) << 1 << A4_STAMPANTE << 2;
    // Gap 0: two rods of 10 to a row, rows 10 mm apart, the 28th row starting at 271.
    QTest::newRow("gap 0: 28 rows of two fit") << dieci(56) << 0 << A4_STAMPANTE << 1;
    QTest::newRow("gap 0: the 57th rod does not") << dieci(57) << 0 << A4_STAMPANTE << 2;
    // The PDF bottom limit is 276. Row 25 starts at 1 + 11 × 24 = 265 and ends at 275; row 26
    // would start at 276 and end at 286.
    QTest::newRow("PDF page: 25 rows fit") << dieci(25) << 1 << A4_PDF << 1;
    QTest::newRow("PDF page: 26 rows take two") << dieci(26) << 1 << A4_PDF << 2;
    // With 25 rows to a PDF page, 100 rods take 100 / 25 = 4 pages.
    QTest::newRow("100 of 10, a row each: 4 pages") << dieci(100) << 1 << A4_PDF << 4;
}

void TestPrintLayout::page_count()
{
    QFETCH(QList<int>, conteggi);
    QFETCH(int, intervallo);
    QFETCH(QSizeF, area);
    QFETCH(int, pagine);

    QCOMPARE(static_cast<int>(Impagina_Bastelli(Conteggi(conteggi), intervallo, area).size()), pagine);
}

void TestPrintLayout::staircase_only_with_exactly_one_of_each()
{
    // Staircase mode holds only when every count is exactly 1. All zeros, all twos, and a zero in
    // the last slot each turn it off.
    QVERIFY(Modo_Scala(Conteggi(Tutti(1))));
    QVERIFY(!Modo_Scala(Conteggi(Tutti(0))));
    QVERIFY(!Modo_Scala(Conteggi(Tutti(2))));
    QVERIFY(!Modo_Scala(Conteggi({1, 1, 1, 1, 1, 1, 1, 1, 1, 0})));
}

BASTELLI_TEST(TestPrintLayout)
#include "test_print_layout.moc"
