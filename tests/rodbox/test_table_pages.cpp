/*
 * Checks how a print table is split into pages and how its column widths are shared. Row counts
 * are checked against a page height of 277 mm, and the widths are checked against a 190 mm print
 * width.
 */
#include "rodbox/table_pages.h"
#include "support/test_registry.h"

#include <QTest>
#include <numeric>

class TestTablePages : public QObject
{
    Q_OBJECT
private slots:
    void pages_for_the_rows_data();
    void pages_for_the_rows();
    void columns_fill_the_width();
};

void TestTablePages::pages_for_the_rows_data()
{
    // A4 in the PDF's margins: 277 mm high, below a 12 mm title and a 10 mm header, rows of 6 mm.
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("pagine");
    QTest::newRow("no row: one page, the header") << 0 << 1;
    QTest::newRow("one row") << 1 << 1;
    QTest::newRow("a full page") << 42 << 1;
    QTest::newRow("one over") << 43 << 2;
    QTest::newRow("thirty children") << 30 << 1;
}

void TestTablePages::pages_for_the_rows()
{
    QFETCH(int, righe);
    QFETCH(int, pagine);
    // This is (277 − 12 − 10) / 6 = 42.5 rows, cut to 42. A 10 mm height has no room for a row,
    // yet still gives 1.
    QCOMPARE(Righe_Per_Pagina(277), 42);
    QCOMPARE(Righe_Per_Pagina(10), 1);
    TabellaStampa tabella{QStringLiteral("Risultati"), {QStringLiteral("Alunno"), QStringLiteral("Giuste")}, {}};
    for (int i = 0; i < righe; ++i)
        tabella.righe << QStringList{QString::number(i), QStringLiteral("1")};
    // The rows are measured on an area 190 mm wide and 277 mm high, the same height used for the
    // 42 above.
    QCOMPARE(Pagine_Tabella(tabella, {190, 277}).numero, pagine);
}

void TestTablePages::columns_fill_the_width()
{
    const QList<double> larghezze = Larghezze_Colonne(10, 190);
    QCOMPARE(larghezze.size(), 10);
    // With 10 columns the width splits into 11 shares: the first gets 2 × 17.27 ≈ 34.55 mm and the
    // rest 17.27 mm each.
    QCOMPARE(larghezze[0], 2 * larghezze[1]);
    QCOMPARE(std::accumulate(larghezze.begin(), larghezze.end(), 0.0), 190.0);
    QVERIFY(Larghezze_Colonne(0, 190).isEmpty());
}

BASTELLI_TEST(TestTablePages)
#include "test_table_pages.moc"
