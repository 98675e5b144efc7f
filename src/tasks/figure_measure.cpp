#include "tasks/figure_measure.h"

#include <algorithm>

namespace {
// The figures of one sheet give a few hundred lines of each kind; a spread beyond this is no
// figure anyone drew, and is not measured rather than exhausting memory.
constexpr qint64 CELLE_MAX = qint64(1) << 22;

// The distinct edges of the rods along one axis, with one more at either end, so that the
// compressed grid has a ring of outside all around.
std::vector<qint64> bordi(const std::vector<RecordBastello>& bastelli, bool orizzontale)
{
    std::vector<qint64> b;
    for (const RecordBastello& r : bastelli) {
        const qint64 inizio = orizzontale ? r.L : r.T;
        b.push_back(inizio);
        b.push_back(inizio + (orizzontale ? r.W : r.H));
    }
    const auto [minimo, massimo] = std::minmax_element(b.begin(), b.end());
    const qint64 primo = *minimo - 1, ultimo = *massimo + 1;
    b.push_back(primo);
    b.push_back(ultimo);
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

qint64 indice(const std::vector<qint64>& b, qint64 v)
{
    return std::lower_bound(b.begin(), b.end(), v) - b.begin();
}
}

MisuraFigura Misura_Figura(const std::vector<RecordBastello>& bastelli)
{
    MisuraFigura misura;
    if (bastelli.empty())
        return misura;
    const std::vector<qint64> xs = bordi(bastelli, true), ys = bordi(bastelli, false);
    const qint64 nx = qint64(xs.size()) - 1, ny = qint64(ys.size()) - 1;
    if (nx * ny > CELLE_MAX)
        return misura;

    // How many rods cover each cell: a difference table summed up.
    std::vector<qint32> coperte(size_t((nx + 1) * (ny + 1)), 0);
    const auto a = [&](qint64 i, qint64 j) -> qint32& { return coperte[size_t(j * (nx + 1) + i)]; };
    for (const RecordBastello& r : bastelli) {
        const qint64 x0 = indice(xs, r.L), x1 = indice(xs, qint64(r.L) + r.W);
        const qint64 y0 = indice(ys, r.T), y1 = indice(ys, qint64(r.T) + r.H);
        ++a(x0, y0);
        --a(x1, y0);
        --a(x0, y1);
        ++a(x1, y1);
    }
    for (qint64 j = 0; j < ny; ++j)
        for (qint64 i = 0; i < nx; ++i) {
            a(i, j) += (i > 0 ? a(i - 1, j) : 0) + (j > 0 ? a(i, j - 1) : 0) - (i > 0 && j > 0 ? a(i - 1, j - 1) : 0);
        }
    for (qint64 j = 0; j < ny; ++j)
        for (qint64 i = 0; i < nx; ++i)
            misura.sovrapposti = misura.sovrapposti || a(i, j) > 1;

    // The outside: empty cells reached from the ring, side by side (not across corners).
    std::vector<bool> fuori(size_t(nx * ny), false);
    const auto cella = [nx](qint64 i, qint64 j) { return size_t(j * nx + i); };
    std::vector<std::pair<qint64, qint64>> da_visitare{{0, 0}};
    fuori[0] = true;
    while (!da_visitare.empty()) {
        const auto [i, j] = da_visitare.back();
        da_visitare.pop_back();
        const std::pair<qint64, qint64> vicini[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
        for (const auto& [vi, vj] : vicini) {
            if (vi < 0 || vj < 0 || vi >= nx || vj >= ny || fuori[cella(vi, vj)] || a(vi, vj) > 0)
                continue;
            fuori[cella(vi, vj)] = true;
            da_visitare.emplace_back(vi, vj);
        }
    }

    for (qint64 j = 0; j < ny; ++j)
        for (qint64 i = 0; i < nx; ++i) {
            const bool dentro = !fuori[cella(i, j)];
            const qint64 quadrati = (xs[size_t(i + 1)] - xs[size_t(i)]) * (ys[size_t(j + 1)] - ys[size_t(j)]);
            if (dentro)
                misura.area += quadrati;
            if (dentro && a(i, j) == 0)
                misura.interno += quadrati;
            if (i + 1 < nx && dentro != !fuori[cella(i + 1, j)])
                misura.perimetro += ys[size_t(j + 1)] - ys[size_t(j)];
            if (j + 1 < ny && dentro != !fuori[cella(i, j + 1)])
                misura.perimetro += xs[size_t(i + 1)] - xs[size_t(i)];
        }
    return misura;
}
