#include "activities/task_worksheet.h"
#include "cups_queue.h"
#include "pdf_probe.h"
#include "rod_pdf_check.h"
#include "rodbox/printer_qt.h"
#include "rodbox/worksheet_pages.h"
#include "rodbox/worksheet_print_run.h"
#include "support/fake_printer.h"
#include "support/test_registry.h"
#include "tasks/windows1252.h"
#include "tasks/wr_ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A task file printed as a worksheet through the real Qt printing path to the private CUPS queue,
// and the PDF it received measured with poppler's tools.
namespace {

// The frame of the file format's example with a second line and a solution that is a word, so that
// the PDF's text can tell whether it was printed.
QByteArray Compito_Rombo(const QString& rods)
{
    return In_Windows1252(QStringLiteral("[BASTELLI]\r\n") + rods +
                          QStringLiteral("[CONSEGNA]\r\n"
                                         "Info1=50|373|500|Quanto misura il perimetro?\r\n"
                                         "Info2=50|400|500|Scrivi il numero nella casella.\r\n"
                                         "Solve=250|450|75|ROMBO\r\n"));
}

const QString CORNICE = QStringLiteral("1=2,3,5,1\r\n2=2,7,5,1\r\n3=2,4,1,3\r\n4=6,4,1,3\r\n");
// Three rods of 10 end to end: 300 mm, wider than the page.
const QString FILA = QStringLiteral("1=0,0,10,1\r\n2=10,0,10,1\r\n3=20,0,10,1\r\n");

QString Parole(const QList<ParolaPdf>& parole)
{
    QStringList testi;
    for (const ParolaPdf& p : parole)
        testi << p.testo;
    return testi.join(QLatin1Char(' '));
}

} // namespace

class TestWorksheetCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void worksheet_on_paper_data();
    void worksheet_on_paper();
};

void TestWorksheetCups::initTestCase()
{
    if (const QString perche = Coda_Non_Pronta(); !perche.isEmpty())
        QSKIP(qPrintable(perche));
}

void TestWorksheetCups::worksheet_on_paper_data()
{
    QTest::addColumn<QString>("bastelli");
    QTest::addColumn<bool>("solo_contorni");
    QTest::addColumn<int>("riduzione");
    QTest::addColumn<double>("lato_lungo_mm"); // the long side of the figure's longest rods

    QTest::newRow("frame in colour: a rod of 5 is 50 mm") << CORNICE << false << 1 << 50.0;
    QTest::newRow("frame in outline only, for colouring in") << CORNICE << true << 1 << 50.0;
    QTest::newRow("a row of 300 mm at 1:2: a rod of 10 is 50 mm") << FILA << false << 2 << 50.0;
}

