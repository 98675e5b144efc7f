/*
 * Tests for FinestraRisultati, which merges result files, kept one per child and per computer
 * under a folder, into one row per child. init writes a fresh temporary folder before each test.
 * In it Anna's lines are split over two computers with one unreadable line, and Bruno has two
 * right squares and one wrong task. Each test builds a window on that folder and waits for the
 * asynchronous read to finish. It then checks the sorting, the warnings, the per-child dialog,
 * printing through fakes and opening the folder through the shared fake opener m_apri.
 */
#include "activities/results_window.h"
#include "help/fake_opener.h"
#include "tasks/class_list.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every line shares the same fixed time and other fields, so a test varies only the activity,
// right or wrong, and the day.
QByteArray Riga(const char* attivita, bool giusto, QDate giorno)
{
    return Riga_Risultato({QDateTime(giorno, QTime(10, 0)), QString::fromUtf8(attivita), QStringLiteral("3"),
                           QStringLiteral("9"), giusto, 0, 4});
}

// The parent folders are made first so nested paths such as "Anna/pc-1.csv" can be written. A
// failing QVERIFY here returns only from this helper.
void Scrivi(const QString& percorso, const QByteArray& byte)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(byte);
}

// The view's column as its cells read, top to bottom.
QStringList Colonna(const FinestraRisultati& finestra, int colonna)
{
    QStringList celle;
    // Reads through ordine(), so the cells come in the order the view shows after any sort.
    for (int r = 0; r < finestra.ordine()->rowCount(); ++r)
        celle << finestra.ordine()->index(r, colonna).data().toString();
    return celle;
}
} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void table_merges_computers_and_sorts_by_value();
    void double_click_shows_the_childs_lines();
    void print_sends_the_sorted_table_or_a_pdf();
    void open_folder_hands_the_folder_to_the_desktop();
    void every_child_of_the_class_has_a_row_and_the_table_fits();

private:
    // Held by pointer so init can replace it before each test; the old folder goes with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cartella;
    // Records every URL it is asked to open in aperti; riesce chooses whether opening succeeds.
    ApriFinto m_apri;
};

void TestResultsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cartella = m_dir->path() + QStringLiteral("/Risultati/");
    const QByteArray inizio = Inizio_File_Risultati();
    // Dates across a year's end: sorted as text, "31/12" would come after "02/01".
    Scrivi(m_cartella + QStringLiteral("Anna/pc-1.csv"), inizio + Riga("Quadrati 1", true, QDate(2024, 12, 31)) + "rotta\r\n");
    // Anna totals one right and one wrong ("1 / 1"), Bruno two right ("2 / 0") and one wrong task
    // ("0 / 1").
    Scrivi(m_cartella + QStringLiteral("Anna/pc-2.csv"), inizio + Riga("Quadrati 1", false, QDate(2024, 12, 30)));
    Scrivi(m_cartella + QStringLiteral("Bruno/pc-1.csv"), inizio + Riga("Quadrati 1", true, QDate(2025, 1, 2))
                                                             + Riga("Quadrati 1", true, QDate(2025, 1, 2))
                                                             + Riga("Compiti", false, QDate(2025, 1, 2)));
    m_apri.aperti.clear();
}

