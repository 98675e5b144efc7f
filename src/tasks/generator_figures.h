#pragma once

#include "tasks/generator_levels.h"
#include "tasks/task_record.h"

#include <vector>

// Where a generated figure may lie on the sheet of an 800 x 600 screen: the squares from column
// 1 to 18 and from row 1 to 13. So it stays above the text lines (from y 375) and the answer
// frame, clear of the bin and of the tally row at the bottom, and left of where the rod box opens
// (at the screen's right, from the sheet's second row), which would hide it on a small screen.
constexpr int COLONNA_FIGURA = 1;
constexpr int COLONNE_FIGURA = 18;
constexpr int RIGA_FIGURA = 1;
constexpr int RIGHE_FIGURA = 13;

// One figure of a level, with the top-left square of its box at (0, 0).
struct FiguraCatalogo
{
    Forma forma;
    int famiglia = 0;  // its family's place in the level
    int larghezza = 0; // of its box, in squares
    int altezza = 0;
    bool misto = false; // some strip of it is two rods
    std::vector<RecordBastello> bastelli;
};

// Every figure of the level's families that fits where a figure may lie, each once: of two
// families' figures with the same rods, the first is kept. Made once, on the first call.
const std::vector<FiguraCatalogo>& Figure_Livello(int tipo, int livello);
