/*
 * Qt Test cases for the rod catalogue functions. They check the colour list from
 * Crea_Colori_Bastelli, indexed by rod length minus one; the length Lunghezza_Bastello finds from
 * a width and height in either orientation; and the rod size Dimensione_Da_Sorgente gives for a
 * source size.
 */
#include "core/rod_catalogue.h"
#include "support/test_registry.h"

#include <QTest>

class TestCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void colori_bastelli_data();
    void colori_bastelli();
    void riconosce_un_bastello_dalla_misura_data();
    void riconosce_un_bastello_dalla_misura();
    void bastello_dalla_sorgente_data();
    void bastello_dalla_sorgente();
};

void TestCatalogo::colori_bastelli_data()
{
    QTest::addColumn<int>("lunghezza");
    QTest::addColumn<QColor>("rgb");

    // Red, green, blue as people read them, so a swapped byte order shows.
    QTest::newRow("1 white") << 1 << QColor(255, 255, 255);
    QTest::newRow("2 red") << 2 << QColor(255, 0, 0);
    QTest::newRow("3 light green") << 3 << QColor(0, 255, 0);
    QTest::newRow("4 magenta") << 4 << QColor(255, 0, 255);
    QTest::newRow("5 yellow") << 5 << QColor(255, 255, 0);
    QTest::newRow("6 dark green") << 6 << QColor(0, 128, 0);
    QTest::newRow("7 black") << 7 << QColor(0, 0, 0);
    QTest::newRow("8 brown") << 8 << QColor(193, 135, 0);
    QTest::newRow("9 blue") << 9 << QColor(0, 84, 204);
    QTest::newRow("10 orange") << 10 << QColor(255, 199, 66);
}

void TestCatalogo::colori_bastelli()
{
    QFETCH(int, lunghezza);
    QFETCH(QColor, rgb);

    // Length 1 is at index 0, so the list must hold at least 10 colours.
    QCOMPARE(Crea_Colori_Bastelli().at(lunghezza - 1), rgb);
}

void TestCatalogo::riconosce_un_bastello_dalla_misura_data()
{
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("altezza");
    QTest::addColumn<int>("lunghezza");
    QTest::addColumn<QColor>("rgb");

    // In every row the length is the longer side divided by the shorter: 250 / 25 = 10, 200 / 25 =
    // 8 and 9 / 1 = 9.
    QTest::newRow("250 x 25, horizontal 10") << 250 << 25 << 10 << QColor(255, 199, 66);
    QTest::newRow("25 x 250, vertical 10") << 25 << 250 << 10 << QColor(255, 199, 66);
    QTest::newRow("25 x 25, the square") << 25 << 25 << 1 << QColor(255, 255, 255);
    QTest::newRow("75 x 25") << 75 << 25 << 3 << QColor(0, 255, 0);
    QTest::newRow("25 x 200") << 25 << 200 << 8 << QColor(193, 135, 0);
    // Rods kept in squares follow the same rule.
    QTest::newRow("in squares, 1 x 9") << 1 << 9 << 9 << QColor(0, 84, 204);
    QTest::newRow("in squares, 2 x 1") << 2 << 1 << 2 << QColor(255, 0, 0);
}

void TestCatalogo::riconosce_un_bastello_dalla_misura()
{
    QFETCH(int, larghezza);
    QFETCH(int, altezza);
    QFETCH(int, lunghezza);
    QFETCH(QColor, rgb);

    const int trovata = Lunghezza_Bastello(larghezza, altezza);
    QCOMPARE(trovata, lunghezza);
    // Swapping the arguments must give the same length.
    QCOMPARE(Lunghezza_Bastello(altezza, larghezza), lunghezza);
    QCOMPARE(Crea_Colori_Bastelli().at(trovata - 1), rgb);
}

void TestCatalogo::bastello_dalla_sorgente_data()
{
    QTest::addColumn<QSize>("sorgente");
    QTest::addColumn<QSize>("bastello");
    QTest::newRow("rod 3 lying") << QSize(75, 25) << QSize(75, 25);
    QTest::newRow("twin of rod 4 standing") << QSize(25, 100) << QSize(25, 100);
    QTest::newRow("rod 1") << QSize(25, 25) << QSize(25, 25);
    // A 10 x 100 source has ratio 10 and becomes a rod 25 x 250. The short side becomes 25, and
    // the orientation stays.
    QTest::newRow("a small label of ratio 10") << QSize(10, 100) << QSize(25, 250);
}

void TestCatalogo::bastello_dalla_sorgente()
{
    QFETCH(QSize, sorgente);
    QFETCH(QSize, bastello);
    QCOMPARE(Dimensione_Da_Sorgente(sorgente), bastello);
}

BASTELLI_TEST(TestCatalogo)
#include "test_catalogue.moc"
