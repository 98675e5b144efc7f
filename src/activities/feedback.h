#pragma once

#include "activities/tally.h"

class Foglio;

// What every judged answer leaves on the sheet, in the squares and the tasks alike: the tally of
// right and wrong answers (`Punteggio`) and the smile. Kept by the main window.
class Riscontro
{
public:
    explicit Riscontro(Foglio& foglio);

    // Paints the smile into the sheet's persistent image at (free width / divisore_x, free height /
    // divisore_y), or at the nearest place that covers none of the task's lines; with `conta` a
    // right answer is added to the tally first.
    void Mostra_Smile(double divisore_x, double divisore_y, bool conta);
    // Draws the tally from the bottom-left; two full rows start it again.
    void Disegna_Punteggio();

    Punteggio_Lista Punteggio;

private:
    Foglio& m_foglio;
};
