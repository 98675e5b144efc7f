/*
 * Checks the question asked when a perimeter or area task is saved in the editor. Each row picks a
 * task type and builds a figure of two rods, stacked or overlapping. It then types a question and
 * a solution, scripts the answer to any message box and presses Enter in the solution line. The
 * test reads the messages the fixture recorded, the files in the type's folder and the figure's
 * path, and checks that focus returns to the sheet. Rows cover right and wrong whole numbers,
 * blanks and leading zeros, negative and oversized numbers, text that is no whole number, an empty
 * solution and overlapping rods.
 */
#include "core/state.h"
#include "support/editor_fixture.h"
#include "support/test_registry.h"

#include <QDir>

// Registered so that the scripted answer can travel in a QTest data column.
Q_DECLARE_METATYPE(Risposta)

// Before a perimeter or an area is saved, the figure is measured against its solution.
class TestSolutionQuestion : public QObject
{
    Q_OBJECT
private slots:
    void question_data();
    void question();
};

void TestSolutionQuestion::question_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("sovrapposti");
    QTest::addColumn<QString>("soluzione");
    QTest::addColumn<Risposta>("risposta");
    QTest::addColumn<QString>("domanda"); // empty: none asked
    // Whether Fig_001.txt ends up in the type's folder.
    QTest::addColumn<bool>("salvato");

    const Risposta si = Risposta::Si, no = Risposta::No;
    const QString nessuna;
    // Two rods of 5, one under the other: perimeter 14, area 10. Overlapping, a rod of 3 lies over
    // the first square of a rod of 5 in one row instead: perimeter 16, area 7.
    const QString p14_10 = QStringLiteral("Attenzione: la figura misura 14, ma la soluzione è 10. Salvo lo stesso?");
    // Type 0 is the perimeter, 1 and 2 are areas and 3 is shapes; the rows compare the solution
    // with the perimeter or the area of the two rods.
    QTest::newRow("perimeter right") << 0 << false << "14" << no << nessuna << true;
    QTest::newRow("perimeter wrong, No") << 0 << false << "10" << no << p14_10 << false;
    QTest::newRow("perimeter wrong, Yes") << 0 << false << "10" << si << p14_10 << true;
    QTest::newRow("square area wrong")
        << 1 << false << "14" << no
        << QStringLiteral("Attenzione: la figura misura 10, ma la soluzione è 14. Salvo lo stesso?") << false;
    QTest::newRow("rectangle area right") << 2 << false << "10" << no << nessuna << true;
    QTest::newRow("shapes are not measured") << 3 << false << "99" << no << nessuna << true;
    // Blanks are trimmed and a leading zero is accepted, so " 014 " equals 14.
    QTest::newRow("blanks around, leading zero") << 0 << false << " 014 " << no << nessuna << true;
    QTest::newRow("shown without its blanks") << 0 << false << " 10 " << no << p14_10 << false;
    QTest::newRow("a negative number") << 2 << false << "-10" << no
                                       << QStringLiteral("Attenzione: la figura misura 10, ma la soluzione è -10. "
                                                         "Salvo lo stesso?")
                                       << false;
    // Thirty digits fit no integer type, yet the text still counts as a wrong number and is quoted
    // as typed.
    QTest::newRow("too long for a number")
        << 0 << false << "123456789012345678901234567890" << no
        << QStringLiteral("Attenzione: la figura misura 14, ma la soluzione è 123456789012345678901234567890. "
                          "Salvo lo stesso?")
        << false;
    // A unit, a decimal comma or an empty line makes the solution no whole number, so nothing is
    // compared and the save goes ahead.
    QTest::newRow("with a unit: not a whole number") << 0 << false << "10 cm" << no << nessuna << true;
    QTest::newRow("a decimal") << 1 << false << "3,5" << no << nessuna << true;
    QTest::newRow("no solution") << 0 << false << "" << no << nessuna << true;
    QTest::newRow("overlap alone")
        << 0 << true << "16" << no << QStringLiteral("Attenzione: alcuni bastelli si sovrappongono. Salvo lo stesso?")
        << false;
    // With both faults, a single question carries both sentences, and Yes saves.
    QTest::newRow("overlap and a wrong area, Yes")
        << 2 << true << "10" << si
        << QStringLiteral("Attenzione: la figura misura 7, ma la soluzione è 10. Alcuni bastelli si sovrappongono. "
                          "Salvo lo stesso?")
        << true;
    QTest::newRow("overlapping shapes are not measured") << 3 << true << "1" << no << nessuna << true;
}

void TestSolutionQuestion::question()
{
    QFETCH(int, tipo);
    QFETCH(bool, sovrapposti);
    QFETCH(QString, soluzione);
    QFETCH(Risposta, risposta);
    QFETCH(QString, domanda);
    QFETCH(bool, salvato);
    ProvaEditor e;
    e.c.Apri_Compiti();
    QTest::mouseClick(e.f().Tipo(tipo), Qt::LeftButton);
    e.Clic_Edit();
    QVERIFY(e.s().Figura_Corrente.Modo_Edit);
    if (sovrapposti) {
        // Dropped with the pointer beside the rod of 5, its end reaching onto it.
        e.Prendi(4, {150, 100});
        e.Prendi(2, {100, 100});
    } else {
        e.Prendi(4, {100, 100});
        e.Prendi(4, {100, 125});
    }
    QCOMPARE(e.Bastelli_Visibili().size(), size_t(2));
    ProvaEditor::Scrivi(e.Info1(0), QStringLiteral("Quanto misura?"));
    ProvaEditor::Scrivi(e.Info2(), soluzione);
    // Only one answer is queued, since each row expects at most one question per save.
    e.c.p.messaggi.risposte = {risposta};
    ProvaEditor::Invio(e.Info2());

    const auto& visti = e.c.p.messaggi.visti;
    size_t conferma = 0;
    if (!domanda.isEmpty()) {
        QVERIFY(!visti.empty());
        QCOMPARE(visti[0].icona, IconaMessaggio::Avviso);
        QCOMPARE(visti[0].testo, domanda);
        QCOMPARE(visti[0].pulsanti, (QList<Risposta>{Risposta::No, Risposta::Si}));
        conferma = 1;
    }
    // Saved or not, the teacher is told: a No must not pass for a save.
    QCOMPARE(visti.size(), conferma + 1);
    QCOMPARE(visti[conferma].icona, IconaMessaggio::Informazione);
    if (!salvato)
        QCOMPARE(visti[conferma].testo, QStringLiteral("Il compito non è stato salvato."));
    // Hidden files are listed too, so a refused save must leave the folder entirely empty.
    QCOMPARE(QDir(e.c.Cartella(tipo)).entryList(QDir::Files | QDir::Hidden),
             salvato ? QStringList{"Fig_001.txt"} : QStringList{});
    QCOMPARE(e.s().Figura_Corrente.Percorso.isEmpty(), !salvato);
    // Back in the editor, the keyboard away from the line: the Enter that answered starts no save.
    QVERIFY(e.s().Figura_Corrente.Modo_Edit);
    QCOMPARE(QApplication::focusWidget(), e.f().foglio());
}

BASTELLI_TEST(TestSolutionQuestion)
#include "test_solution_question.moc"
