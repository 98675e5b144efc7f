#pragma once

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

// A text line is a text area with a handle of this width at its right end.
constexpr int LARGHEZZA_MANIGLIA = 25;
// Over this many pixels at the right end the handle widens the line instead of moving it.
constexpr int BORDO_RIDIMENSIONA = 10;
constexpr int LARGHEZZA_MINIMA_LINEA = 50;

enum class ZonaLinea { Testo, Sposta, Ridimensiona };

// What lies under x (the control's own pixels) in a line that wide.
ZonaLinea Zona_Linea(int x, int larghezza);

// The text area fills the line but for the handle.
QRect Area_Testo(QSize linea);

// A drag of the handle: the line's rectangle and the pointer at the press, both in the parent's
// pixels, and what the press grabbed.
struct PresaLinea
{
    QRect rettangolo;
    QPoint puntatore;
    ZonaLinea zona = ZonaLinea::Sposta;
};

// Where the line is while the pointer is at `puntatore`: it follows the pointer from the press,
// never narrower than the minimum, and stays inside the parent as far as its size allows.
QRect Rettangolo_Trascinato(const PresaLinea& presa, QPoint puntatore, QSize genitore);

// The handle's edge: four rectangle outlines, corners included, drawn in this order over its
// fill; whatever falls left of the handle lies under the text area.
enum class ColoreBordo { Luce, Ombra, Nero };
struct TrattoBordo
{
    QRect contorno;
    ColoreBordo colore;
};
std::array<TrattoBordo, 4> Bordo_Maniglia(QSize linea);

// What the holder lets into a line besides the built-in rules. All are asked at every insertion.
struct RegoleInserimento
{
    std::function<bool(QChar)> carattere_ammesso; // empty: every character
    std::function<int()> lunghezza_massima;       // empty: no limit
    // What a text counts against that limit (the bytes it takes in a file, say); empty: its
    // characters.
    std::function<int(const QString&)> misura;
};

// A line break (CR LF counts as one), a tab or another blank control becomes a blank; other
// control characters go, so a line's text is always one line.
QString Testo_Su_Una_Riga(const QString& testo);

// The part of `inserito` a line keeps when the text `accanto` stays beside it: on one line, only
// digits, "," and "." when `numeri`, only what the holder admits, and no more than the holder's
// maximum length allows (the start kept, the rest cut, never within a character).
QString Inserimento_Ammesso(const QString& inserito, bool numeri, const RegoleInserimento& regole,
                            const QString& accanto);
