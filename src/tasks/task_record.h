#pragma once

#include "core/placement.h"
#include "core/sheet_top.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// Farther than this from the sheet's origin nothing is shown on any screen, and the pixel sums
// stay far from overflow: a record beyond it is skipped.
constexpr int QUADRATI_MAX = 10000;
constexpr int PIXEL_MAX = QUADRATI_MAX * LATO;

// A rod in squares: L, T its first square, W by H its size.
struct RecordBastello
{
    int L = 0;
    int T = 0;
    int W = 0;
    int H = 0;

    int lunghezza() const { return W > H ? W : H; }
    bool verticale() const { return H > W; }
    QRect pixel() const { return {LATO * L, LATO * T, LATO * W, LATO * H}; }
    friend bool operator==(const RecordBastello&, const RecordBastello&) = default;
};

// A text line or the solution: x, y, w in pixels as the file holds them, and the text.
struct RecordLinea
{
    int x = 0;
    int y = 0;
    int w = 0;
    QString testo;

    friend bool operator==(const RecordLinea&, const RecordLinea&) = default;
};

// "L,T,W,H". Nothing when the record cannot be a rod: its length is not 1 to 10, it is not one
// square thick, or it lies beyond QUADRATI_MAX. A part that is missing or not a number counts
// as 0, a value that fails to split as four zeros; numbers are rounded half to even.
std::optional<RecordBastello> Leggi_Record_Bastello(const QString& valore);

// "x|y|w|text". Nothing when the value fails to split or a number lies beyond PIXEL_MAX.
std::optional<RecordLinea> Leggi_Record_Linea(const QString& valore);

// What the task list shows of a task: the last part of its first text line.
std::optional<QString> Testo_Anteprima(const QString& info1);

// The rod at its nearest whole squares (free movement may have left it off the grid).
RecordBastello Record_Da_Bastello(const QRect& pixel_foglio);

// A text line at that place on the sheet, for the letter height of the sheet's font.
RecordLinea Record_Testo(const QRect& linea_foglio, const QString& testo, double altezza_lettera);

// The solution line at that place on the sheet; its text without blanks at either end.
RecordLinea Record_Soluzione(const QRect& linea_foglio, const QString& testo);

QString Testo_Record(const RecordBastello& r);
QString Testo_Record(const RecordLinea& r);

// Where the sheet shows the records. For the child: the typed text starts at Inizio_Testo, and
// the answer is framed by Cornice_Risposta (edges included) with the answer box inside it.
// In the editor: the text lines and the solution line are laid at their Posto.
QPoint Inizio_Testo(const RecordLinea& linea, int altezza_lettera);
Rettangolo Cornice_Risposta(const RecordLinea& soluzione);
QRect Posto_Casella_Risposta(const RecordLinea& soluzione);
QRect Posto_Linea(const RecordLinea& linea);
QRect Posto_Soluzione(const RecordLinea& soluzione);
