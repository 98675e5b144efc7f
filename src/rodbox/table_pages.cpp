/*
 * Lays out a text table over printed pages and paints each page on demand. The rows per page and
 * the column widths are worked out once; the returned function then draws the title, the repeated
 * header and that page's slice of rows. Lengths are in millimetres, but text is drawn in a painter
 * scaled to tenths of a millimetre, so a font's pixel size becomes a physical length.
 */
#include "rodbox/table_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr double ALTEZZA_TITOLO_MM = 12;
constexpr double ALTEZZA_INTESTAZIONE_MM = 10;
constexpr double ALTEZZA_RIGA_MM = 6;
constexpr double MARGINE_CELLA_MM = 1;
constexpr double LINEA_MM = 0.2;
// Text is set in tenths of a millimetre, so that a font's pixel size is a length on any device.
constexpr double UNITA_PER_MM = 10;

QFont Carattere(double altezza_mm, bool grassetto)
{
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A 5 mm height becomes a pixel size of 50 and 2.8 mm becomes 28.
    carattere.setPixelSize(static_cast<int>(std::lround(altezza_mm * UNITA_PER_MM)));
    carattere.setBold(grassetto);
    return carattere;
}

void Testo(QPainter& pittore, const QRectF& posto_mm, const QString& testo, int allineamento)
{
    pittore.save();
    // The painter is scaled down tenfold and the rectangle up tenfold, so the box stays in place
    // while the font's units become tenths of a millimetre.
    pittore.scale(1 / UNITA_PER_MM, 1 / UNITA_PER_MM);
    const QRectF posto(posto_mm.topLeft() * UNITA_PER_MM, posto_mm.size() * UNITA_PER_MM);
    // The 1 mm inner margin applies only on the left and right.
    const QRectF dentro = posto.adjusted(MARGINE_CELLA_MM * UNITA_PER_MM, 0, -MARGINE_CELLA_MM * UNITA_PER_MM, 0);
    QStringList linee = testo.split(QLatin1Char('\n'));
    for (QString& linea : linee)
        linea = QFontMetricsF(pittore.font()).elidedText(linea, Qt::ElideRight, dentro.width());
    pittore.drawText(dentro, allineamento, linee.join(QLatin1Char('\n')));
    pittore.restore();
}

void Riga(QPainter& pittore, const QStringList& celle, const QList<double>& larghezze, double y, double altezza)
{
    double x = 0;
    for (int i = 0; i < larghezze.size(); ++i) {
        const QRectF cella(x, y, larghezze[i], altezza);
        pittore.drawRect(cella);
        // The first column is left aligned and the others centred; a row shorter than the header
        // prints its missing cells empty, through value().
        Testo(pittore, cella, celle.value(i), Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
        x += larghezze[i];
    }
}
} // namespace

int Righe_Per_Pagina(double altezza_mm)
{
    const double libera = altezza_mm - ALTEZZA_TITOLO_MM - ALTEZZA_INTESTAZIONE_MM;
    // A 297 mm height leaves 275 mm, which holds 45 rows; below 28 mm there is still room for one.
    return std::max(1, static_cast<int>(std::floor(libera / ALTEZZA_RIGA_MM)));
}

QList<double> Larghezze_Colonne(int colonne, double larghezza_mm)
{
    if (colonne <= 0)
        return {};
    // The first column counts as two parts: 4 columns over 150 mm make parts of 30 mm, so the
    // widths are 60, 30, 30 and 30.
    const double parte = larghezza_mm / (colonne + 1);
    QList<double> larghezze(colonne, parte);
    larghezze[0] = 2 * parte;
    return larghezze;
}

PagineStampa Pagine_Tabella(const TabellaStampa& tabella, QSizeF area_mm)
{
    const int per_pagina = Righe_Per_Pagina(area_mm.height());
    // Rounds up, so 46 rows at 45 a page take 2 pages, and zero rows still give one page with its
    // title and header.
    const int pagine = std::max(1, static_cast<int>((tabella.righe.size() + per_pagina - 1) / per_pagina));
    const QList<double> larghezze = Larghezze_Colonne(static_cast<int>(tabella.intestazione.size()), area_mm.width());
    return {pagine, [tabella, per_pagina, larghezze, pagine, area_mm](QPainter& pittore, int pagina) {
                pittore.setPen(QPen(Qt::black, LINEA_MM));
                pittore.setFont(Carattere(5, true));
                // The page number is added only when there is more than one page, as in "Title
                // (2/3)".
                const QString titolo = pagine > 1 ? QStringLiteral("%1 (%2/%3)").arg(tabella.titolo).arg(pagina + 1).arg(pagine)
                                                  : tabella.titolo;
                Testo(pittore, QRectF(0, 0, area_mm.width(), ALTEZZA_TITOLO_MM - 2), titolo, Qt::AlignLeft | Qt::AlignVCenter);
                pittore.setFont(Carattere(2.8, true));
                Riga(pittore, tabella.intestazione, larghezze, ALTEZZA_TITOLO_MM, ALTEZZA_INTESTAZIONE_MM);
                pittore.setFont(Carattere(3.2, false));
                // This page's rows run from pagina * per_pagina up to the next page's first row,
                // or to the end of the table.
                const qsizetype fine = std::min<qsizetype>(tabella.righe.size(), qsizetype(pagina + 1) * per_pagina);
                double y = ALTEZZA_TITOLO_MM + ALTEZZA_INTESTAZIONE_MM;
                for (qsizetype r = qsizetype(pagina) * per_pagina; r < fine; ++r, y += ALTEZZA_RIGA_MM)
                    Riga(pittore, tabella.righe[r], larghezze, y, ALTEZZA_RIGA_MM);
            }};
}
