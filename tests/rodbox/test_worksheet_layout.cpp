#include "rodbox/worksheet_layout.h"
#include "support/test_registry.h"

#include <QTest>
#include <cmath>

namespace {

// The private test queue's A4 paper less its 12 pt margins: the limits run to 201 x 288 mm.
const QSizeF A4_STAMPANTE(201.54, 288.54);
const QSizeF A5_ORIZZONTALE(200, 140);

// 2.5 mm a character, 7 mm a row: a text wraps as a real font would, and the test can tell.
double Misura_Finta(const QString& testo, double larghezza_mm)
{
    const double righe = std::ceil(testo.size() * 2.5 / larghezza_mm);
    return 7 * std::max(1.0, righe);
}

// The frame of the file format's example: two rods of 5 across, two of 3 down; 5 x 5 squares.
QList<QRect> Cornice()
{
    return {{2, 3, 5, 1}, {2, 7, 5, 1}, {2, 4, 1, 3}, {6, 4, 1, 3}};
}

// `n` rods of 10 end to end.
QList<QRect> Fila(int n)
{
    QList<QRect> fila;
    for (int i = 0; i < n; ++i)
        fila << QRect(10 * i, 0, 10, 1);
    return fila;
}

QList<QRect> Colonna(int n)
{
    QList<QRect> colonna;
    for (int i = 0; i < n; ++i)
        colonna << QRect(0, 10 * i, 1, 10);
    return colonna;
}

SchedaCompito Scheda(const QList<QRect>& bastelli, const QStringList& righe, bool casella)
{
    SchedaCompito s;
    s.bastelli.assign(bastelli.begin(), bastelli.end());
    s.righe = righe;
    s.casella_risposta = casella;
    s.nome_file = QStringLiteral("Fig_001.txt");
    return s;
}

QList<ElementoScheda> Voci(const SchedaImpaginata& s, VoceScheda voce)
{
    QList<ElementoScheda> trovati;
    for (const ElementoScheda& e : s.elementi)
        if (e.voce == voce)
            trovati << e;
    return trovati;
}

QRectF Ingombro(const QList<ElementoScheda>& elementi)
{
    QRectF r;
    for (const ElementoScheda& e : elementi)
        r = r.united(e.mm);
    return r;
}

bool Vicini(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

QString Descrivi(const ElementoScheda& e)
{
    return QStringLiteral("%1 on page %2 at %3,%4 %5x%6 \"%7\"")
        .arg(int(e.voce))
        .arg(e.pagina + 1)
        .arg(e.mm.x())
        .arg(e.mm.y())
        .arg(e.mm.width())
        .arg(e.mm.height())
        .arg(e.testo);
}

} // namespace

class TestWorksheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void figure_at_real_size_centred();
    void long_text_leaves_the_figure_half_the_page_and_flows_on();
};

void TestWorksheetLayout::layout_data()
{
    QTest::addColumn<QList<QRect>>("bastelli");
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<bool>("casella");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("riduzione");
    QTest::addColumn<int>("pagine");

    const QStringList una{QStringLiteral("Quanto misura il perimetro?")};
    const QStringList due{QStringLiteral("Guarda bene la figura."), QStringLiteral("Quanti quadretti ci sono?")};
    const QString lunga = QStringLiteral("Conta i quadretti ").repeated(20); // 360 characters, 5 rows

    // The grid adds a square on every side of the figure.
    QTest::newRow("small figure at 1:1") << Cornice() << una << true << A4_STAMPANTE << 1 << 1;
    QTest::newRow("18 squares and the grid's border fill the 200 mm width at 1:1")
        << (Fila(1) << QRect(10, 0, 8, 1)) << una << true << A4_STAMPANTE << 1 << 1;
    QTest::newRow("19 squares need 1:2") << (Fila(1) << QRect(10, 0, 9, 1)) << una << true << A4_STAMPANTE << 2 << 1;
    QTest::newRow("wide figure at 1:2") << Fila(3) << una << true << A4_STAMPANTE << 2 << 1;
    QTest::newRow("58 squares and the border exactly fill the width at 1:3")
        << (Fila(5) << QRect(50, 0, 8, 1)) << una << true << A4_STAMPANTE << 3 << 1;
    QTest::newRow("59 squares need 1:4") << (Fila(5) << QRect(50, 0, 9, 1)) << una << true << A4_STAMPANTE << 4
                                         << 1;
    // Below the name line the text and the box must fit as well: 288 - 15 - 4 - 6 - (6 + 7 + 6 + 15) mm.
    QTest::newRow("tall figure at 1:2") << Colonna(3) << una << true << A4_STAMPANTE << 2 << 1;
    QTest::newRow("tall figure, no text or box") << Colonna(2) << QStringList() << false << A4_STAMPANTE << 1 << 1;
    QTest::newRow("far from the sheet's corner, at 1:1")
        << QList<QRect>{{900, 800, 5, 1}, {900, 801, 1, 3}} << due << true << A4_STAMPANTE << 1 << 1;
    QTest::newRow("no rods: text and box only") << QList<QRect>() << due << true << A4_STAMPANTE << 1 << 1;
    QTest::newRow("no solution: no box") << Cornice() << una << false << A4_STAMPANTE << 1 << 1;
    QTest::newRow("blank lines are left out") << Cornice() << QStringList{QStringLiteral("  "), una.front()} << true
                                              << A4_STAMPANTE << 1 << 1;
    QTest::newRow("wrapped lines on a small page") << Colonna(1) << QStringList{lunga, lunga} << true
                                                   << A5_ORIZZONTALE << 3 << 2;
}

