#pragma once

#include "core/rod_catalogue.h"
#include "rodbox/print_layout.h"
#include "rodbox/print_pages.h"

class QPainter;

// One page of rods in their colours; the white rod also gets a black outline one device dot
// wide, so that it shows on white paper. The painter measures in millimetres.
void Disegna_Pagina_Bastelli(QPainter& pittore, const PaginaBastelli& pagina, const TabellaColori& colori);

PagineStampa Pagine_Bastelli(PagineBastelli pagine, const TabellaColori& colori);
