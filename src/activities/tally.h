#pragma once

#include <QPoint>
#include <vector>

// The tally of right (1) and wrong (-1) answers, oldest first.
using Punteggio_Lista = std::vector<int>;

// How many 25-pixel squares fit in a row from x = 25 up to the bin's left edge.
int Capacita_Riga(int sinistra_cestino);

// Top-left corner of each entry's square: rows from the lowest whole grid row upwards.
std::vector<QPoint> Posizioni_Punteggio(int voci, int altezza_foglio, int sinistra_cestino);

// Two full rows: the tally restarts from the bottom-left.
bool Punteggio_Completo(int voci, int sinistra_cestino);
