/*
 * Checks Con_Classe, which merges a class list into the children read from the results record.
 * Registro builds a reading with one child per name and one right answer in the first activity. A
 * child that Con_Classe adds therefore shows zero there. The test compares the row names in order
 * and the names that have no answers.
 */
#include "support/test_registry.h"
#include "tasks/results_class.h"

#include <QTest>

namespace {
LetturaRisultati Registro(const QStringList& nomi)
{
    LetturaRisultati lettura;
    for (const QString& nome : nomi) {
        // The first activity's right count is set to 1 so that any child Con_Classe adds can be
        // told apart from one that came from the record.
        RisultatiAlunno alunno{nome, {}, {}};
        alunno.attivita[0].giuste = 1;
        lettura.alunni.append(alunno);
    }
    return lettura;
}
} // namespace

class TestResultsClass : public QObject
{
    Q_OBJECT
private slots:
    void every_child_of_the_class_has_a_row_data();
    void every_child_of_the_class_has_a_row();
};

void TestResultsClass::every_child_of_the_class_has_a_row_data()
{
    QTest::addColumn<QStringList>("registro");
    QTest::addColumn<QStringList>("classe");
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<QStringList>("senza_risposte");
    // The class list puts the missing child first, yet the rows expected are in name order, and
    // only that child has no answers.
    QTest::newRow("a child who has not answered yet") << QStringList{"Anna"} << QStringList{"Carla", "Anna"}
                                                      << QStringList{"Anna", "Carla"} << QStringList{"Carla"};
    // A child missing from the class list still has answers, so the expected rows keep that child.
    QTest::newRow("a child who left the class keeps the row") << QStringList{"Anna", "Zeno"} << QStringList{"Anna"}
                                                              << QStringList{"Anna", "Zeno"} << QStringList{};
    // A record name and a class name that differ only in letter case must give a single row, spelt
    // as in the class list.
    QTest::newRow("one row whatever the letter case, spelt as the list has it")
        << QStringList{"anna"} << QStringList{"Anna"} << QStringList{"Anna"} << QStringList{};
    QTest::newRow("no class list") << QStringList{"Anna"} << QStringList{} << QStringList{"Anna"} << QStringList{};
}

void TestResultsClass::every_child_of_the_class_has_a_row()
{
    QFETCH(QStringList, registro);
    QFETCH(QStringList, classe);
    QFETCH(QStringList, righe);
    QFETCH(QStringList, senza_risposte);
    LetturaRisultati lettura = Registro(registro);
    Con_Classe(lettura, classe);
    QStringList nomi, vuoti;
    for (const RisultatiAlunno& alunno : lettura.alunni) {
        nomi << alunno.nome;
        // Zero right answers here can only come from a row added by Con_Classe, since Registro
        // gives each child one.
        if (alunno.attivita[0].giuste == 0)
            vuoti << alunno.nome;
    }
    QCOMPARE(nomi, righe);
    QCOMPARE(vuoti, senza_risposte);
}

BASTELLI_TEST(TestResultsClass)
#include "test_results_class.moc"
