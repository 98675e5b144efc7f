#pragma once

#include "core/file_errors.h"

#include <QSizeF>
#include <QString>

struct PagineStampa;

// PDF pages are A4 portrait with a 10 mm margin all round (the PDF writer keeps whole points: 28 pt,
// 9.9 mm): most printers reach that far, so the file prints at real size ("actual size") on
// whatever printer the teacher finds.
constexpr double MARGINE_PDF_MM = 10;
QSizeF Area_Pdf();

// Where the save dialog starts: the home folder.
QString Percorso_Pdf_Proposto(const QString& nome_file);

// Writes the pages as a PDF, replacing the file only once the whole PDF is on the disk: a full disk
// or any other failure leaves the old file whole, and says why.
ErroreFile Salva_Pdf(const QString& percorso, const PagineStampa& pagine);
