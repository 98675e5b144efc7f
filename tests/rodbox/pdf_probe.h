#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// A PDF read back with poppler's tools, as a printer would put it on paper: every closed shape
// with its bounds in millimetres from the page's top-left corner.
struct FormaPdf
{
    QRectF mm;
    QColor riempimento; // invalid when the shape is not filled
    QColor contorno;    // invalid when the shape is not stroked
    double spessore_contorno_mm = 0;
};

struct PaginaPdf
{
    QSizeF mm;
    QList<FormaPdf> forme;

    QList<FormaPdf> Riempite_Di(const QColor& colore) const;
};

// A word of the page's text as pdftotext reads it, with its box in millimetres.
struct ParolaPdf
{
    QString testo;
    QRectF mm;
};

// Why the PDF cannot be read back here (for a skip), or empty when it can.
QString Poppler_Mancante();
// Pages in the file, or -1 when it is no PDF.
int Pagine_Pdf(const QString& percorso);
// Page `pagina` (from 1).
std::optional<PaginaPdf> Leggi_Pagina_Pdf(const QString& percorso, int pagina);
// The words of page `pagina` (from 1), in reading order.
std::optional<QList<ParolaPdf>> Parole_Pdf(const QString& percorso, int pagina);
