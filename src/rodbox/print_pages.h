#pragma once

#include <QSizeF>
#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// A document for paper, laid out before any job exists: how many pages, and how to paint one.
// The painter handed to `disegna` measures in millimetres from the top-left corner of the
// printable area, whatever the device's resolution.
struct PagineStampa
{
    int numero = 0;
    std::function<void(QPainter&, int pagina)> disegna;
};

// Millimetres to the device's own units, from its resolution.
void Imposta_Millimetri(QPainter& pittore, const QPaintDevice& dispositivo);

// Paints every page on a printer or a PDF writer and ends the painter, which sends the job
// or writes the file. False when the device cannot be painted on or fails at the end.
bool Dipingi_Pagine(QPagedPaintDevice& dispositivo, const PagineStampa& pagine);
