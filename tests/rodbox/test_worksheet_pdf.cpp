#include "pdf_probe.h"
#include "rodbox/pdf_export.h"
#include "rodbox/worksheet_pages.h"
#include "support/test_registry.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

// A worksheet saved as a PDF and measured with poppler's tools: the grid a child counts on is
// where the rods are, on squares of the printed scale.
namespace {

const QColor GRIGIA(0xC8, 0xC8, 0xC8);
// A grid line and a rod's edge count as one when they are this close.
constexpr double STESSO_PUNTO_MM = 0.05;

SchedaCompito Scheda(const std::vector<QRect>& bastelli)
{
    SchedaCompito s;
    s.bastelli = bastelli;
    s.righe = QStringList{QStringLiteral("Quanto misura il perimetro?")};
    s.casella_risposta = true;
    s.nome_file = QStringLiteral("Fig_001.txt");
    return s;
}

// Centres of the grid's lines across (vertical strips) or down (horizontal strips).
QList<double> Linee(const PaginaPdf& pagina, bool verticali, QRectF& ingombro)
{
    QList<double> centri;
    for (const FormaPdf& f : pagina.Riempite_Di(GRIGIA)) {
        ingombro = ingombro.united(f.mm);
        if ((f.mm.height() > f.mm.width()) == verticali)
            centri << (verticali ? f.mm.center().x() : f.mm.center().y());
    }
    std::sort(centri.begin(), centri.end());
    return centri;
}

bool Su_Una_Linea(double v, const QList<double>& linee)
{
    return std::any_of(linee.begin(), linee.end(), [v](double l) { return std::abs(l - v) <= STESSO_PUNTO_MM; });
}

} // namespace

class TestWorksheetPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grid_under_the_figure_data();
    void grid_under_the_figure();
};

void TestWorksheetPdf::initTestCase()
{
    if (const QString manca = Poppler_Mancante(); !manca.isEmpty())
        QSKIP(qPrintable(manca));
}

void TestWorksheetPdf::grid_under_the_figure_data()
{
    QTest::addColumn<std::vector<QRect>>("bastelli");
    QTest::addColumn<double>("lato");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("righe");

    QTest::newRow("frame of 5 x 5 at 1:1: 7 x 7 squares of 10 mm")
        << std::vector<QRect>{{2, 3, 5, 1}, {2, 7, 5, 1}, {2, 4, 1, 3}, {6, 4, 1, 3}} << 10.0 << 7 << 7;
    QTest::newRow("three rods of 10 at 1:2: 32 x 3 squares of 5 mm")
        << std::vector<QRect>{{0, 0, 10, 1}, {10, 0, 10, 1}, {20, 0, 10, 1}} << 5.0 << 32 << 3;
}

// The grid's lines are evenly spaced at the scale's square, reach one square beyond the figure on
// every side, and every edge of every rod lies on one of them; the name line heads the page.
void TestWorksheetPdf::grid_under_the_figure()
{
    QFETCH(std::vector<QRect>, bastelli);
    QFETCH(double, lato);
    QFETCH(int, colonne);
    QFETCH(int, righe);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("scheda.pdf"));
    const SchedaImpaginata impaginata = Impagina_Scheda(Scheda(bastelli), Area_Pdf(), Misura_Riga_Scheda);
    QVERIFY(!Salva_Pdf(percorso, Pagine_Scheda(impaginata, Crea_Colori_Bastelli(), false)).presente());
    const auto pagina = Leggi_Pagina_Pdf(percorso, 1);
    QVERIFY(pagina);

    QRectF griglia;
    const QList<double> verticali = Linee(*pagina, true, griglia);
    const QList<double> orizzontali = Linee(*pagina, false, griglia);
    QCOMPARE(verticali.size(), colonne + 1);
    QCOMPARE(orizzontali.size(), righe + 1);
    for (qsizetype i = 1; i < verticali.size(); ++i)
        QVERIFY2(std::abs(verticali[i] - verticali[i - 1] - lato) <= STESSO_PUNTO_MM,
                 qPrintable(QStringLiteral("columns %1 mm apart").arg(verticali[i] - verticali[i - 1])));
    for (qsizetype i = 1; i < orizzontali.size(); ++i)
        QVERIFY2(std::abs(orizzontali[i] - orizzontali[i - 1] - lato) <= STESSO_PUNTO_MM,
                 qPrintable(QStringLiteral("rows %1 mm apart").arg(orizzontali[i] - orizzontali[i - 1])));

    QRectF figura;
    int rettangoli = 0;
    for (const FormaPdf& f : pagina->forme) {
        if (!f.riempimento.isValid() || f.riempimento == GRIGIA)
            continue;
        ++rettangoli;
        figura = figura.united(f.mm);
        const QString dove = QStringLiteral("rod at %1, %2 mm").arg(f.mm.x()).arg(f.mm.y());
        QVERIFY2(Su_Una_Linea(f.mm.left(), verticali) && Su_Una_Linea(f.mm.right(), verticali),
                 qPrintable(dove + QStringLiteral(": a side off the grid")));
        QVERIFY2(Su_Una_Linea(f.mm.top(), orizzontali) && Su_Una_Linea(f.mm.bottom(), orizzontali),
                 qPrintable(dove + QStringLiteral(": top or bottom off the grid")));
    }
    QCOMPARE(rettangoli, int(bastelli.size()));
    QVERIFY(std::abs(figura.left() - lato - verticali.front()) <= STESSO_PUNTO_MM);
    QVERIFY(std::abs(figura.right() + lato - verticali.back()) <= STESSO_PUNTO_MM);
    QVERIFY(std::abs(figura.top() - lato - orizzontali.front()) <= STESSO_PUNTO_MM);
    QVERIFY(std::abs(figura.bottom() + lato - orizzontali.back()) <= STESSO_PUNTO_MM);

    // "Nome ____________  Data ________" above the grid.
    const auto parole = Parole_Pdf(percorso, 1);
    QVERIFY(parole);
    QStringList testi;
    for (const ParolaPdf& p : *parole)
        testi << p.testo;
    QCOMPARE(testi.mid(0, 4), (QStringList{"Nome", "____________", "Data", "________"}));
    QVERIFY(parole->at(0).mm.bottom() < griglia.top());
    QVERIFY(parole->at(0).mm.top() < MARGINE_PDF_MM + 10);
}

BASTELLI_TEST(TestWorksheetPdf)
#include "test_worksheet_pdf.moc"
