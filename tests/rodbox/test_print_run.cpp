/*
 * Tests Stampa_Bastelli_Richiesti, the print run. It reports a missing printer first and, on
 * Salva_Pdf, goes on to a PDF. Next it warns when no counts are set, asks for confirmation with
 * the page count, and sends one job or reports a failure. FakeStampante says whether a printer is
 * present and whether a job succeeds, and records the jobs and the areas asked for. FakeDialoghi
 * hands out the queued answers in order and records each message. Descrivi flattens messages into
 * "icon|text|buttons", so whole sequences compare as string lists. The PDF tests write a real file
 * and read it back, checking its pages against the layout computed for the PDF area.
 */
#include "pdf_probe.h"
#include "rod_pdf_check.h"
#include "rodbox/pdf_export.h"
#include "rodbox/rod_print_run.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Index i holds the count for rods of length i + 1; entries past the list stay zero.
ConteggiBastelli Conteggi(const QList<int>& valori)
{
    ConteggiBastelli c{};
    for (int i = 0; i < valori.size(); ++i)
        c.at(i) = valori.at(i);
    return c;
}

// SCALA has one rod of each length, which is the staircase case; NESSUNO has no rods.
const QList<int> SCALA(LUNGHEZZA_MAX, 1);
const QList<int> NESSUNO(LUNGHEZZA_MAX, 0);

QString Nome(Risposta r)
{
    switch (r) {
    case Risposta::Ok:
        return QStringLiteral("OK");
    case Risposta::Si:
        return QStringLiteral("Yes");
    case Risposta::No:
        return QStringLiteral("No");
    case Risposta::Annulla:
        return QStringLiteral("Cancel");
    case Risposta::Salva_Pdf:
        return QStringLiteral("PDF");
    }
    return {};
}

QString Descrivi(const FakeDialoghi::Visto& v)
{
    // Indexed by the icon's int value, so this list follows IconaMessaggio's order of information,
    // warning, error.
    static const QStringList icone{"info", "warning", "error"};
    QStringList nomi;
    for (Risposta r : v.pulsanti)
        nomi << Nome(r);
    return icone.at(static_cast<int>(v.icona)) + QLatin1Char('|') + v.testo + QLatin1Char('|') + nomi.join(',');
}

QStringList Descrivi(const FakeDialoghi& d)
{
    QStringList righe;
    for (const auto& v : d.visti)
        righe << Descrivi(v);
    return righe;
}

const QString NESSUNA_STAMPANTE = QStringLiteral("error|Nessuna stampante rilevata nel sistema!|OK,PDF");
const QString NESSUN_BASTELLO = QStringLiteral("warning|Impostare un numero di bastelli da stampare usando le "
                                               "caselle di testo.\nOgni casella corrisponde al bastello a fianco.|OK");

// The expected confirmation: the printer name, then the page count on a second line, with Yes and
// No.
QString Conferma(int pagine)
{
    return QStringLiteral("info|Eseguo la stampa con Stampante di prova ?\nNumero di pagine da stampare = %1|Yes,No")
        .arg(pagine);
}

} // namespace

class TestPrintRun : public QObject
{
    Q_OBJECT

private slots:
    void messages_and_jobs_data();
    void messages_and_jobs();
    void pages_are_laid_out_for_the_printer_asked();
    void pdf_without_a_printer_data();
    void pdf_without_a_printer();
    void pdf_that_cannot_be_written_is_reported();
};

