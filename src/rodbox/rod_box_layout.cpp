/*
 * Works out the rod box's fixed geometry from one left edge and a 24 px pitch: where each rod and
 * its vertical twin sit, where the number labels go, and the lines of the background grid.
 */
#include "rodbox/rod_box_layout.h"

#include "core/rod_catalogue.h"

#include <array>

namespace {

constexpr int SINISTRA_BASTELLI = 29;
constexpr int CIMA_BASTELLI = 2;
constexpr int PASSO_BASTELLI = 24;

int cima_bastello(int i)
{
    // Rod 0 starts at y 2 and rod 9 at 2 + 24 * 9 = 218.
    return CIMA_BASTELLI + PASSO_BASTELLI * i;
}

} // namespace

QRect Posto_Label1(int indice)
{
    if (indice < 0 || indice >= 2 * NUMERO_BASTELLI_BOX)
        return {};
    // Indices 10..19 fold onto 0..9, so twin 13 shares rod 3's top-left corner; the length is i +
    // 1, and the flag picks the vertical shape.
    const int i = indice % NUMERO_BASTELLI_BOX;
    return QRect(QPoint(SINISTRA_BASTELLI, cima_bastello(i)), Dimensione_Bastello(i + 1, indice >= NUMERO_BASTELLI_BOX));
}

QRect Posto_Label2(int indice)
{
    // Hand-placed in the designed layout, not on the rods' pitch.
    static constexpr std::array<int, NUMERO_BASTELLI_BOX> cime{6, 30, 53, 76, 101, 125, 149, 173, 197, 220};
    static constexpr std::array<int, NUMERO_BASTELLI_BOX> sinistre{14, 15, 15, 15, 15, 15, 15, 15, 15, 7};
    if (indice < 0 || indice >= NUMERO_BASTELLI_BOX)
        return {};
    const int larghezza = indice == NUMERO_BASTELLI_BOX - 1 ? 18 : 9;
    return QRect(sinistre[indice], cime[indice], larghezza, 19);
}

QString Testo_Label2(int indice)
{
    return QString::number(indice + 1);
}

Griglia_Box Linee_Griglia_Box(int larghezza_client)
{
    Griglia_Box griglia;
    // Columns start at x 29, step by LATO and include one that falls exactly on the client width.
    for (int x = SINISTRA_BASTELLI; x <= larghezza_client; x += LATO)
        griglia.verticali.push_back(x);
    for (int i = 0; i < NUMERO_BASTELLI_BOX; ++i)
        griglia.orizzontali.push_back(cima_bastello(i));
    // One more row closes the bottom: the last rod's top, 218, plus LATO.
    griglia.orizzontali.push_back(cima_bastello(NUMERO_BASTELLI_BOX - 1) + LATO);
    return griglia;
}
