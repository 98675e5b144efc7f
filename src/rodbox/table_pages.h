#pragma once

#include "rodbox/print_pages.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

// A table of text for paper: a title, a header repeated at the top of every page, and rows.
struct TabellaStampa
{
    QString titolo;
    QStringList intestazione; // a "\n" splits a heading over its two lines
    QList<QStringList> righe;
};

// How many rows fit on a page of that printable height, below the title and the header; at least one.
int Righe_Per_Pagina(double altezza_mm);
// Column widths in millimetres: the first twice as wide as each of the others, all filling the width.
QList<double> Larghezze_Colonne(int colonne, double larghezza_mm);

// The table laid out for a printable area in millimetres: at least one page, even with no row.
PagineStampa Pagine_Tabella(const TabellaStampa& tabella, QSizeF area_mm);
