#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QWidget;

// Key preview: every key pressed or released in a window reaches the window's own handlers first,
// whichever of its controls has the focus, with the shift state the handlers compare (a modifier
// key counts while it is down). Key repeats go down again but never up, and a key goes up only in
// the window where it went down. The control that has the focus still gets the key afterwards.
class AnteprimaTasti final : public QObject
{
public:
    using Gestore = std::function<void(int KeyCode, int Shift)>;

    AnteprimaTasti(QWidget& finestra, Gestore KeyDown, Gestore KeyUp);
    ~AnteprimaTasti() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& m_finestra;
    Gestore m_key_down;
    Gestore m_key_up;
    QSet<int> m_giu; // the keys that went down in this window and are not up yet
};