void TestPrintRun::messages_and_jobs_data()
{
    QTest::addColumn<bool>("presente");
    QTest::addColumn<bool>("riesce");
    QTest::addColumn<QList<int>>("conteggi");
    QTest::addColumn<QList<int>>("risposte");
    QTest::addColumn<QStringList>("messaggi");
    QTest::addColumn<int>("esito");
    QTest::addColumn<QList<int>>("lavori"); // pages of each job sent

    const int Ok = int(Risposta::Ok), Si = int(Risposta::Si), No = int(Risposta::No), Pdf = int(Risposta::Salva_Pdf);
    const QList<int> dieci_27{0, 0, 0, 0, 0, 0, 0, 0, 0, 27};

    // The counts are all zero, yet the run shows only the printer error, so the printer check
    // comes first.
    QTest::newRow("no printer: the error before the counts") << false << true << NESSUNO << QList<int>{Ok}
                                                              << QStringList{NESSUNA_STAMPANTE}
                                                              << int(EsitoStampa::Nessuna_Stampante) << QList<int>{};
    QTest::newRow("no count: the warning, no job") << true << true << NESSUNO << QList<int>{Ok}
                                                   << QStringList{NESSUN_BASTELLO}
                                                   << int(EsitoStampa::Niente_Da_Stampare) << QList<int>{};
    QTest::newRow("Yes sends the staircase") << true << true << SCALA << QList<int>{Si} << QStringList{Conferma(1)}
                                             << int(EsitoStampa::Inviata) << QList<int>{1};
    QTest::newRow("No cancels: no job") << true << true << SCALA << QList<int>{No} << QStringList{Conferma(1)}
                                        << int(EsitoStampa::Annullata) << QList<int>{};
    QTest::newRow("27 rows of 10: two pages") << true << true << dieci_27 << QList<int>{Si}
                                              << QStringList{Conferma(2)} << int(EsitoStampa::Inviata)
                                              << QList<int>{2};
    // Yes sends a job, which is still recorded with its one page. The failure then takes the
    // second answer, Ok.
    QTest::newRow("a job that fails is reported")
        << true << false << SCALA << QList<int>{Si, Ok}
        << QStringList{Conferma(1), "error|Stampa non riuscita con Stampante di prova.|OK"}
        << int(EsitoStampa::Non_Riuscita) << QList<int>{1};
    // Choosing PDF still goes through the count check, so the warning follows the printer error.
    QTest::newRow("no printer, PDF, no count: the warning")
        << false << true << NESSUNO << QList<int>{Pdf, Ok} << QStringList{NESSUNA_STAMPANTE, NESSUN_BASTELLO}
        << int(EsitoStampa::Niente_Da_Stampare) << QList<int>{};
    // No path is set on the fake dialogs here, and the run ends as cancelled with no further
    // message.
    QTest::newRow("no printer, PDF, no file chosen") << false << true << SCALA << QList<int>{Pdf}
                                                     << QStringList{NESSUNA_STAMPANTE} << int(EsitoStampa::Annullata)
                                                     << QList<int>{};
}

void TestPrintRun::messages_and_jobs()
{
    QFETCH(bool, presente);
    QFETCH(bool, riesce);
    QFETCH(QList<int>, conteggi);
    QFETCH(QList<int>, risposte);
    QFETCH(QStringList, messaggi);
    QFETCH(int, esito);
    QFETCH(QList<int>, lavori);

    FakeStampante stampante;
    stampante.presente = presente;
    stampante.riesce = riesce;
    FakeDialoghi dialoghi;
    for (int r : risposte)
        dialoghi.risposte << Risposta(r);

    // Every row uses a gap of 1.
    QCOMPARE(int(Stampa_Bastelli_Richiesti(Conteggi(conteggi), 1, stampante, dialoghi)), esito);
    QCOMPARE(Descrivi(dialoghi), messaggi);
    // An empty queue shows the run showed exactly as many messages as answers were queued.
    QVERIFY(dialoghi.risposte.isEmpty());
    QList<int> pagine;
    for (const auto& lavoro : stampante.inviati) {
        QCOMPARE(lavoro.nome, stampante.nome);
        pagine << lavoro.pagine;
    }
    QCOMPARE(pagine, lavori);
}

void TestPrintRun::pages_are_laid_out_for_the_printer_asked()
{
    FakeStampante stampante;
    // With the bottom limit at 39, rows at y 1, 12 and 23 fit and y 34 does not. Seven rods of 10
    // therefore make rows of 3, 3 and 1, which is 3 pages.
    stampante.area = QSizeF(120, 40); // three rows of 10 to a page
    FakeDialoghi dialoghi;
    dialoghi.risposte << Risposta::Si;

    Stampa_Bastelli_Richiesti(Conteggi({0, 0, 0, 0, 0, 0, 0, 0, 0, 7}), 1, stampante, dialoghi);
    // The printable area is asked for once, by the printer's name, before the page count is shown.
    QCOMPARE(stampante.aree_chieste, QStringList{stampante.nome});
    QCOMPARE(Descrivi(dialoghi), QStringList{Conferma(3)});
    QCOMPARE(stampante.inviati.size(), size_t(1));
    QCOMPARE(stampante.inviati.front().pagine, 3);
}

