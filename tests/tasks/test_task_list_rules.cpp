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
};

void TestTaskListRules::altezza_lista_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("altezza");
    QTest::newRow("one") << 1 << 15;
    QTest::newRow("three") << 3 << 45;
    QTest::newRow("ten") << 10 << 150;
    QTest::newRow("eleven: ten less 2") << 11 << 148;
    QTest::newRow("fourteen") << 14 << 148;
    QTest::newRow("5,000") << 5000 << 148;
}

void TestTaskListRules::altezza_lista()
{
    QFETCH(int, voci);
    QTEST(Altezza_Lista(voci, 15), "altezza");
}

void TestTaskListRules::posto_lista_data()
{
    QTest::addColumn<QPoint>("puntatore");
    QTest::addColumn<QRect>("schermo");
    QTest::addColumn<QPoint>("posto");
    const QRect schermo(0, 0, 800, 600);
    QTest::newRow("room enough: at the pointer") << QPoint(200, 300) << schermo << QPoint(200, 300);
    QTest::newRow("fits exactly") << QPoint(634, 446) << schermo << QPoint(634, 446);
    QTest::newRow("near the right edge: moved left") << QPoint(700, 100) << schermo << QPoint(634, 100);
    QTest::newRow("near the bottom: moved up") << QPoint(100, 550) << schermo << QPoint(100, 446);
    QTest::newRow("bottom-right corner") << QPoint(799, 599) << schermo << QPoint(634, 446);
    QTest::newRow("second screen to the right") << QPoint(1590, 500) << QRect(800, 0, 800, 600) << QPoint(1434, 446);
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

BASTELLI_TEST(TestTaskListRules)
#include "test_task_list_rules.moc"
