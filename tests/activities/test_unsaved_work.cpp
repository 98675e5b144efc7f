#include "core/state.h"
#include "rodbox/print_panel.h"
#include "support/file_contents.h"
#include "support/list_fixture.h"
#include "support/task_saver_process.h"
#include "support/test_registry.h"

#include <QFileInfo>
#include <QMenu>

namespace {
const QString DOMANDA = QStringLiteral("Salvare le modifiche al compito?");

// Fig_001 to Fig_003 with no solution, so a save asks nothing else; Fig_001 in the editor with a
// rod added and its first line typed on.
struct LavoroNonSalvato
{
    LavoroNonSalvato()
    {
        // The tab opens on a task drawn at random: the others come once it is open.
        for (int n = 1; n <= 3; ++n) {
            e.c.Scrivi(0, Nome_Figura(n), Compito_Cornice(QStringLiteral("Compito %1").arg(n), QString()));
            if (n == 1)
                e.Apri_Editor();
        }
        salvato = Contenuto(Percorso(1));
        e.Prendi(7, {300, 250});
        ProvaEditor::Scrivi(e.Info1(0), QStringLiteral("Nuovo "));
    }

    QString Percorso(int n) { return e.c.Cartella(0) + Nome_Figura(n); }
    // The editor's work is still on the sheet: the rod added and the text typed.
    bool Lavoro_Sul_Foglio()
    {
        return e.s().Figura_Corrente.Modo_Edit && e.Bastelli_Visibili().size() == 5
               && e.Info1(0)->Text() == QStringLiteral("Nuovo Compito 1");
    }
    // How many times the teacher was asked.
    int Domande() const
    {
        int n = 0;
        for (const auto& visto : e.c.p.messaggi.visti)
            n += visto.testo == DOMANDA ? 1 : 0;
        return n;
    }

    ProvaEditor e;
    QByteArray salvato;
};

// The way out a teacher takes; true when the editor's work had to give way for it.
void Esci(LavoroNonSalvato& l, const QString& via)
{
    ProvaEditor& e = l.e;
    if (via == QLatin1String("Edit")) {
        QTest::mouseClick(e.Check3(), Qt::LeftButton);
    } else if (via == QLatin1String("scheda")) {
        QTest::mouseClick(e.f().Opzione(COSTRUISCI), Qt::LeftButton);
    } else if (via == QLatin1String("nuovo")) {
        QTest::mouseClick(e.Check4(), Qt::LeftButton);
    } else if (via == QLatin1String("stampa")) {
        QTest::mouseClick(e.box().stampa().Check1(), Qt::LeftButton);
    } else {
        const QPoint punto(200, 300);
        QCursor::setPos(e.f().foglio()->mapToGlobal(punto));
        QTest::mouseClick(e.f().foglio(), Qt::RightButton, {}, punto);
        ProvaEditor::Scegli(e.editor().mnedit(), e.editor().mn_list());
        QCoreApplication::processEvents();
        QListWidget* voci = e.f().lista()->File1();
        const QPoint secondo = voci->visualItemRect(voci->item(1)).center();
        QTest::mouseClick(voci->viewport(), Qt::LeftButton, {}, secondo);
        QTest::keyClick(voci, via == QLatin1String("lista") ? Qt::Key_Return : Qt::Key_Delete);
    }
    lascia_finire();
}
} // namespace

class TestUnsavedWork : public QObject
{
    Q_OBJECT
private slots:
    void askedBeforeWorkGoes_data();
    void askedBeforeWorkGoes();
    void nothingChangedNothingAsked();
    void yesGoesOnOnlyAfterASave();
    void anotherComputerSavedMeanwhile_data();
    void anotherComputerSavedMeanwhile();
};

void TestUnsavedWork::askedBeforeWorkGoes_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<Risposta>("risposta");
    for (const char* via : {"Edit", "scheda", "lista", "elimina", "nuovo", "stampa"})
        for (const auto& [nome, risposta] : {std::pair{"Si", Risposta::Si}, std::pair{"No", Risposta::No},
                                             std::pair{"Annulla", Risposta::Annulla}})
            QTest::addRow("%s, %s", via, nome) << QString::fromLatin1(via) << risposta;
}

// Sì saves and goes on, No goes on without saving, Annulla stays in the editor with the work on the
// sheet; whichever way the teacher leaves it.
void TestUnsavedWork::askedBeforeWorkGoes()
{
    QFETCH(QString, via);
    QFETCH(Risposta, risposta);
    LavoroNonSalvato l;
    ProvaEditor& e = l.e;
    QVERIFY(l.Lavoro_Sul_Foglio());
    e.c.p.messaggi.risposte = {risposta};
    Esci(l, via);

    QCOMPARE(l.Domande(), 1);
    const QByteArray primo = Contenuto(l.Percorso(1));
    QCOMPARE(primo == l.salvato, risposta != Risposta::Si);
    if (risposta == Risposta::Si)
        QVERIFY(primo.contains("Nuovo Compito 1") && primo.contains("5="));
    if (risposta == Risposta::Annulla) {
        QVERIFY(l.Lavoro_Sul_Foglio());
        QCOMPARE(e.s().Figura_Corrente.Percorso, l.Percorso(1));
        QCOMPARE(e.s().Attivita_Corrente, COMPITI);
        QVERIFY(QFileInfo::exists(l.Percorso(2)));
        QVERIFY(e.Check3()->isVisible());
        QCOMPARE(QApplication::focusWidget(), e.f().foglio());
        return;
    }
    if (via == QLatin1String("Edit") || via == QLatin1String("stampa"))
        QVERIFY(!e.s().Figura_Corrente.Modo_Edit);
    else if (via == QLatin1String("scheda"))
        QCOMPARE(e.s().Attivita_Corrente, COSTRUISCI);
    else if (via == QLatin1String("lista"))
        QCOMPARE(e.s().Figura_Corrente.Percorso, l.Percorso(2));
    else if (via == QLatin1String("elimina"))
        QVERIFY(!QFileInfo::exists(l.Percorso(2)));
    else
        QVERIFY(e.s().Figura_Corrente.Percorso.isEmpty() && e.Bastelli_Visibili().empty());
}

