#include "core/window_style.h"

#include <QFrame>
#include <QRegion>
#include <QWidget>

void In_Primo_Piano(QWidget* finestra, bool sopra)
{
    if (!finestra || finestra->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == sopra)
        return;
    const bool visibile = finestra->isVisible();
    const QRect posto = finestra->geometry();
    finestra->setWindowFlag(Qt::WindowStaysOnTopHint, sopra);
    finestra->setGeometry(posto);
    if (visibile) {
        finestra->setAttribute(Qt::WA_ShowWithoutActivating);
        finestra->show();
        finestra->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void Bordo_Piatto(QWidget* finestra)
{
    if (!finestra)
        return;
    // The static edge is a one-pixel sunken shade (shadow above and left, light below and
    // right), not a line in the text colour.
    if (auto* cornice = qobject_cast<QFrame*>(finestra)) {
        cornice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cornice->setLineWidth(1);
    }
    finestra->setProperty(PROPRIETA_BORDO_PIATTO, true);
    finestra->update();
}

void Finestra_Strumento(QWidget* finestra)
{
    // WinPanel is the two-line raised frame of a dialog box; a 2-pixel Panel would be one band.
    if (auto* cornice = qobject_cast<QFrame*>(finestra)) {
        cornice->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        cornice->update();
    }
}

void Arrotonda_Angoli(QWidget* controllo, int n)
{
    if (!controllo)
        return;
    controllo->setMask(QRegion(n, n, controllo->width() - 2 * n, controllo->height() - 2 * n));
    controllo->update();
}
