/*
 * Reads and writes the records of a task file: a rod as "L,T,W,H" in squares and a text line as
 * "x|y|w|text" in pixels. The writers turn sheet rectangles into records and clamp them to the
 * range the readers accept, so anything written reads back. The place functions at the end turn a
 * line or answer record back into the rectangles it is drawn in.
 */
#include "tasks/task_record.h"

#include "core/rounding.h"
#include "core/routines.h"
#include "tasks/text_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString SEP_BASTELLO = QStringLiteral(",");
const QString SEP_LINEA = QStringLiteral("|");
constexpr int ALTEZZA_LINEA = LATO;

// A part that is not a number reads as 0; one that is no 32-bit whole number, as nothing.
std::optional<int> numero(const QStringList& parti, qsizetype i)
{
    // A missing part reads as 0; for example, "3,4" gives W and H of 0, which the rod check then
    // refuses.
    if (i >= parti.size())
        return 0;
    bool ok = false;
    const double v = parti[i].toDouble(&ok);
    if (!ok)
        return 0;
    // This range check comes before the conversion, so the rounded value always fits in an int:
    // "1e20" gives nothing, "abc" gives 0.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return Arrotonda(v);
}

bool entro(int v, int limite)
{
    return v >= -limite && v <= limite;
}

// A file holds no place its reader would skip: a line beyond every screen (wider than any, or
// below all of them with small letters) is written at the farthest place a record may hold.
RecordLinea nei_limiti(RecordLinea r)
{
    // The same ±PIXEL_MAX range Leggi_Record_Linea accepts.
    r.x = std::clamp(r.x, -PIXEL_MAX, PIXEL_MAX);
    r.y = std::clamp(r.y, -PIXEL_MAX, PIXEL_MAX);
    r.w = std::clamp(r.w, -PIXEL_MAX, PIXEL_MAX);
    return r;
}
}

std::optional<RecordBastello> Leggi_Record_Bastello(const QString& valore)
{
    RecordBastello r;
    // When the split gives nothing, the record as constructed goes through the same checks below.
    if (const std::optional<QStringList> parti = Dividi_Testo(valore, SEP_BASTELLO)) {
        const auto L = numero(*parti, 0), T = numero(*parti, 1), W = numero(*parti, 2), H = numero(*parti, 3);
        if (!L || !T || !W || !H)
            return std::nullopt;
        r = {*L, *T, *W, *H};
    }
    // A rod is one square thick: 1×5 passes, while 2×5, 0×5 and -3×1 fail, because their shorter
    // side is not 1.
    const int corto = std::min(r.W, r.H);
    if (corto != 1 || r.lunghezza() > LUNGHEZZA_MAX || !entro(r.L, QUADRATI_MAX) || !entro(r.T, QUADRATI_MAX))
        return std::nullopt;
    return r;
}

std::optional<RecordLinea> Leggi_Record_Linea(const QString& valore)
{
    const std::optional<QStringList> parti = Dividi_Testo(valore, SEP_LINEA);
    if (!parti)
        return std::nullopt;
    const auto x = numero(*parti, 0), y = numero(*parti, 1), w = numero(*parti, 2);
    if (!x || !y || !w || !entro(*x, PIXEL_MAX) || !entro(*y, PIXEL_MAX) || !entro(*w, PIXEL_MAX))
        return std::nullopt;
    // A record with only three parts gets an empty text.
    return RecordLinea{*x, *y, *w, parti->size() > 3 ? parti->at(3) : QString()};
}

std::optional<QString> Testo_Anteprima(const QString& info1)
{
    const std::optional<QStringList> parti = Dividi_Testo(info1, SEP_LINEA);
    if (!parti)
        return std::nullopt;
    return parti->back();
}

RecordBastello Record_Da_Bastello(const QRect& pixel_foglio)
{
    // A rod never gets a side under one square, even from a rectangle of zero width.
    const auto quadrati = [](int pixel) { return std::max(1, Arrotonda(pixel / double(LATO))); };
    return {Allinea_Coordinata(pixel_foglio.left()) / LATO, Allinea_Coordinata(pixel_foglio.top()) / LATO,
            quadrati(pixel_foglio.width()), quadrati(pixel_foglio.height())};
}

RecordLinea Record_Testo(const QRect& linea_foglio, const QString& testo, double altezza_lettera)
{
    const int x = Allinea_Coordinata(linea_foglio.left());
    // The top is aligned after being shifted by CIMA_FOGLIO, and the shift is taken off again
    // below; the stored y is that top plus one line height less the letter height.
    const int cima = Allinea_Coordinata(linea_foglio.top() + CIMA_FOGLIO);
    // The right edge is not aligned, so the width is measured from the aligned x to the edge as
    // given.
    const int destra = linea_foglio.left() + linea_foglio.width();
    return nei_limiti({x, Arrotonda(cima + ALTEZZA_LINEA - altezza_lettera) - CIMA_FOGLIO, destra - x, Senza_A_Capo(testo)});
}

RecordLinea Record_Soluzione(const QRect& linea_foglio, const QString& testo)
{
    const int x = Allinea_Coordinata(linea_foglio.left());
    const int destra = Allinea_Coordinata(linea_foglio.left() + linea_foglio.width());
    // Unlike a text line, the answer keeps CIMA_FOGLIO in its y, and its right edge is aligned
    // too; the readers below take y as the bottom of a line one ALTEZZA_LINEA high.
    return nei_limiti({x, Allinea_Coordinata(linea_foglio.top() + CIMA_FOGLIO), destra - x, Senza_A_Capo(testo).trimmed()});
}

QString Testo_Record(const RecordBastello& r)
{
    // The exact form Leggi_Record_Bastello reads back.
    return QStringLiteral("%1,%2,%3,%4").arg(r.L).arg(r.T).arg(r.W).arg(r.H);
}

QString Testo_Record(const RecordLinea& r)
{
    return QString::number(r.x) + SEP_LINEA + QString::number(r.y) + SEP_LINEA + QString::number(r.w) + SEP_LINEA
           + r.testo;
}

QPoint Inizio_Testo(const RecordLinea& linea, int altezza_lettera)
{
    return {linea.x, linea.y + ALTEZZA_LINEA - altezza_lettera};
}

Rettangolo Cornice_Risposta(const RecordLinea& soluzione)
{
    // The frame stops one square short of the record's width, leaving that square to its right.
    return {soluzione.x, soluzione.y - ALTEZZA_LINEA, soluzione.x + soluzione.w - LATO, soluzione.y};
}

QRect Posto_Casella_Risposta(const RecordLinea& soluzione)
{
    // The box lies one pixel inside the frame's left and top edges, and is as wide as the frame
    // less one pixel.
    return {soluzione.x + 1, soluzione.y - ALTEZZA_LINEA + 1, soluzione.w - LATO - 1, ALTEZZA_LINEA - 1};
}

QRect Posto_Linea(const RecordLinea& linea)
{
    return {linea.x, linea.y, linea.w, ALTEZZA_LINEA};
}

QRect Posto_Soluzione(const RecordLinea& soluzione)
{
    return {soluzione.x, soluzione.y - ALTEZZA_LINEA, soluzione.w, ALTEZZA_LINEA};
}
