#include "core/placement.h"

#include <algorithm>

int Allinea_Coordinata(int v)
{
    const int resto = v % LATO;
    return v - resto + (resto > LATO / 2 ? LATO : 0);
}

QPoint Posizione_Allineata(const QRect& posto, const QSize& contenitore)
{
    int left = Allinea_Coordinata(posto.left());
    int top = Allinea_Coordinata(posto.top());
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
    dentro.moveLeft(std::max(0, std::min(r.left(), superficie.width() - r.width())));
    dentro.moveTop(std::max(0, std::min(r.top(), superficie.height() - r.height())));
    return dentro;
}