// The whole page as the teacher gets it: every rod at its place and size, filled with its colour
// or not filled at all, each with a black outline; the empty answer box; the task's lines; the
// scale when reduced; the file name small at the foot; and nowhere the solution.
void TestWorksheetCups::worksheet_on_paper()
{
    QFETCH(QString, bastelli);
    QFETCH(bool, solo_contorni);
    QFETCH(int, riduzione);
    QFETCH(double, lato_lungo_mm);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Fig_007.txt"));
    {
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Compito_Rombo(bastelli));
    }
    WRini ini(cartella.path());
    const std::optional<SchedaCompito> scheda = Scheda_Del_Compito(ini, percorso);
    QVERIFY(scheda);

    StampanteQt stampante;
    const QString nome = stampante.Nome_Stampante();
    const QStringList prima = Lavori_Ricevuti();
    FakeDialoghi dialoghi;
    dialoghi.risposte << Risposta::Si;
    QCOMPARE(Stampa_Scheda(scheda, solo_contorni, stampante, dialoghi), EsitoStampa::Inviata);
    QCOMPARE(dialoghi.visti.size(), size_t(1));
    QCOMPARE(dialoghi.visti.front().testo, Messaggio_Conferma_Stampa(nome, 1));

    const QStringList nuovi = Lavori_Nuovi(prima);
    QCOMPARE(nuovi.size(), 1);
    const QString pdf = QDir(Cartella_Lavori()).filePath(nuovi.front());
    QCOMPARE(Pagine_Pdf(pdf), 1);
    const auto pagina = Leggi_Pagina_Pdf(pdf, 1);
    QVERIFY(pagina);
    QVERIFY(Vicini(pagina->mm.width(), 210) && Vicini(pagina->mm.height(), 297));

    const QSizeF area = stampante.Area_Stampabile(nome);
    const SchedaImpaginata attesa = Impagina_Scheda(*scheda, area, Misura_Riga_Scheda);
    QCOMPARE(attesa.riduzione, riduzione);
    const QPointF origine(MARGINE_CODA_MM, MARGINE_CODA_MM);
    const TabellaColori colori = Crea_Colori_Bastelli();

    // The grid's light grey lines are the PDF test's to measure.
    const QColor griglia(0xC8, 0xC8, 0xC8);
    QList<FormaPdf> riempite, contorni;
    for (const FormaPdf& f : pagina->forme) {
        if (f.riempimento.isValid() && f.riempimento != griglia)
            riempite.append(f);
        if (f.contorno.isValid())
            contorni.append(f);
    }
    QCOMPARE(riempite.size(), solo_contorni ? 0 : qsizetype(scheda->bastelli.size()));
    int lunghi = 0;
    for (const ElementoScheda& e : attesa.elementi) {
        if (e.voce != VoceScheda::Bastello && e.voce != VoceScheda::Casella)
            continue;
        const QRectF atteso = e.mm.translated(origine);
        const QString dove = QStringLiteral("%1 at %2, %3 mm").arg(e.lunghezza).arg(atteso.x()).arg(atteso.y());
        const auto contorno = std::find_if(contorni.begin(), contorni.end(),
                                           [&](const FormaPdf& f) { return Stesso_Rettangolo(f.mm, atteso); });
        QVERIFY2(contorno != contorni.end(), qPrintable(QStringLiteral("no outline round ") + dove));
        QCOMPARE(contorno->contorno, QColor(Qt::black));
        QVERIFY2(contorno->spessore_contorno_mm > 0.2 && contorno->spessore_contorno_mm < 0.5,
                 qPrintable(QStringLiteral("outline %1 mm wide").arg(contorno->spessore_contorno_mm)));
        if (e.voce == VoceScheda::Casella || solo_contorni)
            continue;
        const auto piena = std::find_if(riempite.begin(), riempite.end(), [&](const FormaPdf& f) {
            return f.riempimento == colori.at(e.lunghezza - 1) && Stesso_Rettangolo(f.mm, atteso);
        });
        QVERIFY2(piena != riempite.end(), qPrintable(QStringLiteral("no rod of ") + dove));
        if (std::max(piena->mm.width(), piena->mm.height()) > 40) {
            QVERIFY2(Vicini(piena->mm.width(), lato_lungo_mm),
                     qPrintable(QStringLiteral("a long rod is %1 mm").arg(piena->mm.width())));
            ++lunghi;
        }
    }
    if (!solo_contorni)
        QVERIFY(lunghi >= 2);

    const auto parole = Parole_Pdf(pdf, 1);
    QVERIFY(parole);
    const QString testo = Parole(*parole);
    QVERIFY2(testo.contains(QStringLiteral("Quanto misura il perimetro?")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("Scrivi il numero nella casella.")), qPrintable(testo));
    QVERIFY2(!testo.contains(QStringLiteral("ROMBO"), Qt::CaseInsensitive), qPrintable(testo));
    QCOMPARE(testo.contains(QStringLiteral("Scala 1:2")), riduzione == 2);

    // The foot: small, on the printable area's last millimetres.
    const auto piede = std::find_if(parole->begin(), parole->end(),
                                    [](const ParolaPdf& p) { return p.testo == QLatin1String("Fig_007.txt"); });
    QVERIFY2(piede != parole->end(), qPrintable(testo));
    const double fondo_area = MARGINE_CODA_MM + std::round(area.height() - 1);
    QVERIFY2(piede->mm.bottom() <= fondo_area + 0.5 && piede->mm.bottom() > fondo_area - 4,
             qPrintable(QStringLiteral("file name from %1 to %2 mm").arg(piede->mm.top()).arg(piede->mm.bottom())));
    QVERIFY2(piede->mm.height() < 4, qPrintable(QStringLiteral("file name %1 mm high").arg(piede->mm.height())));
    const auto riga = std::find_if(parole->begin(), parole->end(),
                                   [](const ParolaPdf& p) { return p.testo == QLatin1String("Quanto"); });
    QVERIFY(riga->mm.height() > piede->mm.height() * 1.5);
}

BASTELLI_TEST(TestWorksheetCups)
#include "test_worksheet_cups.moc"
