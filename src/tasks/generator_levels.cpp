#include "tasks/generator_levels.h"

#include "tasks/task_types.h"

#include <array>

namespace {
using D = Domanda;
using F = Forma;
constexpr auto UGUALI = LatiScatola::Uguali;
constexpr auto DIVERSI = LatiScatola::Diversi;

using Livelli = std::array<std::vector<Famiglia>, LIVELLI>;

// Each level's answers and figures grow from the one before: a teacher of 8 to 9 year olds reads
// them in the guide.
const std::array<Livelli, NUMERO_TIPI> LIVELLI_PER_TIPO{{
    // Perimetri
    {{
        // Rectangles whose every row is one rod: a side is a rod's length or the count of rows.
        {{.forma = F::Rettangolo, .larghezza = {2, 10}, .altezza = {1, 4}, .domande = {D::Perimetro}}},
        // Sides of several rods, and hollow frames (their outer perimeter).
        {{.forma = F::Rettangolo, .larghezza = {6, 14}, .altezza = {2, 4}, .tagliata = true, .domande = {D::Perimetro}},
         {.forma = F::Cornice, .larghezza = {4, 10}, .altezza = {3, 6}, .domande = {D::Perimetro}},
         {.forma = F::Cornice, .larghezza = {9, 13}, .altezza = {3, 5}, .tagliata = true, .domande = {D::Perimetro}}},
        // Outlines that turn: L, T, U, cross and steps.
        {{.forma = F::L, .larghezza = {6, 10}, .altezza = {8, 12}, .spessore = {1, 2}, .domande = {D::Perimetro}},
         {.forma = F::T, .larghezza = {7, 13}, .altezza = {7, 12}, .spessore = {1, 3}, .domande = {D::Perimetro}},
         {.forma = F::U, .larghezza = {6, 10}, .altezza = {6, 10}, .spessore = {1, 2}, .domande = {D::Perimetro}},
         {.forma = F::Croce, .larghezza = {7, 13}, .altezza = {7, 13}, .spessore = {1, 3}, .domande = {D::Perimetro}},
         {.forma = F::Scala, .larghezza = {6, 10}, .altezza = {5, 10}, .spessore = {1, 2}, .domande = {D::Perimetro}}},
    }},
    // QAree
    {{
        {{.forma = F::Rettangolo, .larghezza = {2, 5}, .altezza = {2, 5}, .lati = UGUALI, .domande = {D::Area}}},
        {{.forma = F::Rettangolo, .larghezza = {6, 8}, .altezza = {6, 8}, .lati = UGUALI, .domande = {D::Area}},
         {.forma = F::Rettangolo, .larghezza = {6, 8}, .altezza = {6, 8}, .tagliata = true, .lati = UGUALI, .domande = {D::Area}}},
        // The largest squares, and squares with only a border of rods (the squares it encloses).
        {{.forma = F::Rettangolo, .larghezza = {9, 10}, .altezza = {9, 10}, .lati = UGUALI, .domande = {D::Area}},
         {.forma = F::Rettangolo, .larghezza = {9, 10}, .altezza = {9, 10}, .tagliata = true, .lati = UGUALI, .domande = {D::Area}},
         {.forma = F::Cornice, .larghezza = {6, 10}, .altezza = {6, 10}, .lati = UGUALI, .domande = {D::Area}},
         {.forma = F::Cornice, .larghezza = {6, 10}, .altezza = {6, 10}, .tagliata = true, .lati = UGUALI, .domande = {D::Area}}},
    }},
    // RAree
    {{
        {{.forma = F::Rettangolo, .larghezza = {3, 6}, .altezza = {2, 4}, .lati = DIVERSI, .domande = {D::Area}}},
        {{.forma = F::Rettangolo, .larghezza = {5, 10}, .altezza = {2, 5}, .lati = DIVERSI, .domande = {D::Area}},
         {.forma = F::Rettangolo, .larghezza = {5, 10}, .altezza = {2, 5}, .tagliata = true, .lati = DIVERSI, .domande = {D::Area}}},
        {{.forma = F::Rettangolo, .larghezza = {8, 16}, .altezza = {3, 7}, .tagliata = true, .lati = DIVERSI, .domande = {D::Area}},
         {.forma = F::Cornice, .larghezza = {6, 10}, .altezza = {4, 7}, .lati = DIVERSI, .domande = {D::Area}}},
    }},
    // Forme
    {{
        // Naming a square or a rectangle, solid or a frame: as many squares as rectangles.
        {{.forma = F::Rettangolo, .larghezza = {2, 6}, .altezza = {2, 6}, .lati = UGUALI, .domande = {D::Nome}},
         {.forma = F::Rettangolo, .larghezza = {3, 7}, .altezza = {2, 5}, .lati = DIVERSI, .domande = {D::Nome}},
         {.forma = F::Cornice, .larghezza = {3, 7}, .altezza = {3, 7}, .lati = UGUALI, .domande = {D::Nome}},
         {.forma = F::Cornice, .larghezza = {4, 8}, .altezza = {3, 6}, .lati = DIVERSI, .domande = {D::Nome}}},
        // The letters and figures of the starter tasks.
        {{.forma = F::L, .larghezza = {3, 5}, .altezza = {5, 8}, .domande = {D::Nome}},
         {.forma = F::T, .larghezza = {3, 7}, .altezza = {5, 8}, .domande = {D::Nome}},
         {.forma = F::U, .larghezza = {3, 6}, .altezza = {4, 8}, .domande = {D::Nome}},
         {.forma = F::E, .larghezza = {3, 5}, .altezza = {5, 9}, .domande = {D::Nome}},
         {.forma = F::F, .larghezza = {3, 5}, .altezza = {5, 9}, .domande = {D::Nome}},
         {.forma = F::H, .larghezza = {3, 6}, .altezza = {5, 9}, .domande = {D::Nome}},
         {.forma = F::Croce, .larghezza = {3, 9}, .altezza = {3, 9}, .domande = {D::Nome}},
         {.forma = F::Scala, .larghezza = {3, 10}, .altezza = {3, 6}, .spessore = {1, 2}, .domande = {D::Nome}}},
        // Counting the sides, the corners or the rods of a figure.
        {{.forma = F::Rettangolo, .larghezza = {6, 12}, .altezza = {3, 6}, .tagliata = true, .domande = {D::Bastelli}},
         {.forma = F::Cornice, .larghezza = {6, 12}, .altezza = {4, 8}, .tagliata = true, .domande = {D::Bastelli}},
         {.forma = F::L, .larghezza = {4, 8}, .altezza = {6, 10}, .spessore = {1, 2}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::T, .larghezza = {5, 9}, .altezza = {6, 10}, .spessore = {1, 2}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::U, .larghezza = {5, 9}, .altezza = {5, 10}, .spessore = {1, 2}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::E, .larghezza = {4, 7}, .altezza = {7, 11}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::H, .larghezza = {4, 7}, .altezza = {7, 11}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::Croce, .larghezza = {5, 11}, .altezza = {5, 11}, .spessore = {1, 3}, .domande = {D::Lati, D::Angoli, D::Bastelli}},
         {.forma = F::Scala, .larghezza = {4, 10}, .altezza = {4, 8}, .spessore = {1, 2}, .domande = {D::Lati, D::Angoli, D::Bastelli}}},
    }},
}};
} // namespace

const std::vector<Famiglia>& Famiglie_Livello(int tipo, int livello)
{
    static const std::vector<Famiglia> nessuna;
    if (tipo < 0 || tipo >= NUMERO_TIPI || livello < 1 || livello > LIVELLI)
        return nessuna;
    return LIVELLI_PER_TIPO[size_t(tipo)][size_t(livello - 1)];
}
