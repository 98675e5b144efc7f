/*
 * Places the print panel's count boxes and pulls the widened box back inside the screen.
 */
#include "rodbox/print_panel_layout.h"

namespace {
constexpr int DISTANZA_DA_CHECK1 = 10;
constexpr int SOTTO_CIMA_BASTELLO = 2;
constexpr int DENTRO_SCHERMO = 9;
constexpr int LARGHEZZA_UDBOX = 45;
constexpr int ALTEZZA_UDBOX = 21;
} // namespace

QRect Posto_UDBox(int indice)
{
    if (indice < 0 || indice >= NUMERO_BASTELLI_BOX)
        return {};
    const QRect bastello = Posto_Label1(indice);
    // Every count box gets x = 253 + 27 + 10 = 290; only y follows its rod.
    return {POSTO_CHECK1.left() + POSTO_CHECK1.width() + DISTANZA_DA_CHECK1, bastello.top() + SOTTO_CIMA_BASTELLO,
            LARGHEZZA_UDBOX, ALTEZZA_UDBOX};
}

QRect Posto_Box_Allargato(const QRect& esterno, const QRect& schermo)
{
    const int bordo_schermo = schermo.left() + schermo.width();
    if (esterno.left() + esterno.width() <= bordo_schermo)
        return esterno;
    // Example: on a 1920 px screen, a 344 px window at left 1700 reaches 2044, so it moves by -133
    // to left 1567, ending at 1911.
    return esterno.translated(bordo_schermo - DENTRO_SCHERMO - esterno.width() - esterno.left(), 0);
}
