#include "pdf_probe.h"
#include "rod_pdf_check.h"
#include "rodbox/printer_qt.h"
#include "rodbox/rod_print_run.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Prints through the real Qt printing path to a private CUPS queue (scripts/private-cups.sh),
// whose backend keeps each job as the PDF it received, and measures that PDF.
namespace {

// The private queue's paper: A4 with 12 pt margins all round.
constexpr double MARGINE_CODA_MM = 12 * 25.4 / 72;

ConteggiBastelli Conteggi(const QList<int>& valori)
{
    ConteggiBastelli c{};
    for (int i = 0; i < valori.size(); ++i)
        c.at(i) = valori.at(i);
    return c;
}

QString Cartella_Lavori()
{
    return qEnvironmentVariable("BASTELLI_CUPS_OUTPUT");
}

QStringList Lavori_Ricevuti()
{
    return QDir(Cartella_Lavori()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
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
};

void TestPrintCups::initTestCase()
{
    if (Cartella_Lavori().isEmpty())
        QSKIP("no private PDF printer queue: these tests run under scripts/private-cups.sh, as make test runs them");
    if (const QString manca = Poppler_Mancante(); !manca.isEmpty())
        QSKIP(qPrintable(manca));
    StampanteQt stampante;
    if (!stampante.Stampante_Presente())
        QSKIP("the private CUPS queue is not the default printer here (a personal lpoptions file naming another?)");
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

    QStringList nuovi;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            nuovi = Lavori_Ricevuti();
            for (const QString& f : prima)
                nuovi.removeAll(f);
            return !nuovi.isEmpty();
        }(),
        30000);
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

BASTELLI_TEST(TestPrintCups)
#include "test_print_cups.moc"
