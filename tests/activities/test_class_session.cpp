#include "activities/class_session.h"
#include "activities/squares.h"
#include "activities/squares_exercise.h"
#include "activities/feedback.h"
#include "activities/answer_box.h"
#include "activities/who_panel.h"
#include "activities/who_panel_layout.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "sheet/sheet.h"
#include "support/program_fixture.h"
#include "support/test_registry.h"
#include "tasks/class_list.h"
#include "tasks/results_file.h"
#include "tasks/results_record.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {
// The class list written, as the teacher leaves it, and the program asking as it does at start-up.
void classe(ProgramFixture& p, const QByteArray& byte)
{
    QFile file(p.stato().Cartella_Compiti + FILE_CLASSE);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(byte);
    file.close();
    p.form().classe().Avvia();
    lascia_finire();
}

QStringList Testi(const PannelloChiSei& pannello)
{
    QStringList testi;
    for (const QPushButton* b : pannello.pulsanti())
        testi << b->text();
    return testi;
}

QStringList Righe_Registro(ProgramFixture& p, const QString& nome)
{
    QDir alunno(Cartella_Dei_Risultati(p.stato()) + nome);
    const QStringList file = alunno.entryList({QStringLiteral("*.csv")}, QDir::Files);
    if (file.size() != 1)
        return {};
    QFile f(alunno.filePath(file.front()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList righe = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    righe.removeLast();
    return righe;
}
} // namespace

class TestClassSession : public QObject
{
    Q_OBJECT
private slots:
    void without_a_class_nothing_shows_or_is_recorded();
    void child_chooses_by_keys_and_answers_are_recorded();
    void name_asks_again_only_when_the_lock_allows();
    void buttons_stay_in_the_panel_data();
    void buttons_stay_in_the_panel();
};

void TestClassSession::without_a_class_nothing_shows_or_is_recorded()
{
    ProgramFixture p;
    Form1& f = p.form();
    QVERIFY(!f.classe().Pannello_Aperto());
    QVERIFY(!f.classe().nome().isVisible());
    f.Opzione_Click(QUADRATI_1);
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 3);
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    QCOMPARE(f.riscontro()->Punteggio, Punteggio_Lista{1});
    QVERIFY(!QFileInfo::exists(Cartella_Dei_Risultati(p.stato())));
    // A list with no valid name is no class.
    classe(p, "\xEF\xBB\xBF\r\n../x\r\n  \r\n");
    QVERIFY(!f.classe().Pannello_Aperto());
}

void TestClassSession::child_chooses_by_keys_and_answers_are_recorded()
{
    ProgramFixture p;
    Form1& f = p.form();
    f.Opzione_Click(QUADRATI_1);
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 3);
    classe(p, "\xEF\xBB\xBF" "Anna\r\nBruno\r\nanna\r\na/b\r\n");
    PannelloChiSei& pannello = f.classe().pannello();
    QVERIFY(pannello.isVisible());
    QCOMPARE(Testi(pannello), (QStringList{"Anna", "Bruno", "Nessuno"}));
    QVERIFY(pannello.pulsanti().front()->hasFocus());
    QVERIFY(!f.Text1()->isEnabled()); // the sheet below takes no keys
    tasto(Qt::Key_Right);
    QVERIFY(pannello.pulsanti()[1]->hasFocus());
    tasto(Qt::Key_Return);
    lascia_finire();
    QVERIFY(!pannello.isVisible());
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Bruno"));
    QVERIFY(f.classe().nome().isVisible());
    // The panel's Enter set up no new exercise: the square is the one it was.
    QCOMPARE(f.quadrati()->Obiettivi.front().Numero, 3);
    QVERIFY(f.Text1()->hasFocus());

    QTest::keyClicks(f.Text1(), QStringLiteral("6"));
    QTest::keyClicks(f.Text1(), QStringLiteral("9"));
    const QStringList righe = Righe_Registro(p, QStringLiteral("Bruno"));
    QCOMPARE(righe.size(), 3);
    QCOMPARE(righe[0], QStringLiteral("Data e ora;Attività;Esercizio;Risposta;Esito;Errori prima;Secondi"));
    const auto sbagliata = Leggi_Riga_Risultato(righe[1]);
    const auto giusta = Leggi_Riga_Risultato(righe[2]);
    QVERIFY(sbagliata && giusta);
    QCOMPARE(sbagliata->attivita, QStringLiteral("Quadrati 1"));
    QCOMPARE(sbagliata->esercizio, QStringLiteral("3"));
    QCOMPARE(sbagliata->risposta, QStringLiteral("6"));
    QVERIFY(!sbagliata->giusto);
    QCOMPARE(giusta->risposta, QStringLiteral("9"));
    QVERIFY(giusta->giusto);
    QCOMPARE(giusta->errori_prima, 1);
}

void TestClassSession::name_asks_again_only_when_the_lock_allows()
{
    ProgramFixture p;
    Form1& f = p.form();
    classe(p, "Anna\n");
    QTest::mouseClick(f.classe().pannello().pulsanti().back(), Qt::LeftButton); // "Nessuno"
    lascia_finire();
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Nessuno"));
    f.Opzione_Click(QUADRATI_1);
    f.quadrati()->Obiettivi.front() = Obiettivo_Quadrati(QUADRATI_1, 4);
    p.cue();
    // Unsolved: the name does not change.
    QTest::mouseClick(&f.classe().nome(), Qt::LeftButton);
    lascia_finire();
    QVERIFY(!f.classe().Pannello_Aperto());
    QVERIFY(p.cue().contains(QStringLiteral("errato")));
    QTest::keyClicks(f.Text1(), QStringLiteral("16"));
    QTest::mouseClick(&f.classe().nome(), Qt::LeftButton);
    QVERIFY(f.classe().Pannello_Aperto());
    QTest::mouseClick(f.classe().pannello().pulsanti().front(), Qt::LeftButton);
    lascia_finire();
    QCOMPARE(f.classe().nome().text(), QStringLiteral("Anna"));
    // "Nessuno" recorded nothing.
    QVERIFY(!QFileInfo::exists(Cartella_Dei_Risultati(p.stato())));
}

void TestClassSession::buttons_stay_in_the_panel_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<QSize>("pannello");
    QTest::newRow("three on a small screen") << 4 << QSize(800, 540);
    QTest::newRow("a class of 30") << 31 << QSize(1024, 700);
    QTest::newRow("30 on a scaled-down sheet") << 31 << QSize(800, 400);
    QTest::newRow("a class of 60, tiny") << 61 << QSize(640, 300);
    QTest::newRow("one") << 1 << QSize(1920, 1000);
}

void TestClassSession::buttons_stay_in_the_panel()
{
    QFETCH(int, voci);
    QFETCH(QSize, pannello);
    const GrigliaNomi g = Griglia_Nomi(voci, pannello);
    QVERIFY(g.colonne * g.righe >= voci);
    QVERIFY(g.pulsante.width() > 0 && g.pulsante.height() >= ALTEZZA_NOME_MIN - 4);
    QVERIFY(g.colonne * (g.pulsante.width() + SPAZIO_NOMI) <= pannello.width());
    QVERIFY(ALTEZZA_TITOLO_NOMI + g.righe * (g.pulsante.height() + SPAZIO_NOMI) <= pannello.height());
}

BASTELLI_TEST(TestClassSession)
#include "test_class_session.moc"
