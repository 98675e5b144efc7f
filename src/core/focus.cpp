#include "core/focus.h"

#include <QWidget>

void Dai_Fuoco(QWidget* controllo)
{
    if (!controllo)
        return;
    // The keyboard follows the active window, not the focused control: after a press in another
    // window of ours (the rod box takes the activation with its press) or after showing one, the
    // control's own window must be made active again, or its keys would go on reaching the other.
    // Asked every time: what the window system has not yet reported may already be on its way.
    QWidget* finestra = controllo->window();
    if (finestra->isVisible())
        finestra->activateWindow();
    controllo->setFocus();
}

void Ridai_Fuoco(QWidget* proprietario)
{
    if (!proprietario)
        return;
    QWidget* finestra = proprietario->window();
    Dai_Fuoco(finestra->focusWidget() ? finestra->focusWidget() : finestra);
}
