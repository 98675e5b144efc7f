/*
 * Geometry and key rules for the task list, kept apart from any widget: the list's height for a
 * number of entries, the window's corner kept on the screen, the entry of the current task, the
 * rename box's rectangle and the characters that open it. The list window measures itself and
 * passes the numbers in.
 */
#include "tasks/task_list_rules.h"

#include <algorithm>

int Altezza_Lista(int voci, int altezza_voce, int bordo)
{
    // A measured one-entry list includes the frame twice, so this is one row: with 20 and a frame
    // of 1, a row is 18, and 25 entries give 10·18+2 = 182, while none give 20.
    const int riga = altezza_voce - 2 * bordo;
    return std::min(std::max(voci, 1), VOCI_VISIBILI) * riga + 2 * bordo;
}

QPoint Posto_Lista(QPoint puntatore, QSize finestra, const QRect& schermo)
{
    // The max comes after the min, so when the window is wider or taller than the screen, the left
    // or top edge wins.
    const int x = std::max(schermo.left(), std::min(puntatore.x(), schermo.left() + schermo.width() - finestra.width()));
    const int y = std::max(schermo.top(), std::min(puntatore.y(), schermo.top() + schermo.height() - finestra.height()));
    return {x, y};
}

int Voce_Corrente(const QStringList& voci, const QString& percorso)
{
    if (percorso.isEmpty())
        return -1;
    // With no slash, lastIndexOf gives -1, so the whole path is compared.
    return static_cast<int>(voci.indexOf(percorso.mid(percorso.lastIndexOf(QLatin1Char('/')) + 1)));
}

QRect Posto_Rinomina(const ListaVisibile& lista, int selezionata)
{
    const int h = lista.altezza_voce;
    const int w = lista.dimensione.width();
    // The list scrolls when it has more entries than whole rows fit inside the frame.
    const bool scorre = h > 0 && lista.voci > (lista.dimensione.height() - 2 * lista.bordo) / h;
    const int larghezza = scorre ? w - lista.larghezza_barra - 2 * lista.bordo - 4 : w - 2 * lista.bordo - 1;
    return {lista.bordo + 1, lista.bordo + h * (selezionata - lista.prima_visibile), larghezza, h};
}

bool Apre_Rinomina(const QString& testo)
{
    if (testo.size() != 1)
        return false;
    const char16_t c = testo.front().unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