// Whatever the task: the line for the name and the date on top of every page; the figure at the
// reduction that fits, on the first page and inside the limits, on a grid of its squares one square
// wider all round; its scale written under it only when reduced; the text lines in order, then the box, all below
// the figure, inside the limits and clear of each other and of the foot; the file name at the foot
// of every page; no text but the task's own, the scale and the file name.
void TestWorksheetLayout::layout()
{
    QFETCH(QList<QRect>, bastelli);
    QFETCH(QStringList, righe);
    QFETCH(bool, casella);
    QFETCH(QSizeF, area);
    QFETCH(int, riduzione);
    QFETCH(int, pagine);

    const SchedaImpaginata s = Impagina_Scheda(Scheda(bastelli, righe, casella), area, Misura_Finta);
    QCOMPARE(s.riduzione, riduzione);
    QCOMPARE(s.pagine, pagine);
    const QRectF limiti(QPointF(1, 1), QPointF(std::round(area.width() - 1), std::round(area.height() - 1)));

    const QList<ElementoScheda> figura = Voci(s, VoceScheda::Bastello);
    QCOMPARE(figura.size(), bastelli.size());
    for (qsizetype i = 0; i < figura.size(); ++i) {
        QCOMPARE(figura[i].pagina, 0);
        QCOMPARE(figura[i].lunghezza, std::max(bastelli[i].width(), bastelli[i].height()));
        QVERIFY(Vicini(figura[i].mm.width(), 10.0 * bastelli[i].width() / riduzione));
        QVERIFY(Vicini(figura[i].mm.height(), 10.0 * bastelli[i].height() / riduzione));
        QVERIFY2(limiti.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(figura[i].mm), qPrintable(Descrivi(figura[i])));
    }

    const QList<ElementoScheda> griglia = Voci(s, VoceScheda::Griglia);
    QCOMPARE(griglia.size(), figura.isEmpty() ? 0 : 1);
    if (!figura.isEmpty()) {
        const double lato = 10.0 / riduzione;
        const QRectF attesa = Ingombro(figura).adjusted(-lato, -lato, lato, lato);
        QVERIFY2(Vicini(griglia.front().mm.left(), attesa.left()) && Vicini(griglia.front().mm.top(), attesa.top()) &&
                     Vicini(griglia.front().mm.right(), attesa.right()) &&
                     Vicini(griglia.front().mm.bottom(), attesa.bottom()),
                 qPrintable(Descrivi(griglia.front())));
        QCOMPARE(griglia.front().pagina, 0);
        QVERIFY2(limiti.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(griglia.front().mm), qPrintable(Descrivi(griglia.front())));
    }
    const double sotto_figura = figura.isEmpty() ? 1 : griglia.front().mm.bottom();

    const QList<ElementoScheda> scala = Voci(s, VoceScheda::Scala);
    QCOMPARE(scala.size(), riduzione > 1 ? 1 : 0);
    if (riduzione > 1)
        QCOMPARE(scala.front().testo, QStringLiteral("Scala 1:%1").arg(riduzione));

    // The task's block, in reading order: scale, lines, box; each below the one before, or on a later page.
    QList<ElementoScheda> blocco = scala;
    QStringList righe_piene;
    for (const QString& r : righe)
        if (!r.trimmed().isEmpty())
            righe_piene << r;
    const QList<ElementoScheda> linee = Voci(s, VoceScheda::Riga);
    QCOMPARE(linee.size(), righe_piene.size());
    for (qsizetype i = 0; i < linee.size(); ++i)
        QCOMPARE(linee[i].testo, righe_piene[i]);
    blocco << linee << Voci(s, VoceScheda::Casella);
    QCOMPARE(Voci(s, VoceScheda::Casella).size(), casella ? 1 : 0);
    for (qsizetype i = 0; i < blocco.size(); ++i) {
        const ElementoScheda& e = blocco[i];
        QVERIFY2(limiti.contains(e.mm), qPrintable(Descrivi(e)));
        if (e.pagina == 0)
            QVERIFY2(e.mm.top() >= sotto_figura, qPrintable(Descrivi(e) + QStringLiteral(" overlaps the figure")));
        if (i > 0 && e.pagina == blocco[i - 1].pagina)
            QVERIFY2(e.mm.top() >= blocco[i - 1].mm.bottom(), qPrintable(Descrivi(e)));
        if (i > 0)
            QVERIFY(e.pagina >= blocco[i - 1].pagina);
    }

    const QList<ElementoScheda> piedi = Voci(s, VoceScheda::Piede);
    QCOMPARE(piedi.size(), pagine);
    for (int p = 0; p < pagine; ++p) {
        const ElementoScheda& piede = piedi[p];
        QCOMPARE(piede.pagina, p);
        QCOMPARE(piede.testo, QStringLiteral("Fig_001.txt"));
        QVERIFY(Vicini(piede.mm.bottom(), limiti.bottom()));
        for (const ElementoScheda& e : s.elementi)
            if (e.pagina == p && e.voce != VoceScheda::Piede)
                QVERIFY2(e.mm.bottom() < piede.mm.top(),
                         qPrintable(Descrivi(e) + QStringLiteral(" runs into the foot")));
    }

    const QList<ElementoScheda> intestazioni = Voci(s, VoceScheda::Intestazione);
    QCOMPARE(intestazioni.size(), pagine);
    for (int p = 0; p < pagine; ++p) {
        const ElementoScheda& testa = intestazioni[p];
        QCOMPARE(testa.pagina, p);
        QCOMPARE(testa.testo, QStringLiteral("Nome ____________  Data ________"));
        QVERIFY(Vicini(testa.mm.top(), limiti.top()));
        for (const ElementoScheda& e : s.elementi)
            if (e.pagina == p && e.voce != VoceScheda::Intestazione)
                QVERIFY2(e.mm.top() > testa.mm.bottom(), qPrintable(Descrivi(e) + QStringLiteral(" runs into the name line")));
    }

    QCOMPARE(griglia.size() + figura.size() + scala.size() + linee.size() + Voci(s, VoceScheda::Casella).size() +
                 intestazioni.size() + piedi.size(),
             qsizetype(s.elementi.size()));
}