// "Changed" is what a save would write: a rod moved away and back, and lines clicked, ask nothing.
void TestUnsavedWork::nothingChangedNothingAsked()
{
    ProvaEditor e;
    e.c.Scrivi(0, Nome_Figura(1), Compito_Cornice());
    e.Apri_Editor();
    Bastello* rod = e.Bastelli_Visibili().front();
    const QPoint prima = rod->pos();
    for (const QPointF verso : {QPointF(105, 55), QPointF(-95, -45)}) {
        QTest::mousePress(rod, Qt::LeftButton, {}, QPoint(5, 5));
        muovi_premendo(rod, verso);
        QTest::mouseRelease(rod, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QCOMPARE(rod->pos(), prima);
    QTest::mouseClick(e.Info1(0)->focusProxy(), Qt::LeftButton);
    QTest::mouseClick(e.Check3(), Qt::LeftButton);
    lascia_finire();
    QVERIFY(!e.s().Figura_Corrente.Modo_Edit);
    QVERIFY(e.c.p.messaggi.visti.empty());
}

// Sì leaves the editor only when the save really happened: a solution the figure does not measure,
// answered No, keeps the teacher's work on the sheet.
void TestUnsavedWork::yesGoesOnOnlyAfterASave()
{
    ProvaEditor e;
    const QString percorso = e.c.Scrivi(0, Nome_Figura(1), Compito_Cornice());
    const QByteArray salvato = Contenuto(percorso);
    e.Apri_Editor();
    e.Prendi(7, {300, 250});
    e.c.p.messaggi.risposte = {Risposta::Si, Risposta::No};
    QTest::mouseClick(e.Check3(), Qt::LeftButton);
    lascia_finire();
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(3));
    QCOMPARE(e.c.p.messaggi.visti[2].testo, QStringLiteral("Il compito non è stato salvato."));
    QVERIFY(e.s().Figura_Corrente.Modo_Edit);
    QCOMPARE(e.Bastelli_Visibili().size(), size_t(5));
    QCOMPARE(Contenuto(percorso), salvato);
}

void TestUnsavedWork::anotherComputerSavedMeanwhile_data()
{
    QTest::addColumn<bool>("eliminato");
    QTest::addColumn<Risposta>("risposta");
    QTest::newRow("saved over it, Si") << false << Risposta::Si;
    QTest::newRow("saved over it, No") << false << Risposta::No;
    QTest::newRow("deleted, its name taken by a new task, Si") << true << Risposta::Si;
}

// Another program on the shared folder changed the task under the editor: a save never overwrites
// it; Sì saves the teacher's work as a new task, No writes nothing, and the work stays on the sheet.
void TestUnsavedWork::anotherComputerSavedMeanwhile()
{
    QFETCH(bool, eliminato);
    QFETCH(Risposta, risposta);
    LavoroNonSalvato l;
    ProvaEditor& e = l.e;
    const QString cartella = e.c.Cartella(0);
    if (eliminato) {
        QCOMPARE(Esegui_Aiutante({QStringLiteral("elimina"), l.Percorso(1)}).stato, 0);
        QCOMPARE(Esegui_Aiutante({QStringLiteral("nuovi"), cartella, QStringLiteral("1"), QStringLiteral("Altro")}).stato, 0);
    } else {
        QCOMPARE(Esegui_Aiutante({QStringLiteral("sostituisci"), l.Percorso(1), cartella, QStringLiteral("3")}).stato, 0);
    }
    const QByteArray altrui = Contenuto(l.Percorso(1));
    QVERIFY(altrui != l.salvato);

    e.c.p.messaggi.risposte = {risposta};
    ProvaEditor::Invio(e.Info1(0));
    lascia_finire();
    QCOMPARE(e.c.p.messaggi.visti.front().testo,
             QStringLiteral("Il compito è stato modificato da un altro computer. Salvare le modifiche come nuovo compito?"));
    QCOMPARE(e.c.p.messaggi.visti.front().pulsanti, (QList<Risposta>{Risposta::Si, Risposta::No}));
    QCOMPARE(Contenuto(l.Percorso(1)), altrui);
    QVERIFY(l.Lavoro_Sul_Foglio());
    if (risposta == Risposta::No) {
        QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
        QVERIFY(!QFileInfo::exists(l.Percorso(4)));
        QCOMPARE(e.s().Figura_Corrente.Percorso, l.Percorso(1));
        return;
    }
    // Saved as the next free task, which the editor now saves to without asking.
    QVERIFY(Contenuto(l.Percorso(4)).contains("Nuovo Compito 1"));
    QCOMPARE(e.s().Figura_Corrente.Percorso, l.Percorso(4));
    e.Prendi(2, {500, 100});
    e.c.p.messaggi.visti.clear();
    ProvaEditor::Invio(e.Info1(0));
    lascia_finire();
    QCOMPARE(e.c.p.messaggi.visti.size(), size_t(1));
    QVERIFY(e.c.p.messaggi.visti[0].testo.startsWith(QStringLiteral("Figura salvata in : ")));
    QVERIFY(Contenuto(l.Percorso(4)).contains("6="));
}

BASTELLI_TEST(TestUnsavedWork)
#include "test_unsaved_work.moc"
