#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>

class QLabel;
class QMimeData;
class QPixmap;
class QRegion;

// A rod carried from the box by a finger. The window system's drag follows the mouse pointer, which
// a touch does not move on every system, and it cannot be run where no pointer exists; so a finger's
// rod follows the finger by our own move: a window with the rod's outline under the finger, and at
// the lift the drop handed to the control under it as the window system hands a drop (enter, move,
// drop), so every control takes or refuses it by its own rules. Taken away by the system, the touch
// drops nothing.
class TrascinamentoDito final : public QObject
{
public:
    // Starts at once, the finger at `globale`; frees itself when the finger lifts.
    static void Avvia(std::unique_ptr<QMimeData> dati, const QPixmap& immagine, const QRegion& sagoma, QPoint presa,
                      QPoint globale);
    ~TrascinamentoDito() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    TrascinamentoDito(std::unique_ptr<QMimeData> dati, QPoint presa);
    void segui(QPoint globale);
    void lascia(QPoint globale);
    void fine();

    std::unique_ptr<QMimeData> m_dati;
    QPoint m_presa;
    QPointer<QLabel> m_immagine;
    bool m_finito = false;
};