void TestResultsWindow::table_merges_computers_and_sorts_by_value()
{
    // The 2 and the message come back in the warning about answers that were not recorded. Until
    // the read ends Letto() is false and printing is disabled.
    FinestraRisultati finestra(m_cartella, 2, QStringLiteral("disco pieno"), m_apri);
    finestra.show();
    QVERIFY(!finestra.Letto());
    QVERIFY(!finestra.stampa()->isEnabled());
    QTRY_VERIFY(finestra.Letto());
    QCOMPARE(Colonna(finestra, 0), (QStringList{"Anna", "Bruno"}));
    QCOMPARE(Colonna(finestra, 1), (QStringList{"1 / 1", "2 / 0"}));
    // Each child shows the newest day over all their computers: Anna's 31/12 from pc-1.
    QCOMPARE(Colonna(finestra, 2), (QStringList{"31/12/2024", "02/01/2025"}));
    // No task yet: a dash.
    QCOMPARE(Colonna(finestra, 5), (QStringList{"—", "0 / 1"}));
    const QString avvisi = finestra.avvisi()->text();
    QVERIFY2(avvisi.contains(QStringLiteral("Anna/pc-1.csv: una riga illeggibile saltata")), qPrintable(avvisi));
    QVERIFY2(avvisi.contains(QStringLiteral("2 risposte non sono state registrate: disco pieno")), qPrintable(avvisi));

    // Descending by date puts Bruno first, because 02/01/2025 is later in value even though it is
    // smaller as text.
    finestra.tabella()->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(Colonna(finestra, 0), (QStringList{"Bruno", "Anna"}));
    // By the right answers; the dash below every count.
    finestra.tabella()->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(Colonna(finestra, 0), (QStringList{"Anna", "Bruno"}));
    // Descending on the task column puts Bruno's "0 / 1" above Anna's dash.
    finestra.tabella()->sortByColumn(5, Qt::DescendingOrder);
    QCOMPARE(Colonna(finestra, 0), (QStringList{"Bruno", "Anna"}));
}

void TestResultsWindow::double_click_shows_the_childs_lines()
{
    FinestraRisultati finestra(m_cartella, 0, {}, m_apri);
    finestra.show();
    QTRY_VERIFY(finestra.Letto());
    // After a descending sort Anna is row 1, so the double click must map through the sort to the
    // right child.
    finestra.tabella()->sortByColumn(0, Qt::DescendingOrder);
    QSignalSpy mostrate(&finestra, &FinestraRisultati::Righe_Mostrate);
    QTableView* tabella = finestra.tabella();
    const QRect cella = tabella->visualRect(finestra.ordine()->index(1, 0));
    QTest::mouseClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
    QTest::mouseDClick(tabella->viewport(), Qt::LeftButton, {}, cella.center());
    QCOMPARE(mostrate.size(), 1);
    // The signal carries the dialog it opened as its first argument.
    auto* righe = mostrate[0][0].value<QDialog*>();
    QCOMPARE(righe->windowTitle(), QStringLiteral("Risultati di Anna"));
    auto* vista = righe->findChild<QTableView*>();
    QVERIFY(vista);
    // Two lines: the unreadable one is skipped, and pc-2's 30/12 line comes before pc-1's 31/12
    // right answer.
    QCOMPARE(vista->model()->rowCount(), 2);
    // Both computers' lines, oldest first.
    QCOMPARE(vista->model()->index(0, 1).data().toString(), QStringLiteral("pc-2"));
    QCOMPARE(vista->model()->index(1, 5).data().toString(), QStringLiteral("giusto"));
}

void TestResultsWindow::print_sends_the_sorted_table_or_a_pdf()
{
    FinestraRisultati finestra(m_cartella, 0, {}, m_apri);
    FakeStampante stampante;
    FakeDialoghi dialoghi;
    dialoghi.risposte = {Risposta::Si};
    // Printing is routed to the fake printer and dialogs, whose first answer is Si.
    finestra.Esegui_Stampa = [&](const LavoroStampa& lavoro) { return Esegui_Stampa(lavoro, stampante, dialoghi); };
    QTRY_VERIFY(finestra.Letto());
    finestra.tabella()->sortByColumn(0, Qt::DescendingOrder);
    // Tabella() follows the current sort, so Bruno heads the printed rows.
    QCOMPARE(finestra.Tabella().righe.value(0).value(0), QStringLiteral("Bruno"));
    QCOMPARE(finestra.Tabella().intestazione.size(), 7);
    QTest::mouseClick(finestra.stampa(), Qt::LeftButton);
    QCOMPARE(stampante.inviati.size(), size_t(1));
    QCOMPARE(stampante.inviati[0].pagine, 1);
    // Something was painted on the page: its ink is not all white.
    QVERIFY(stampante.prima_pagina.copy(0, 0, 200, 80) != QImage(200, 80, stampante.prima_pagina.format()));

    // With no printer the dialogs choose to save a PDF instead, which must be written to the given
    // path under the proposed name.
    stampante.presente = false;
    dialoghi.risposte = {Risposta::Salva_Pdf};
    dialoghi.percorso = m_dir->path() + QStringLiteral("/Risultati.pdf");
    QTest::mouseClick(finestra.stampa(), Qt::LeftButton);
    QVERIFY(QFileInfo(dialoghi.percorso).size() > 0);
    QVERIFY(dialoghi.proposti.value(0).endsWith(QStringLiteral("Risultati.pdf")));
}

