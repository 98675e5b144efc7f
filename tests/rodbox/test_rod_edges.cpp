#include "core/rod_catalogue.h"
#include "core/state.h"
#include "rodbox/rod_box.h"
#include "rodbox/rod_box_layout.h"
#include "sheet/rod.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"
#include "support/sheet_fixture.h"
#include "support/test_registry.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace {

// The widget as a screen with that many pixels to a program pixel shows it.
QImage Resa(QWidget& widget, qreal densita)
{
    QImage immagine((QSizeF(widget.size()) * densita).toSize(), QImage::Format_RGB32);
    immagine.setDevicePixelRatio(densita);
    immagine.fill(Qt::magenta);
    widget.render(&immagine);
    return immagine;
}

// What one straight walk from a rod's middle outwards finds: the black edge's width, and whether
// the rod's colour shows again just beyond it.
struct Lato
{
    int spessore = 0;
    bool colore_fuori = false;
};

Lato Misura_Lato(const QImage& immagine, QPoint centro, QPoint passo, QRgb colore)
{
    Lato lato;
    QPoint p = centro;
    const QRect dentro = immagine.rect();
    while (dentro.contains(p) && immagine.pixel(p) == colore)
        p += passo;
    while (dentro.contains(p) && immagine.pixel(p) == qRgb(0, 0, 0)) {
        ++lato.spessore;
        p += passo;
    }
    lato.colore_fuori = dentro.contains(p) && immagine.pixel(p) == colore;
    return lato;
}

// Each side of the rod at `logico` (program pixels of the rendered widget) is whole, as wide as the
// others, and has no colour beyond it.
void Verifica_Bastello(const QImage& immagine, const QRect& logico, const QColor& colore, const QString& nome)
{
    const qreal d = immagine.devicePixelRatio();
    const QPoint centro = (QPointF(logico.center()) * d).toPoint();
    // Beside the walk across a long rod there may be other rods; the middle of its first square will do.
    const QPoint primo = (QPointF(logico.topLeft() + QPointF(12.5, 12.5)) * d).toPoint();
    const QRgb c = colore.rgb();
    QVERIFY2(immagine.pixel(centro) == c, qPrintable(nome + QStringLiteral(": no colour in the middle")));
    const Lato lati[4] = {Misura_Lato(immagine, primo, {-1, 0}, c), Misura_Lato(immagine, centro, {1, 0}, c),
                          Misura_Lato(immagine, primo, {0, -1}, c), Misura_Lato(immagine, primo, {0, 1}, c)};
    const char* nomi[4] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        const QString dove = QStringLiteral("%1 at %2, %3 side").arg(nome).arg(d).arg(QLatin1String(nomi[i]));
        QVERIFY2(lati[i].spessore > 0, qPrintable(dove + QStringLiteral(": no edge")));
        QVERIFY2(lati[i].spessore == lati[0].spessore,
                 qPrintable(dove + QStringLiteral(": %1 pixels wide, the left %2").arg(lati[i].spessore).arg(lati[0].spessore)));
        QVERIFY2(!lati[i].colore_fuori, qPrintable(dove + QStringLiteral(": colour beyond the edge")));
    }
}

const QList<qreal> FATTORI{1, 1.25, 1.5, 1.75, 2.75};

// The black rod's edge cannot be told from its colour: here it is grey.
TabellaColori Colori_Misurabili()
{
    TabellaColori colori = Crea_Colori_Bastelli();
    colori[6] = QColor(128, 128, 128);
    return colori;
}

} // namespace

class TestRodEdges : public QObject
{
    Q_OBJECT

private slots:
    void box_rods_have_four_equal_edges_data();
    void box_rods_have_four_equal_edges();
    void sheet_rods_have_four_equal_edges_data();
    void sheet_rods_have_four_equal_edges();
};

void TestRodEdges::box_rods_have_four_equal_edges_data()
{
    QTest::addColumn<qreal>("densita");
    for (qreal d : FATTORI)
        QTest::addRow("factor %g", d) << d;
}

// The rods overlap by one pixel in the box: the line between two rods is one edge, as wide as the others.
void TestRodEdges::box_rods_have_four_equal_edges()
{
    QFETCH(qreal, densita);
    Stato stato;
    stato.Colori_Bastelli = Colori_Misurabili();
    QWidget proprietario;
    FrmBox box(stato, &proprietario);
    const QImage immagine = Resa(box, densita);
    for (int i = 0; i < NUMERO_BASTELLI_BOX; ++i)
        if (!QTest::currentTestFailed())
            Verifica_Bastello(immagine, Posto_Label1(i), stato.Colori_Bastelli[size_t(i)],
                              QStringLiteral("box rod %1").arg(i + 1));
}

void TestRodEdges::sheet_rods_have_four_equal_edges_data()
{
    box_rods_have_four_equal_edges_data();
}

void TestRodEdges::sheet_rods_have_four_equal_edges()
{
    QFETCH(qreal, densita);
    const TabellaColori colori = Colori_Misurabili();
    FoglioDiProva banco({850, 600}, {0, 30, 850, 570});
    banco.mostra();
    QVERIFY(banco.esposto());
    Disegna_Sfondo(*banco.foglio);
    // Lying and standing, at places whose edges fall on every fraction of a screen pixel.
    std::vector<QRect> posti;
    for (int n = 1; n <= LUNGHEZZA_MAX; ++n) {
        posti.push_back(QRect(QPoint(25 * (n % 3), 50 * n - 25), Dimensione_Bastello(n, false)));
        posti.push_back(QRect(QPoint(275 + 50 * n, 25 * (n % 4)), Dimensione_Bastello(n, true)));
    }
    for (size_t i = 0; i < posti.size(); ++i) {
        auto* bastello = new Bastello(banco.foglio, int(i) + 1);
        bastello->setGeometry(posti[i]);
        bastello->setBackColor(colori[i / 2]);
        bastello->show();
    }
    const QImage immagine = Resa(*banco.foglio, densita);
    for (size_t i = 0; i < posti.size(); ++i)
        if (!QTest::currentTestFailed())
            Verifica_Bastello(immagine, posti[i], colori[i / 2], QStringLiteral("sheet rod %1").arg(i / 2 + 1));
}

BASTELLI_TEST(TestRodEdges)
#include "test_rod_edges.moc"
