#include "core/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

void Segna_Passo(const char* passo)
{
    // getenv, not Qt's: the first steps come before the application object.
    static const bool attiva = [] {
        const char* valore = std::getenv("BASTELLI_BENCH_FIRST_PAINT");
        return valore && *valore;
    }();
    if (!attiva)
        return;
    // The wall clock: the launcher reads the same one just before the process starts.
    using namespace std::chrono;
    const long long us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "step %s %lld\n", passo, us);
    std::fflush(stderr);
}
