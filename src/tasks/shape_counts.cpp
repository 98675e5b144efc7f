#include "tasks/shape_counts.h"

#include <algorithm>

namespace {
// Far more squares than any sheet has.
constexpr qint64 QUADRATI_CONTATI_MAX = 1 << 20;
}

int Angoli_Contorno(const std::vector<RecordBastello>& bastelli)
{
    if (bastelli.empty())
        return 0;
    int x0 = bastelli.front().L, y0 = bastelli.front().T, x1 = x0, y1 = y0;
    for (const RecordBastello& r : bastelli) {
        x0 = std::min(x0, r.L);
        y0 = std::min(y0, r.T);
        x1 = std::max(x1, r.L + r.W);
        y1 = std::max(y1, r.T + r.H);
    }
    const qint64 w = qint64(x1) - x0, h = qint64(y1) - y0;
    if (w * h > QUADRATI_CONTATI_MAX)
        return 0;
    std::vector<bool> coperto(size_t(w * h), false);
    for (const RecordBastello& r : bastelli)
        for (int y = r.T; y < r.T + r.H; ++y)
            for (int x = r.L; x < r.L + r.W; ++x)
                coperto[size_t((y - y0) * w + (x - x0))] = true;
    const auto pieno = [&](qint64 x, qint64 y) { return x >= 0 && y >= 0 && x < w && y < h && coperto[size_t(y * w + x)]; };

    // At each corner of the grid, the four squares around it: one or three covered is a turn of
    // the outline; two across the corner are two turns.
    int angoli = 0;
    for (qint64 y = 0; y <= h; ++y)
        for (qint64 x = 0; x <= w; ++x) {
            const bool a = pieno(x - 1, y - 1), b = pieno(x, y - 1), c = pieno(x - 1, y), d = pieno(x, y);
            const int n = a + b + c + d;
            if (n == 1 || n == 3)
                ++angoli;
            else if (n == 2 && a == d)
                angoli += 2;
        }
    return angoli;
}
