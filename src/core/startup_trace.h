#pragma once

// For the start-up benchmark (bench/bench_startup.sh): when BASTELLI_BENCH_FIRST_PAINT is set, each
// step of the start prints "step <name> <us>" to stderr, the wall clock in microseconds since the
// epoch, so the launcher can tell where the time before the first paint went. Otherwise nothing.
// Names are single words: the launcher splits on blanks.
void Segna_Passo(const char* passo);