void TestResultsWindow::open_folder_hands_the_folder_to_the_desktop()
{
    FinestraRisultati finestra(m_cartella, 0, {}, m_apri);
    QTRY_VERIFY(finestra.Letto());
    QTest::mouseClick(finestra.apri_cartella(), Qt::LeftButton);
    // The opener receives the folder as a local file URL.
    QCOMPARE(m_apri.aperti, QStringList{QUrl::fromLocalFile(m_cartella).toString()});

    m_apri.riesce = false;
    QTest::mouseClick(finestra.apri_cartella(), Qt::LeftButton);
    QVERIFY(finestra.avvisi()->text().startsWith(QStringLiteral("Impossibile aprire la cartella")));

    // A folder that does not exist gives the empty-state message. The button still asks the
    // opener, a second call, and then warns that the folder does not exist yet.
    FinestraRisultati vuota(m_dir->path() + QStringLiteral("/nessuna/"), 0, {}, m_apri);
    QTRY_VERIFY(vuota.Letto());
    QCOMPARE(vuota.avvisi()->text(), QStringLiteral("Nessun risultato registrato."));
    QTest::mouseClick(vuota.apri_cartella(), Qt::LeftButton);
    QCOMPARE(m_apri.aperti.size(), 2);
    QVERIFY(vuota.avvisi()->text().contains(QStringLiteral("non esiste ancora")));
}

// A child of the class who has not answered yet has a row of dashes; one of the record who left
// the class keeps theirs. The table, with the longest name a teacher can type, fits the window as
// it opens (900 x 520, on a 1024 x 768 screen) without scrolling sideways.
void TestResultsWindow::every_child_of_the_class_has_a_row_and_the_table_fits()
{
    QTemporaryDir compiti;
    const QString lungo(LUNGHEZZA_NOME_MAX, QLatin1Char('W'));
    // The class list adds Carla and the longest allowed name; Bruno, who is only in the records,
    // keeps his row.
    Scrivi(compiti.filePath(FILE_CLASSE), "Anna\nCarla\n" + lungo.toUtf8() + "\n");
    FinestraRisultati finestra(m_cartella, 0, {}, m_apri, compiti.path() + QLatin1Char('/'));
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    QTRY_VERIFY(finestra.Letto());
    QCOMPARE(Colonna(finestra, 0), (QStringList{"Anna", "Bruno", "Carla", lungo}));
    for (int colonna = 1; colonna < finestra.ordine()->columnCount(); ++colonna)
        QCOMPARE(Colonna(finestra, colonna).value(2), QStringLiteral("—"));
    QCOMPARE(Colonna(finestra, 1).value(1), QStringLiteral("2 / 0"));
    // Lets pending layout run before the size and scroll bar checks.
    QCoreApplication::processEvents();
    QVERIFY(finestra.width() <= 1024 && finestra.height() <= 768);
    QCOMPARE(finestra.tabella()->horizontalScrollBar()->maximum(), 0);
    // The full long name is kept in the tooltip.
    QCOMPARE(finestra.ordine()->index(3, 0).data(Qt::ToolTipRole).toString(), lungo);
}

BASTELLI_TEST(TestResultsWindow)
#include "test_results_window.moc"
