#pragma once

#include "core/rod_catalogue.h"
#include "rodbox/print_pages.h"
#include "rodbox/worksheet_layout.h"

// The height a task line takes on the worksheet, wrapped at that width, in the font it is printed
// in: the measure Impagina_Scheda needs.
double Misura_Riga_Scheda(const QString& testo, double larghezza_mm);

// The worksheet's pages. Rods in their colours with a black outline, or only the outline, for
// colouring in, over a light grey grid of their squares; the answer box empty; the text in a plain
// face a child reads easily.
PagineStampa Pagine_Scheda(SchedaImpaginata scheda, const TabellaColori& colori, bool solo_contorni);
