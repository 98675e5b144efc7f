#include "rodbox/worksheet_pages.h"

#include "rodbox/print_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Text is set in hundredths of a millimetre: a font's pixel size is a length whatever the
// device's resolution, so the text measured for the layout is the text printed.
constexpr double UNITA_PER_MM = 100;
constexpr double MM_PER_PUNTO = 25.4 / 72;

constexpr double CORPO_RIGA_PT = 14;
constexpr double CORPO_SCALA_PT = 10;
constexpr double CORPO_PIEDE_PT = 8;
constexpr double CONTORNO_BASTELLO_MM = 0.3;
constexpr double CONTORNO_CASELLA_MM = 0.4;
constexpr double LINEA_GRIGLIA_MM = 0.2;
// Light enough that the rods' black outlines and the text stand out, dark enough to count squares by.
const QColor COLORE_GRIGLIA(0xC8, 0xC8, 0xC8);

QFont Carattere_Scheda(double corpo_pt)
{
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    carattere.setPixelSize(static_cast<int>(std::lround(corpo_pt * MM_PER_PUNTO * UNITA_PER_MM)));
    return carattere;
}

// The lines of a text wrapped at that width, between words where it can, anywhere where a word
// alone is wider; in hundredths of a millimetre.
struct TestoDisposto
{
    std::unique_ptr<QTextLayout> layout;
    double altezza = 0;
};

TestoDisposto Disponi(const QString& testo, const QFont& carattere, double larghezza_mm)
{
    TestoDisposto disposto;
    disposto.layout = std::make_unique<QTextLayout>(testo, carattere);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposto.layout->setTextOption(opzioni);
    const QFontMetricsF metriche(carattere);
    disposto.layout->beginLayout();
    for (QTextLine riga = disposto.layout->createLine(); riga.isValid(); riga = disposto.layout->createLine()) {
        riga.setLineWidth(larghezza_mm * UNITA_PER_MM);
        riga.setPosition(QPointF(0, disposto.altezza));
        disposto.altezza += metriche.lineSpacing();
    }
    disposto.layout->endLayout();
    return disposto;
}

void Scrivi(QPainter& pittore, const QRectF& mm, const QString& testo, double corpo_pt)
{
    const TestoDisposto disposto = Disponi(testo, Carattere_Scheda(corpo_pt), mm.width());
    pittore.save();
    pittore.scale(1 / UNITA_PER_MM, 1 / UNITA_PER_MM);
    pittore.setPen(Qt::black);
    disposto.layout->draw(&pittore, mm.topLeft() * UNITA_PER_MM);
    pittore.restore();
}

// One line, cut short with an ellipsis when it is wider than its place.
void Scrivi_Riga_Corta(QPainter& pittore, const QRectF& mm, const QString& testo, double corpo_pt)
{
    const QFont carattere = Carattere_Scheda(corpo_pt);
    const QRectF posto(mm.topLeft() * UNITA_PER_MM, mm.size() * UNITA_PER_MM);
    pittore.save();
    pittore.scale(1 / UNITA_PER_MM, 1 / UNITA_PER_MM);
    pittore.setFont(carattere);
    pittore.setPen(Qt::black);
    pittore.drawText(posto, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     QFontMetricsF(carattere).elidedText(testo, Qt::ElideMiddle, posto.width()));
    pittore.restore();
}

QPen Penna(double spessore_mm)
{
    QPen penna(Qt::black);
    penna.setWidthF(spessore_mm);
    penna.setJoinStyle(Qt::MiterJoin);
    return penna;
}

// Lines as thin filled strips centred on the squares' edges: a strip is as exact on paper as a
// rod's rectangle, whatever the printer makes of a stroke's ends.
void Disegna_Griglia_Scheda(QPainter& pittore, const QRectF& mm, double lato)
{
    const double mezza = LINEA_GRIGLIA_MM / 2;
    const int colonne = static_cast<int>(std::lround(mm.width() / lato));
    const int righe = static_cast<int>(std::lround(mm.height() / lato));
    for (int i = 0; i <= colonne; ++i)
        pittore.fillRect(QRectF(mm.left() + i * lato - mezza, mm.top() - mezza, LINEA_GRIGLIA_MM,
                                mm.height() + LINEA_GRIGLIA_MM),
                         COLORE_GRIGLIA);
    for (int j = 0; j <= righe; ++j)
        pittore.fillRect(QRectF(mm.left() - mezza, mm.top() + j * lato - mezza, mm.width() + LINEA_GRIGLIA_MM,
                                LINEA_GRIGLIA_MM),
                         COLORE_GRIGLIA);
}

void Disegna_Pagina_Scheda(QPainter& pittore, const SchedaImpaginata& scheda, int pagina, const TabellaColori& colori,
                           bool solo_contorni)
{
    for (const ElementoScheda& e : scheda.elementi) {
        if (e.pagina != pagina)
            continue;
        switch (e.voce) {
        case VoceScheda::Griglia:
            Disegna_Griglia_Scheda(pittore, e.mm, double(LATO_STAMPA_MM) / scheda.riduzione);
            break;
        case VoceScheda::Bastello:
            if (!solo_contorni)
                pittore.fillRect(e.mm, colori.at(static_cast<size_t>(std::clamp(e.lunghezza, 1, LUNGHEZZA_MAX) - 1)));
            pittore.setPen(Penna(CONTORNO_BASTELLO_MM));
            pittore.setBrush(Qt::NoBrush);
            pittore.drawRect(e.mm);
            break;
        case VoceScheda::Casella:
            pittore.setPen(Penna(CONTORNO_CASELLA_MM));
            pittore.setBrush(Qt::NoBrush);
            pittore.drawRect(e.mm);
            break;
        case VoceScheda::Riga:
            Scrivi(pittore, e.mm, e.testo, CORPO_RIGA_PT);
            break;
        case VoceScheda::Scala:
            Scrivi_Riga_Corta(pittore, e.mm, e.testo, CORPO_SCALA_PT);
            break;
        case VoceScheda::Intestazione:
            Scrivi_Riga_Corta(pittore, e.mm, e.testo, CORPO_RIGA_PT);
            break;
        case VoceScheda::Piede:
            Scrivi_Riga_Corta(pittore, e.mm, e.testo, CORPO_PIEDE_PT);
            break;
        }
    }
}

} // namespace

double Misura_Riga_Scheda(const QString& testo, double larghezza_mm)
{
    return Disponi(testo, Carattere_Scheda(CORPO_RIGA_PT), larghezza_mm).altezza / UNITA_PER_MM;
}

PagineStampa Pagine_Scheda(SchedaImpaginata scheda, const TabellaColori& colori, bool solo_contorni)
{
    const int numero = scheda.pagine;
    return {numero, [scheda = std::move(scheda), colori, solo_contorni](QPainter& pittore, int pagina) {
                Disegna_Pagina_Scheda(pittore, scheda, pagina, colori, solo_contorni);
            }};
}