void TestPrintRun::pdf_without_a_printer_data()
{
    QTest::addColumn<QList<int>>("conteggi");
    QTest::addColumn<int>("intervallo");
    QTest::addColumn<int>("pagine");

    QTest::newRow("staircase, gap 1") << SCALA << 1 << 1;
    QTest::newRow("2 x 2 and 1 x 5, gap 0") << QList<int>{0, 2, 0, 0, 1} << 0 << 1;
    // 25 rows of 10 fit the PDF's printable area.
    QTest::newRow("26 rows of 10 and a white square") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 26} << 1 << 2;
}

void TestPrintRun::pdf_without_a_printer()
{
    QFETCH(QList<int>, conteggi);
    QFETCH(int, intervallo);
    QFETCH(int, pagine);
    // Reading the PDF back needs Poppler; without it the test is skipped with the reason given.
    if (const QString manca = Poppler_Mancante(); !manca.isEmpty())
        QSKIP(qPrintable(manca));

    QTemporaryDir cartella;
    FakeStampante stampante;
    stampante.presente = false;
    FakeDialoghi dialoghi;
    // The first answer picks PDF on the no-printer error, and the second closes the saved message.
    dialoghi.risposte << Risposta::Salva_Pdf << Risposta::Ok;
    dialoghi.percorso = cartella.filePath(QStringLiteral("bastelli.pdf"));

    QCOMPARE(Stampa_Bastelli_Richiesti(Conteggi(conteggi), intervallo, stampante, dialoghi), EsitoStampa::Pdf_Salvato);
    // The dialog is offered Bastelli.pdf in the home folder, whatever folder the file is finally
    // saved in.
    QCOMPARE(dialoghi.proposti, QStringList{QDir(QDir::homePath()).filePath(QStringLiteral("Bastelli.pdf"))});
    QCOMPARE(Descrivi(dialoghi),
             (QStringList{NESSUNA_STAMPANTE, "info|Il file PDF è stato salvato in:\n" + dialoghi.percorso + "|OK"}));
    QVERIFY(stampante.inviati.empty());
    QVERIFY(QFile::exists(dialoghi.percorso));
    QCOMPARE(Pagine_Pdf(dialoghi.percorso), pagine);

    // The expected pages are computed again for the PDF area, and each read page's rods are
    // compared with them, offset by the PDF margin on both axes.
    const PagineBastelli attese = Impagina_Bastelli(Conteggi(conteggi), intervallo, Area_Pdf());
    QCOMPARE(int(attese.size()), pagine);
    for (int p = 0; p < pagine; ++p) {
        const auto letta = Leggi_Pagina_Pdf(dialoghi.percorso, p + 1);
        QVERIFY(letta);
        QVERIFY2(Vicini(letta->mm.width(), 210) && Vicini(letta->mm.height(), 297), "A4 portrait");
        Verifica_Pagina_Bastelli(*letta, attese.at(p), QPointF(MARGINE_PDF_MM, MARGINE_PDF_MM));
        // QCOMPARE inside a helper returns only from that helper, so a failure is checked here to
        // stop at the first bad page.
        if (QTest::currentTestFailed())
            return;
    }
}

// The chosen path lies in a folder that does not exist, so writing fails. The error message
// carries the path and the reason, and nothing is created in the temporary folder.
void TestPrintRun::pdf_that_cannot_be_written_is_reported()
{
    QTemporaryDir cartella;
    FakeStampante stampante;
    stampante.presente = false;
    FakeDialoghi dialoghi;
    dialoghi.risposte << Risposta::Salva_Pdf << Risposta::Ok;
    dialoghi.percorso = cartella.filePath(QStringLiteral("manca/bastelli.pdf"));

    QCOMPARE(Stampa_Bastelli_Richiesti(Conteggi(SCALA), 1, stampante, dialoghi), EsitoStampa::Non_Riuscita);
    QCOMPARE(Descrivi(dialoghi),
             (QStringList{NESSUNA_STAMPANTE, "error|Impossibile salvare il file PDF:\n" + dialoghi.percorso +
                                                    "\n\nImpossibile trovare il percorso|OK"}));
    QVERIFY(QDir(cartella.path()).isEmpty());
}

BASTELLI_TEST(TestPrintRun)
#include "test_print_run.moc"
