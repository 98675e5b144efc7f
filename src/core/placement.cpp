/*
 * Geometry rules for the sheet: snapping a rectangle's corner to the LATO grid and pulling it into
 * a container, containment and point tests against edge-inclusive Rettangolo bounds, moving a
 * picture off lines of text by trying candidate corners, picking the rectangle nearest a press,
 * and widening the bin. The functions keep no state between calls and work only on their
 * arguments.
 */
#include "core/placement.h"

#include <algorithm>
#include <limits>
#include <utility>

int Allinea_Coordinata(int v)
{
    // C++ keeps the remainder's sign: v = 38 gives 13 > 12, so 50; v = 37 gives 12, so 25; v = -13
    // gives -13, so 0.
    const int resto = v % LATO;
    return v - resto + (resto > LATO / 2 ? LATO : 0);
}

QPoint Posizione_Allineata(const QRect& posto, const QSize& contenitore)
{
    int left = Allinea_Coordinata(posto.left());
    int top = Allinea_Coordinata(posto.top());
    // The right clamp runs after the left one, so a rod wider than the container ends left of 0:
    // container 100, width 125 gives -25.
    if (left < 0)
        left = 0;
    if (left + posto.width() > contenitore.width())
        left = contenitore.width() - posto.width();
    if (top < 0)
        top = 0;
    if (top + posto.height() > contenitore.height())
        top = contenitore.height() - posto.height();
    return {left, top};
}

bool Contenuto_In(const QRect& c, const Rettangolo& r)
{
    // Left plus width is one past QRect::right(): a control at 0 with width 25 fits in right = 25
    // but not in right = 24.
    return c.left() >= r.left && c.top() >= r.top && c.left() + c.width() <= r.right
        && c.top() + c.height() <= r.bottom;
}

bool Punto_In(const Rettangolo& r, double x, double y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

QRect Dentro(const QRect& r, QSize superficie)
{
    QRect dentro = r;
    // min runs before max, so an oversized rectangle ends at 0: surface 100, width 125 at 30 gives
    // min(30, -25), then max(0, -25) = 0.
    dentro.moveLeft(std::max(0, std::min(r.left(), superficie.width() - r.width())));
    dentro.moveTop(std::max(0, std::min(r.top(), superficie.height() - r.height())));
    return dentro;
}

QRect Posto_Libero(const QRect& voluto, QSize superficie, const std::vector<QRect>& da_lasciare)
{
    const auto libero = [&](const QRect& r) {
        // QRect::intersects needs shared area, so a candidate that only abuts a text at right() +
        // 1 counts as free.
        return std::none_of(da_lasciare.begin(), da_lasciare.end(), [&](const QRect& t) { return r.intersects(t); });
    };
    if (libero(voluto))
        return voluto;
    // The nearest free place has each of its two coordinates either where it was wanted, against
    // an edge of the surface, or just beside a text: those are all the places worth trying.
    std::vector<int> xs{voluto.left(), 0, superficie.width() - voluto.width()};
    std::vector<int> ys{voluto.top(), 0, superficie.height() - voluto.height()};
    for (const QRect& t : da_lasciare) {
        // The first value puts the picture's right() at t.left() - 1, just left of the text; the
        // second starts just past its right edge.
        xs.insert(xs.end(), {t.left() - voluto.width(), t.right() + 1});
        ys.insert(ys.end(), {t.top() - voluto.height(), t.bottom() + 1});
    }
    QRect migliore = voluto;
    qint64 distanza_migliore = std::numeric_limits<qint64>::max();
    for (int y : ys) {
        for (int x : xs) {
            const QRect r(QPoint(x, y), voluto.size());
            // Candidates off the surface or over a text are skipped; when every one is, migliore
            // is still voluto.
            if (x < 0 || y < 0 || x + r.width() > superficie.width() || y + r.height() > superficie.height() || !libero(r))
                continue;
            // Squared distance in qint64, so large offsets do not overflow int.
            const qint64 dx = x - voluto.left(), dy = y - voluto.top();
            const qint64 distanza = dx * dx + dy * dy;
            // Lexicographic (top, left): on equal distance the smaller top wins, then the smaller
            // left.
            const bool prima = std::pair(y, x) < std::pair(migliore.top(), migliore.left());
            if (distanza < distanza_migliore || (distanza == distanza_migliore && prima)) {
                distanza_migliore = distanza;
                migliore = r;
            }
        }
    }
    return migliore;
}

int Rettangolo_Vicino(const std::vector<QRect>& rettangoli, QPoint p, int margine)
{
    int scelto = -1;
    // Starting at the margin squared rejects anything farther; <= lets a later, upper rectangle
    // win a tie.
    long migliore = static_cast<long>(margine) * margine;
    for (size_t i = 0; i < rettangoli.size(); ++i) {
        const QRect& r = rettangoli[i];
        // Zero while p lies within the span: left 10, right 34, p.x 40 gives 6, so 36 <= 36 with
        // margin 6 takes it.
        const long dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
        const long dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
        const long distanza = dx * dx + dy * dy;
        if (distanza <= migliore) {
            migliore = distanza;
            scelto = static_cast<int>(i);
        }
    }
    return scelto;
}

Rettangolo Cestino_Allargato(const Rettangolo& cestino, QSize superficie, int lato)
{
    Rettangolo grande = cestino;
    // A side is grown only when it is off the surface's edge: on a surface 200 wide, a right of
    // 199 stays.
    if (cestino.left > 0)
        grande.left -= lato;
    if (cestino.top > 0)
        grande.top -= lato;
    if (cestino.right < superficie.width() - 1)
        grande.right += lato;
    if (cestino.bottom < superficie.height() - 1)
        grande.bottom += lato;
    return grande;
}
