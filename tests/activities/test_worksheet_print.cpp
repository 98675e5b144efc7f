// The worksheet button of the print panel, in the whole program: where it shows, what it prints.
#include "activities/answer_box.h"
#include "controls/picture_button.h"
#include "core/rod_catalogue.h"
#include "rodbox/print_panel.h"
#include "rodbox/print_panel_layout.h"
#include "rodbox/rod_box.h"
#include "rodbox/worksheet_print_run.h"
#include "support/fake_printer.h"
#include "support/task_window_fixture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// A click makes its window the active one under a window manager; offscreen that is done here.
void clicca(QWidget* w, Qt::KeyboardModifiers tasti = {})
{
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, tasti, w->rect().center());
}

// The program with one perimeter task, its box's worksheet runs going to a fake printer.
struct BancoScheda
{
    BancoScheda()
    {
        const QByteArray compito = Compito_Cornice(QStringLiteral("Quanto misura il perimetro?"), QStringLiteral("ROMBO"));
        percorso = c.Scrivi(0, QStringLiteral("Fig_001.txt"), compito);
        stampa().Esegui_Stampa_Scheda = [this](const std::optional<SchedaCompito>& s, bool contorni) {
            scheda = s;
            solo_contorni = contorni;
            return Stampa_Scheda(s, contorni, stampante, dialoghi);
        };
        dialoghi.risposte = QList<Risposta>(8, Risposta::Si);
    }

    PannelloStampa& stampa() { return c.f().box()->stampa(); }
    void apri_pannello() { clicca(stampa().Check1()); }

    // How much of the printed page is neither white, black nor grey.
    int Pixel_Colorati() const
    {
        int n = 0;
        const QImage& pagina = stampante.prima_pagina;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (pagina.pixelColor(x, y).hsvSaturation() > 60)
                    ++n;
        return n;
    }

    ProgrammaConCompiti c;
    QString percorso;
    FakeStampante stampante;
    FakeDialoghi dialoghi;
    std::optional<SchedaCompito> scheda;
    bool solo_contorni = false;
};

} // namespace

class TestWorksheetPrint : public QObject
{
    Q_OBJECT
private slots:
    void button_only_in_the_tasks_with_the_panel_open();
    void prints_the_task_on_the_sheet_data();
    void prints_the_task_on_the_sheet();
    void no_task_on_the_sheet_is_said_data();
    void no_task_on_the_sheet_is_said();
};

// Free building opens the box with the program; its panel has the rods' print button only. In the
// tasks activity the worksheet button joins it below, and goes with the panel.
void TestWorksheetPrint::button_only_in_the_tasks_with_the_panel_open()
{
    BancoScheda b;
    PannelloStampa& stampa = b.stampa();
    QVERIFY(b.c.f().box()->isVisible());
    QVERIFY(!stampa.Check5()); // made with the panel, the first time it opens
    b.apri_pannello();
    QVERIFY(stampa.Check2()->isVisible());
    QVERIFY(!stampa.Check5()->isVisible());
    clicca(stampa.Check1());

    b.c.Apri_Compiti();
    QVERIFY(!stampa.Check5()->isVisible());
    b.apri_pannello();
    QVERIFY(stampa.Check5()->isVisible());
    QCOMPARE(stampa.Check5()->toolTip(), QStringLiteral("Stampa compito"));
    QCOMPARE(stampa.Check5()->geometry(), POSTO_CHECK5);
    QVERIFY(stampa.Check5()->geometry().top() > stampa.Check2()->geometry().bottom());
    QVERIFY(!stampa.Check5()->icon().isNull());
    clicca(stampa.Check1());
    QVERIFY(!stampa.Check5()->isVisible());

    // A tab releases the panel on its way back to free building; opened again, no worksheet button.
    b.apri_pannello();
    QTest::keyClicks(b.c.f().Text1(), QStringLiteral("ROMBO"));
    QTest::mouseClick(b.c.f().Opzione(0), Qt::LeftButton);
    QCOMPARE(b.c.p.stato().Tipo_Attivita, COSTRUISCI);
    QVERIFY(!stampa.Check5()->isVisible());
    b.apri_pannello();
    QVERIFY(!stampa.Check5()->isVisible());
}

void TestWorksheetPrint::prints_the_task_on_the_sheet_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("tasti");
    QTest::addColumn<bool>("contorni");
    QTest::newRow("a click: in colour") << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+click: outlines to colour in") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+click: in colour") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

// The task on the sheet, read from its file, goes to the printer as one page after the rods'
// confirmation: its rods, its line, a box for the answer and its name, and never its solution.
void TestWorksheetPrint::prints_the_task_on_the_sheet()
{
    QFETCH(Qt::KeyboardModifiers, tasti);
    QFETCH(bool, contorni);
    BancoScheda b;
    b.c.Apri_Compiti();
    b.apri_pannello();
    clicca(b.stampa().Check5(), tasti);

    QVERIFY(!b.stampa().Check5()->isChecked());
    QCOMPARE(b.dialoghi.visti.size(), size_t(1));
    QCOMPARE(b.dialoghi.visti.front().testo, Messaggio_Conferma_Stampa(b.stampante.nome, 1));
    QCOMPARE(b.stampante.inviati.size(), size_t(1));
    QCOMPARE(b.stampante.inviati.front().pagine, 1);
    QCOMPARE(b.solo_contorni, contorni);

    QVERIFY(b.scheda);
    QCOMPARE(b.scheda->bastelli.size(), size_t(4));
    QCOMPARE(b.scheda->bastelli.front(), QRect(2, 3, 5, 1));
    QCOMPARE(b.scheda->righe, QStringList{QStringLiteral("Quanto misura il perimetro?")});
    QVERIFY(b.scheda->casella_risposta);
    QCOMPARE(b.scheda->nome_file, QStringLiteral("Fig_001.txt"));
    QVERIFY(!b.scheda->righe.join(QString()).contains(QStringLiteral("ROMBO")));

    // The frame's rods in their colours, or none: only black lines on white.
    const int colorati = b.Pixel_Colorati();
    if (contorni)
        QCOMPARE(colorati, 0);
    else
        QVERIFY2(colorati > 2 * 50 * 10 * FakeStampante::PIXEL_PER_MM, qPrintable(QString::number(colorati)));
}

void TestWorksheetPrint::no_task_on_the_sheet_is_said_data()
{
    QTest::addColumn<bool>("cancella");
    QTest::newRow("a type with no tasks") << false;
    QTest::newRow("the task's file deleted since it was shown") << true;
}

void TestWorksheetPrint::no_task_on_the_sheet_is_said()
{
    QFETCH(bool, cancella);
    BancoScheda b;
    b.c.Apri_Compiti();
    if (cancella) {
        QVERIFY(QFile::remove(b.percorso));
    } else {
        QTest::keyClicks(b.c.f().Text1(), QStringLiteral("ROMBO"));
        QTest::mouseClick(b.c.f().Tipo(1), Qt::LeftButton);
        QVERIFY(b.c.p.stato().Figura_Corrente.Percorso.isEmpty());
    }
    b.apri_pannello();
    clicca(b.stampa().Check5());

    QCOMPARE(b.dialoghi.visti.size(), size_t(1));
    QCOMPARE(b.dialoghi.visti.front().testo, MESSAGGIO_NESSUN_COMPITO);
    QCOMPARE(b.dialoghi.visti.front().icona, IconaMessaggio::Avviso);
    QVERIFY(b.stampante.inviati.empty());
    QVERIFY(!b.stampa().Check5()->isChecked());
}

BASTELLI_TEST(TestWorksheetPrint)
#include "test_worksheet_print.moc"
