#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What a worksheet shows of a task. It has no place for the solution: what is not handed to the
// printing cannot end up on paper.
struct SchedaCompito
{
    std::vector<QRect> bastelli; // each rod in squares: left, top, width, height
    QStringList righe;           // the task's text lines, in order
    bool casella_risposta = false;
    QString nome_file; // printed small at the foot of every page
};

enum class VoceScheda { Griglia, Bastello, Scala, Riga, Casella, Intestazione, Piede };

struct ElementoScheda
{
    VoceScheda voce = VoceScheda::Bastello;
    int pagina = 0;
    QRectF mm;         // from the top-left corner of the printable area
    QString testo;     // Scala, Riga, Intestazione and Piede
    int lunghezza = 0; // Bastello: the rod's length, for its colour
    friend bool operator==(const ElementoScheda&, const ElementoScheda&) = default;
};

struct SchedaImpaginata
{
    int riduzione = 1; // the figure is drawn at 1:riduzione
    int pagine = 1;
    std::vector<ElementoScheda> elementi;
};

// The height in mm that a text line takes when wrapped at that width; the painting side measures
// with the font it prints in.
using MisuraTesto = std::function<double(const QString& testo, double larghezza_mm)>;

constexpr double ALTEZZA_CASELLA_MM = 15;
constexpr double LARGHEZZA_CASELLA_MM = 50;
constexpr double ALTEZZA_SCALA_MM = 6;
constexpr double ALTEZZA_PIEDE_MM = 4;
constexpr double ALTEZZA_INTESTAZIONE_MM = 8;

// Written at the top of every page, for the child's name and the day.
inline const QString TESTO_INTESTAZIONE = QStringLiteral("Nome ____________  Data ________");

// "Scala 1:2"
QString Testo_Scala(int riduzione);

// The worksheet within the same limits as the rods (1 mm inside the printable area): the line for
// the name and the date at the top of every page; the figure, centred, on a grid of its squares
// (the figure's bounds and one square more all round, so a child can count on paper), at 10 mm a
// square or at the smallest whole reduction that fits, with the scale written under it when
// reduced; then the text lines, then the answer box; the file name at the foot of every page. The
// figure keeps at least half the page; text that finds no room goes on to a next page.
SchedaImpaginata Impagina_Scheda(const SchedaCompito& scheda, QSizeF area_mm, const MisuraTesto& misura);
