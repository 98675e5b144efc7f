/*
 * Turns a press on a box rod into a drag plan: which Label1 element is carried, its size and where
 * the pointer holds it. A left press carries the rod itself; a right press carries its vertical
 * twin, and only in the three listed activities.
 */
#include "rodbox/rod_box_drag.h"

#include "core/activity_kinds.h"
#include "core/input_codes.h"
#include "rodbox/rod_box_layout.h"

#include <cmath>

Presa_Box Decidi_Presa(int Tipo_Attivita, bool Modo_Edit, int Index, int Button, QPointF pos)
{
    Presa_Box presa;
    if (Index < 0 || Index >= NUMERO_BASTELLI_BOX)
        return presa;
    // During the area and perimeter tasks rods come only to the task editor.
    if (Tipo_Attivita == COMPITI && !Modo_Edit)
        return presa;
    // Floored to whole pixels, so 3.7 becomes 3 and -0.2 becomes -1.
    const QPoint sotto(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
    if (Button == PULSANTE_SINISTRO) {
        presa.trascina = true;
        presa.indice = Index;
        presa.Punto_Presa = sotto;
    } else if (Button == PULSANTE_DESTRO
               && (Tipo_Attivita == COSTRUISCI || Tipo_Attivita == COMPITI || Tipo_Attivita == QUADRATI_1)) {
        presa.trascina = true;
        presa.indice = Index + NUMERO_BASTELLI_BOX;
        // The twin is held at the rod's first square, 12 px in, at the press height, so the
        // pointer has to jump there first.
        presa.Punto_Presa = QPoint(X_PRIMO_QUADRATO, sotto.y());
        presa.sposta_puntatore = true;
    } else {
        return presa;
    }
    presa.dimensione = Posto_Label1(presa.indice).size();
    return presa;
}
