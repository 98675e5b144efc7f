#pragma once

#include <QObject>

class QWidget;

// No window of ours stays minimised. A window manager may offer to minimise any window, the rod box
// included, and openbox then hides its owner with it: the children would face an empty screen with
// no way back. A minimised window is shown again at once, the main window maximised over the work
// area, raised and given the keyboard, the tool windows in front of it as before.
class GuardiaFinestre final : public QObject
{
public:
    explicit GuardiaFinestre(QWidget& principale);
    ~GuardiaFinestre() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Ripristina();

    QWidget& m_principale;
    bool m_in_attesa = false;
};
