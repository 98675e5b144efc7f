#include "cups_queue.h"
#include "pdf_probe.h"
#include "rod_pdf_check.h"
#include "controls/picture_button.h"
#include "core/state.h"
#include "rodbox/print_panel.h"
#include "rodbox/printer_qt.h"
#include "rodbox/rod_box.h"
#include "rodbox/rod_print_run.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// Prints through the real Qt printing path to a private CUPS queue (scripts/private-cups.sh),
// whose backend keeps each job as the PDF it received, and measures that PDF.
namespace {

ConteggiBastelli Conteggi(const QList<int>& valori)
{
    ConteggiBastelli c{};
    for (int i = 0; i < valori.size(); ++i)
        c.at(i) = valori.at(i);
    return c;
}

// Jobs the scheduler knows of, finished or not; -1 when lpstat cannot tell.
int Lavori_Noti()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
        return -1;
    return static_cast<int>(QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size());
}

} // namespace

class TestPrintCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rods_print_at_real_size_data();
    void rods_print_at_real_size();
    void no_leaves_no_job_behind();
    void the_panel_prints_the_staircase();
};

void TestPrintCups::initTestCase()
{
    if (const QString perche = Coda_Non_Pronta(); !perche.isEmpty())
        QSKIP(qPrintable(perche));
}

void TestPrintCups::rods_print_at_real_size_data()
{
    QTest::addColumn<QList<int>>("conteggi");
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<int>("pagine");

    QTest::newRow("staircase, gap 1") << QList<int>(LUNGHEZZA_MAX, 1) << 1 << 1;
    QTest::newRow("gap 0: rods and rows touch") << QList<int>{2, 0, 0, 3, 0, 0, 0, 0, 9, 0} << 0 << 1;
    // Rows of 10 at y = 1 + 12 k: 24 fit the page, the 25th rod of 10 goes to page 2.
    QTest::newRow("2 x 2, 1 x 5 and 25 x 10, gap 2: two pages") << QList<int>{0, 2, 0, 0, 1, 0, 0, 0, 0, 25} << 2
                                                                << 2;
}

void TestPrintCups::rods_print_at_real_size()
{
    QFETCH(QList<int>, conteggi);
    QFETCH(int, intervallo);
    QFETCH(int, pagine);

    StampanteQt stampante;
    const QString nome = stampante.Nome_Stampante();
    const QStringList prima = Lavori_Ricevuti();
    FakeDialoghi dialoghi;
    dialoghi.risposte << Risposta::Si;

    QCOMPARE(Stampa_Bastelli_Richiesti(Conteggi(conteggi), intervallo, stampante, dialoghi), EsitoStampa::Inviata);
    QCOMPARE(dialoghi.visti.size(), size_t(1));
    QCOMPARE(dialoghi.visti.front().testo, Messaggio_Conferma_Stampa(nome, pagine));

    const QStringList nuovi = Lavori_Nuovi(prima);
    QCOMPARE(nuovi.size(), 1);
    const QString pdf = QDir(Cartella_Lavori()).filePath(nuovi.front());
    QCOMPARE(Pagine_Pdf(pdf), pagine);

    const PagineBastelli attese = Impagina_Bastelli(Conteggi(conteggi), intervallo, stampante.Area_Stampabile(nome));
    QCOMPARE(int(attese.size()), pagine);
    for (int p = 0; p < pagine; ++p) {
        const auto letta = Leggi_Pagina_Pdf(pdf, p + 1);
        QVERIFY(letta);
        QVERIFY2(Vicini(letta->mm.width(), 210) && Vicini(letta->mm.height(), 297),
                 qPrintable(QStringLiteral("page %1 x %2 mm, not A4 portrait").arg(letta->mm.width()).arg(letta->mm.height())));
        Verifica_Pagina_Bastelli(*letta, attese.at(p), QPointF(MARGINE_CODA_MM, MARGINE_CODA_MM));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPrintCups::no_leaves_no_job_behind()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
        QSKIP("lpstat is not installed (package cups-client)");
    StampanteQt stampante;
    const ConteggiBastelli scala = Conteggi(QList<int>(LUNGHEZZA_MAX, 1));
    const int prima = Lavori_Noti();
    QVERIFY(prima >= 0);

    FakeDialoghi no;
    no.risposte << Risposta::No;
    QCOMPARE(Stampa_Bastelli_Richiesti(scala, 1, stampante, no), EsitoStampa::Annullata);
    QCOMPARE(Lavori_Noti(), prima);

    // A job is known to the scheduler as soon as the run returns, so the count above could see one.
    FakeDialoghi si;
    si.risposte << Risposta::Si;
    QCOMPARE(Stampa_Bastelli_Richiesti(scala, 1, stampante, si), EsitoStampa::Inviata);
    QCOMPARE(Lavori_Noti(), prima + 1);
}

// As a teacher does it: the panel opened with its button, 1 typed into every count box, the print
// button, Yes in the real confirmation; the default printer gets one A4 page with the staircase.
void TestPrintCups::the_panel_prints_the_staircase()
{
    Stato stato;
    stato.Colori_Bastelli = Crea_Colori_Bastelli();
    QWidget proprietario;
    proprietario.show();
    FrmBox box(stato, &proprietario);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PannelloStampa& stampa = box.stampa();
    // A click makes its window the active one under a window manager; offscreen that is done here.
    QApplication::setActiveWindow(&box);
    QTest::mouseClick(stampa.Check1(), Qt::LeftButton, {}, stampa.Check1()->rect().center());
    for (int i = 0; i < LUNGHEZZA_MAX; ++i) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    const QStringList prima = Lavori_Ricevuti();
    QString domanda;
    QTimer::singleShot(0, [&] {
        if (auto* conferma = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            domanda = conferma->text();
            QTest::keyClick(conferma, Qt::Key_Return);
        }
    });
    QTest::mouseClick(stampa.Check2(), Qt::LeftButton, {}, stampa.Check2()->rect().center());
    QVERIFY2(domanda.contains(QStringLiteral("Numero di pagine da stampare = 1")), qPrintable(domanda));
    QVERIFY(!stampa.Check2()->isChecked());
    // The confirmation gone, the keys reach the box again: the next counts can be typed.
    QTRY_COMPARE(QApplication::activeWindow(), &box);

    const QStringList nuovi = Lavori_Nuovi(prima);
    QCOMPARE(nuovi.size(), 1);
    const QString pdf = QDir(Cartella_Lavori()).filePath(nuovi.front());
    QCOMPARE(Pagine_Pdf(pdf), 1);
    StampanteQt stampante;
    const auto scala = Impagina_Bastelli(Conteggi(QList<int>(LUNGHEZZA_MAX, 1)), 1,
                                         stampante.Area_Stampabile(stampante.Nome_Stampante()));
    const auto letta = Leggi_Pagina_Pdf(pdf, 1);
    QVERIFY(letta);
    Verifica_Pagina_Bastelli(*letta, scala.front(), QPointF(MARGINE_CODA_MM, MARGINE_CODA_MM));
}

BASTELLI_TEST(TestPrintCups)
#include "test_print_cups.moc"
