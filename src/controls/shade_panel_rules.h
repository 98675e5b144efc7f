#pragma once

#include <QColor>
#include <QSize>
#include <Qt>
#include <vector>

// How the panel is shaded; any other value paints the back colour only.
constexpr int SFUMATURA_DALL_ALTO = 0;      // smooth, top to bottom, one line per row
constexpr int VENEZIANA_ORIZZONTALE = 1;    // stripes every StepWidth rows on the back colour
constexpr int SFUMATURA_DA_SINISTRA = 2;    // smooth, left to right, one line per column
constexpr int VENEZIANA_VERTICALE = 3;      // stripes every StepWidth columns

struct ImpostazioniSfumatura
{
    QColor Color1{255, 255, 255};
    QColor Color2{0, 255, 0};
    int Effect = VENEZIANA_ORIZZONTALE;
    qint16 StepWidth = 2;
};

// A colour as plain opaque RGB: whatever it was made from (a palette's colour, another colour
// spec) is read once, now.
QColor Colore_RGB(const QColor& colore);

// The property writes with their rules: a smooth effect sets the step to 1, stripes need a step
// of at least 2; a step of 0 or less becomes 1 (2 under stripes).
void Scrivi_Effect(ImpostazioniSfumatura& impostazioni, int effetto);
void Scrivi_StepWidth(ImpostazioniSfumatura& impostazioni, qint16 passo);

// The number of steps n of the shading; the table has n + 1 colours and lines.
int Passi_Sfumatura(int effetto, int passo, QSize interno);

// n + 1 colours, entry j (j + 1) / n of the way from the first colour to the second, the running
// values kept within 0 .. 255; the first colour alone when n is 0.
std::vector<QColor> Colori_Sfumatura(const QColor& colore1, const QColor& colore2, int n);

// The width of a stripe, about half a step: 1, 1, 2, 3, 3, 4, 4 ... for steps 2, 3, 4, 5, 6, 7, 8.
// A step below 2 gives no width of its own: the previous painting's stays.
int Penna_Veneziana(int passo, int precedente);

// One line of the painting: a row (horizontal line at y) or a column (vertical line at x) across
// the whole panel, centred on its position when wider than one pixel.
struct LineaSfumatura
{
    int posizione;
    int spessore;
    QColor colore;
};

struct DisegnoSfumatura
{
    Qt::Orientation verso = Qt::Horizontal; // Horizontal: lines run left to right, one per row
    std::vector<LineaSfumatura> linee;
    int penna = 1;                           // the pen width the painting left
};

// The whole painting of a panel of the given inner size, drawn over the back colour.
DisegnoSfumatura Disegno_Sfumatura(const ImpostazioniSfumatura& impostazioni, QSize interno, int penna_precedente);
