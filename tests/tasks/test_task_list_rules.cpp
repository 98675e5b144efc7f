/*
 * Checks the pure rules behind the task list: how high the list is for a count of entries, where
 * it opens near the pointer on a given screen, which entry is the task on the sheet, where the
 * rename field covers the selected entry, and which typed text opens that field. Each slot has a
 * _data function whose rows QTest runs one at a time, fetching columns by name. QTEST compares a
 * result with the column of that name, so the rows themselves fix the rules.
 */
#include "support/test_registry.h"
#include "tasks/task_list_rules.h"

#include <QTest>

class TestTaskListRules : public QObject
{
    Q_OBJECT
private slots:
    void altezza_lista_data();
    void altezza_lista();
    void posto_lista_data();
    void posto_lista();
    void voce_corrente_data();
    void voce_corrente();
    void posto_rinomina_data();
    void posto_rinomina();
    void apre_rinomina_data();
    void apre_rinomina();
};

void TestTaskListRules::altezza_lista_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("bordo");
    QTest::addColumn<int>("altezza");
    // Entries are 15 high here. Ten, eleven and 5,000 entries all expect 132, so the list stops
    // growing at ten whole entries.
    QTest::newRow("one: a list that holds one") << 1 << 1 << 15;
    QTest::newRow("three") << 3 << 1 << 41;
    QTest::newRow("ten") << 10 << 1 << 132;
    QTest::newRow("eleven: ten whole entries") << 11 << 1 << 132;
    QTest::newRow("5,000") << 5000 << 1 << 132;
    QTest::newRow("a frame of 2") << 14 << 2 << 114;
}

void TestTaskListRules::altezza_lista()
{
    QFETCH(int, voci);
    QFETCH(int, bordo);
    QTEST(Altezza_Lista(voci, 15, bordo), "altezza");
}

void TestTaskListRules::posto_lista_data()
{
    QTest::addColumn<QPoint>("puntatore");
    QTest::addColumn<QRect>("schermo");
    QTest::addColumn<QPoint>("posto");
    const QRect schermo(0, 0, 800, 600);
    // The list is 166 x 154. Near an edge it is pulled back until its far side meets that edge:
    // 800 - 166 = 634 on the right, 600 - 154 = 446 at the bottom.
    QTest::newRow("room enough: at the pointer") << QPoint(200, 300) << schermo << QPoint(200, 300);
    QTest::newRow("fits exactly") << QPoint(634, 446) << schermo << QPoint(634, 446);
    QTest::newRow("near the right edge: moved left") << QPoint(700, 100) << schermo << QPoint(634, 100);
    QTest::newRow("near the bottom: moved up") << QPoint(100, 550) << schermo << QPoint(100, 446);
    QTest::newRow("bottom-right corner") << QPoint(799, 599) << schermo << QPoint(634, 446);
    // The limits come from the screen passed in: on a screen starting at x 800 the right limit is
    // 1600 - 166 = 1434.
    QTest::newRow("second screen to the right") << QPoint(1590, 500) << QRect(800, 0, 800, 600) << QPoint(1434, 446);
    // When the list is bigger than the screen, it goes to the screen's top-left corner.
    QTest::newRow("screen smaller than the window") << QPoint(50, 50) << QRect(0, 0, 100, 100) << QPoint(0, 0);
}

void TestTaskListRules::posto_lista()
{
    QFETCH(QPoint, puntatore);
    QFETCH(QRect, schermo);
    QTEST(Posto_Lista(puntatore, QSize(166, 154), schermo), "posto");
}

void TestTaskListRules::voce_corrente_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<int>("voce");
    // The entry is found by the path's file name, with case counting. An empty path, a differently
    // cased name and a name absent from the list all give -1.
    QTest::newRow("found") << "/prog/Figure/Perimetri/Fig_002.txt" << 1;
    QTest::newRow("case counts") << "/prog/Figure/Perimetri/fig_002.txt" << -1;
    QTest::newRow("no task on the sheet") << "" << -1;
    QTest::newRow("gone from the folder") << "/prog/Figure/Perimetri/Fig_009.txt" << -1;
}

void TestTaskListRules::voce_corrente()
{
    QFETCH(QString, percorso);
    const QStringList voci{QStringLiteral("Fig_001.txt"), QStringLiteral("Fig_002.txt"), QStringLiteral("FIG_003.TXT")};
    QTEST(Voce_Corrente(voci, percorso), "voce");
}

void TestTaskListRules::posto_rinomina_data()
{
    QTest::addColumn<QSize>("lista");
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("selezionata");
    QTest::addColumn<int>("bordo");
    QTest::addColumn<QRect>("posto");
    // Entries 15 high, a scroll bar 17 wide.
    QTest::newRow("3 entries, the first") << QSize(160, 51) << 3 << 0 << 0 << 1 << QRect(2, 1, 157, 15);
    // y is the frame plus 15 for each entry above the selected one among those shown, so the third
    // entry is at 1 + 2 × 15 = 31.
    QTest::newRow("3 entries, the third") << QSize(160, 51) << 3 << 0 << 2 << 1 << QRect(2, 31, 157, 15);
    QTest::newRow("10 entries fit: not narrowed") << QSize(160, 170) << 10 << 0 << 9 << 1 << QRect(2, 136, 157, 15);
    QTest::newRow("14 entries: beside the scroll bar") << QSize(160, 168) << 14 << 0 << 3 << 1
                                                       << QRect(2, 46, 160 - 17 - 6, 15);
    // With four entries scrolled off, entry 6 is the third shown: 1 + 2 × 15 = 31.
    QTest::newRow("scrolled by four") << QSize(160, 168) << 14 << 4 << 6 << 1 << QRect(2, 31, 137, 15);
    // A frame of 2 moves x to 3 and y to 2 + 15 = 17, and the width drops from 157 to 155.
    QTest::newRow("a frame of 2") << QSize(160, 57) << 3 << 0 << 1 << 2 << QRect(3, 17, 155, 15);
}

void TestTaskListRules::posto_rinomina()
{
    QFETCH(QSize, lista);
    QFETCH(int, voci);
    QFETCH(int, prima);
    QFETCH(int, selezionata);
    QFETCH(int, bordo);
    QFETCH(QRect, posto);
    QCOMPARE(Posto_Rinomina({lista, bordo, 15, voci, prima, 17}, selezionata), posto);
}

void TestTaskListRules::apre_rinomina_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("apre");
    // Only plain letters and digits open the rename field.
    QTest::newRow("letter") << "q" << true;
    QTest::newRow("capital") << "Q" << true;
    QTest::newRow("digit") << "7" << true;
    QTest::newRow("accented letter") << "\u00e8" << false;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("nothing (an arrow key)") << "" << false;
    QTest::newRow("control character") << "\x13" << false;
}

void TestTaskListRules::apre_rinomina()
{
    QFETCH(QString, testo);
    QFETCH(bool, apre);
    QCOMPARE(Apre_Rinomina(testo), apre);
}

BASTELLI_TEST(TestTaskListRules)
#include "test_task_list_rules.moc"
