#include "core/focus.h"

#include <QWidget>

void Dai_Fuoco(QWidget* controllo)
{
    if (controllo)
        controllo->setFocus();
}
