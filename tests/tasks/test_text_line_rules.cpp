/*
 * Checks the rules for text lines: which characters a text may hold, how long a text may be for a
 * given place and width, and that a text at that length comes back whole after a task is composed
 * and read again. The limit for a whole sheet must fit, as both a text record and a solution
 * record, within VALORE_MAX wherever the line sits.
 */
#include "support/test_registry.h"
#include "tasks/ini_file.h"
#include "tasks/task_file.h"
#include "tasks/text_line_rules.h"

#include <QTest>

class TestTextLineRules : public QObject
{
    Q_OBJECT

private slots:
    void carattere_ammesso_data();
    void carattere_ammesso();
    void lunghezza_massima_data();
    void lunghezza_massima();
    void il_testo_piu_lungo_torna_intero();
    void ovunque_sul_foglio_data();
    void ovunque_sul_foglio();
};

void TestTextLineRules::carattere_ammesso_data()
{
    // A uint rather than a QChar, so that rows can hold code points above 16 bits, such as the
    // emoji.
    QTest::addColumn<uint>("carattere");
    QTest::addColumn<bool>("ammesso");
    QTest::newRow("a letter") << uint('a') << true;
    QTest::newRow("an accent") << uint(0x00E9) << true;
    // The euro sign and the curly quote lie outside Latin-1 yet are accepted, while Cyrillic is
    // not, so acceptance follows the code page rather than a code-point range.
    QTest::newRow("the euro sign of the code page") << uint(0x20AC) << true;
    QTest::newRow("a curly quote of the code page") << uint(0x201C) << true;
    QTest::newRow("Cyrillic, which the code page lacks") << uint(0x0416) << false;
    QTest::newRow("an emoji") << uint(0x1F600) << false;
    QTest::newRow("a bell") << uint(0x7) << false;
    QTest::newRow("DEL") << uint(0x7F) << false;
    QTest::newRow("a C1 control") << uint(0x81) << false;
    QTest::newRow("a tab (the line makes it a blank first)") << uint('\t') << false;
    QTest::newRow("| parts the record: a text holding it would load cut") << uint('|') << false;
}

void TestTextLineRules::carattere_ammesso()
{
    QFETCH(uint, carattere);
    QFETCH(bool, ammesso);
    QCOMPARE(Carattere_Ammesso(carattere), ammesso);
}

void TestTextLineRules::lunghezza_massima_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("massimo");
    // The expected limit is 254 minus an amount that changes with the coordinates and the width:
    // 11, 13 and 7 in these rows.
    QTest::newRow("starting place") << 50 << 373 << 500 << 254 - 11;
    // A negative y is still accepted and still gives a limit below 254.
    QTest::newRow("wide sheet, negative y") << 1250 << -2 << 1000 << 254 - 13;
    QTest::newRow("origin") << 0 << 0 << 50 << 254 - 7;
}

void TestTextLineRules::lunghezza_massima()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, w);
    QFETCH(int, massimo);
    const RecordLinea record{x, y, w, QStringLiteral("ignorato")};
    QCOMPARE(Lunghezza_Massima_Testo(record), massimo);
}

// A text as long as the line allows is saved and read back whole; one more would be cut.
void TestTextLineRules::il_testo_piu_lungo_torna_intero()
{
    const QRect posto(50, 375, 500, 25);
    const RecordLinea record = Record_Testo(posto, {}, 22);
    // A text exactly at the limit, made of a non-ASCII letter followed by one ASCII mark, so the
    // last character shows whether the end was kept.
    const QString testo = QString(Lunghezza_Massima_Testo(record) - 1, QChar(0x00E8)) + QStringLiteral("!");
    FiguraEditor figura;
    figura.bastelli = {{0, 0, 25, 25}};
    // The second line is one character over; both are expected to load equal to testo, so only the
    // extra character is lost.
    figura.linee = {{posto, testo}, {posto, testo + QStringLiteral("?")}};
    // The result of Componi_Compito is dereferenced directly, so the test relies on it producing
    // bytes for this figure and an 800 x 540 sheet.
    const Compito c = Leggi_Compito_Da_Byte(*Componi_Compito(figura, {800, 540}, 22));
    QCOMPARE(c.linee.at(0).testo, testo);
    QCOMPARE(c.linee.at(1).testo, testo);
}

void TestTextLineRules::ovunque_sul_foglio_data()
{
    QTest::addColumn<QSize>("foglio");
    QTest::addColumn<int>("massimo");
    // The expected values are 254 - 3 - 3 * n, where n is 5 for 1024 x 738 and 3840 x 2130, 4 for
    // 800 x 570, and 6 for the 9990-tall sheet.
    QTest::newRow("1024 x 738") << QSize(1024, 738) << 254 - 3 - 3 * 5;
    QTest::newRow("800 x 570") << QSize(800, 570) << 254 - 3 - 3 * 4;
    QTest::newRow("3840 x 2130") << QSize(3840, 2130) << 254 - 3 - 3 * 5;
    QTest::newRow("taller than wide") << QSize(600, 9990) << 254 - 3 - 3 * 6;
}

// As long as that, a text keeps its whole record at every place of the sheet, corners included.
void TestTextLineRules::ovunque_sul_foglio()
{
    QFETCH(QSize, foglio);
    QFETCH(int, massimo);
    QCOMPARE(Lunghezza_Massima_Sul_Foglio(foglio), massimo);
    const QString testo(massimo, QLatin1Char('a'));
    const int w = foglio.width(), h = foglio.height();
    // The top-left and bottom-right corners, a full-width line along the bottom, and a line from
    // (12, 13) to the right edge.
    for (const QRect& linea : {QRect(0, 0, 50, 25), QRect(w - 50, h - 25, 50, 25), QRect(0, h - 25, w, 25),
                               QRect(12, 13, w - 12, 25)}) {
        // Both kinds of record, text and solution, must fit, so the sheet-wide limit holds for
        // either.
        QVERIFY(Testo_Record(Record_Testo(linea, testo, 22)).size() <= VALORE_MAX);
        QVERIFY(Testo_Record(Record_Soluzione(linea, testo)).size() <= VALORE_MAX);
    }
}

BASTELLI_TEST(TestTextLineRules)
#include "test_text_line_rules.moc"