// The frame of 5 x 5 squares: a rod of 5 is 50 by 10 mm, the figure and its grid of 7 x 7 squares
// sit in the middle of the 200 mm width, below the name line.
void TestWorksheetLayout::figure_at_real_size_centred()
{
    const SchedaImpaginata s =
        Impagina_Scheda(Scheda(Cornice(), {QStringLiteral("Quanto misura il perimetro?")}, true), A4_STAMPANTE,
                        Misura_Finta);
    const QList<ElementoScheda> figura = Voci(s, VoceScheda::Bastello);
    QCOMPARE(Voci(s, VoceScheda::Intestazione).at(0).mm, QRectF(1, 1, 200, 8));
    QCOMPARE(Voci(s, VoceScheda::Griglia).at(0).mm, QRectF(66, 15, 70, 70));
    QCOMPARE(figura.at(0).mm, QRectF(76, 25, 50, 10));
    QCOMPARE(figura.at(1).mm, QRectF(76, 65, 50, 10));
    QCOMPARE(figura.at(3).mm, QRectF(116, 35, 10, 30));
    QCOMPARE(Voci(s, VoceScheda::Riga).at(0).mm, QRectF(1, 91, 200, 7));
    QCOMPARE(Voci(s, VoceScheda::Casella).at(0).mm, QRectF(1, 104, 50, 15));
}

// Text that would leave the figure less than half the page: the figure gets half and is reduced to
// fit it, and the lines that find no room go on to the next page.
void TestWorksheetLayout::long_text_leaves_the_figure_half_the_page_and_flows_on()
{
    QStringList molte;
    for (int i = 0; i < 40; ++i)
        molte << QStringLiteral("Riga %1").arg(i + 1);
    const SchedaImpaginata s = Impagina_Scheda(Scheda(Colonna(2), molte, true), A4_STAMPANTE, Misura_Finta);
    // Half of 263 mm is 131.5: 220 mm of figure and grid, and the scale, need 1:2.
    QCOMPARE(s.riduzione, 2);
    QCOMPARE(s.pagine, 2);
    const QList<ElementoScheda> linee = Voci(s, VoceScheda::Riga);
    QCOMPARE(linee.front().pagina, 0);
    QCOMPARE(linee.back().pagina, 1);
    const auto prima_seconda =
        std::find_if(linee.begin(), linee.end(), [](const ElementoScheda& e) { return e.pagina == 1; });
    QCOMPARE(prima_seconda->mm.top(), 15.0);
    QCOMPARE(Voci(s, VoceScheda::Casella).front().pagina, 1);
}

BASTELLI_TEST(TestWorksheetLayout)
#include "test_worksheet_layout.moc"
