/*
 * Checks the two scale-factor functions row by row: Scala_Automatica maps a screen size to a
 * factor, and Scegli_Scala takes the --scala option, the BASTELLI_SCALA value and the screen, and
 * returns the factor with any warnings. A null option means not given, while an empty one counts
 * as given and wrong. Every expected automatic factor is a quarter step, and both width and height
 * can hold it down.
 */
#include "app/scale_factor.h"
#include "support/test_registry.h"

#include <QTest>

class TestFattoreScala : public QObject
{
    Q_OBJECT

private slots:
    void automatic_factor_data();
    void automatic_factor();
    void chosen_factor_data();
    void chosen_factor();
};

void TestFattoreScala::automatic_factor_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<qreal>("fattore");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.25;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.75;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2.75;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.0;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.25;
    QTest::newRow("wide but low: the height decides") << QSize(2560, 1080) << 1.25;
    // 1279 / 1.25 is 1023.2 program pixels wide, below 1024, so 1.0 is expected, while 1280 x 960
    // at 1.25 leaves exactly 1024 x 768.
    QTest::newRow("one pixel short of 1.25") << QSize(1279, 1080) << 1.0;
    QTest::newRow("just 1.25") << QSize(1280, 960) << 1.25;
    QTest::newRow("portrait") << QSize(1080, 1920) << 1.0;
}

void TestFattoreScala::automatic_factor()
{
    QFETCH(QSize, schermo);
    QFETCH(qreal, fattore);
    QCOMPARE(Scala_Automatica(schermo), fattore);
}

void TestFattoreScala::chosen_factor_data()
{
    QTest::addColumn<QString>("opzione"); // null: not given
    QTest::addColumn<QString>("ambiente");
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<qreal>("fattore");
    QTest::addColumn<QString>("avviso"); // a part of the one line for stderr; empty: none

    const QSize hd(1920, 1080);
    QTest::newRow("nothing asked") << QString() << "" << hd << 1.25 << "";
    QTest::newRow("the old look") << "1" << "" << hd << 1.0 << "";
    QTest::newRow("a comma") << "1,5" << "" << hd << 1.5 << "";
    QTest::newRow("not a multiple of a quarter") << "1.1" << "" << hd << 1.1 << "";
    QTest::newRow("the environment") << QString() << "2" << hd << 2.0 << "";
    QTest::newRow("the option wins") << "1" << "2" << hd << 1.0 << "";
    QTest::newRow("2.4 leaves exactly 800") << "2.4" << "" << hd << 2.4 << "";
    // 1920 / 3 is 640 pixels, too narrow; the row expects 2.25 (853 wide), the quarter step below
    // the limit, since 2.5 would leave 768, under the 800 that 2.4 reaches.
    QTest::newRow("too large: lowered") << "3" << "" << hd << 2.25 << "uso 2,25";
    QTest::newRow("too large from the environment") << QString() << "5" << QSize(1024, 768) << 1.25 << "uso 1,25";
    QTest::newRow("narrow screen: never below 1") << "1.5" << "" << QSize(799, 600) << 1.0 << "uso 1.";
    QTest::newRow("a word") << "due" << "" << hd << 1.25 << "--scala: \"due\"";
    QTest::newRow("below 1") << "0.5" << "" << hd << 1.25 << "uso quello automatico, 1,25";
    // The empty option does not fall back to the environment's 2: the automatic factor is used,
    // with a warning.
    QTest::newRow("empty option") << "" << "2" << hd << 1.25 << "non valido";
    QTest::newRow("wrong environment") << QString() << "1.25x" << hd << 1.25 << "BASTELLI_SCALA: \"1.25x\"";
    QTest::newRow("not a number") << "nan" << "" << hd << 1.25 << "non valido";
    QTest::newRow("infinite") << "inf" << "" << hd << 1.25 << "non valido";
}

void TestFattoreScala::chosen_factor()
{
    QFETCH(QString, opzione);
    QFETCH(QString, ambiente);
    QFETCH(QSize, schermo);
    QFETCH(qreal, fattore);
    QFETCH(QString, avviso);

    const SceltaScala scelta = Scegli_Scala(opzione, ambiente, schermo);
    QCOMPARE(scelta.fattore, fattore);
    if (avviso.isEmpty()) {
        QCOMPARE(scelta.avvisi, QStringList());
    } else {
        QCOMPARE(scelta.avvisi.size(), 1);
        // The warning must contain the row's text; on failure the whole warning is printed.
        QVERIFY2(scelta.avvisi[0].contains(avviso), qPrintable(scelta.avvisi[0]));
    }
}

BASTELLI_TEST(TestFattoreScala)
#include "test_scale_factor.moc"
