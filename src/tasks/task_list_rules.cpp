#include "tasks/task_list_rules.h"

#include <algorithm>

int Altezza_Lista(int voci, int altezza_voce)
{
    return voci <= VOCI_VISIBILI ? voci * altezza_voce : VOCI_VISIBILI * altezza_voce - 2;
}

QPoint Posto_Lista(QPoint puntatore, QSize finestra, const QRect& schermo)
{
    const int x = std::max(schermo.left(), std::min(puntatore.x(), schermo.left() + schermo.width() - finestra.width()));
    const int y = std::max(schermo.top(), std::min(puntatore.y(), schermo.top() + schermo.height() - finestra.height()));
    return {x, y};
}

int Voce_Corrente(const QStringList& voci, const QString& percorso)
{
    if (percorso.isEmpty())
        return -1;
    return static_cast<int>(voci.indexOf(percorso.mid(percorso.lastIndexOf(QLatin1Char('/')) + 1)));
}
