#pragma once

#include <QWidget>

// The hold growing: a ring that fills around the pressed point, over the window's other controls
// and deaf to the pointer. A child of the window, so it shows over any sheet or list without a
// compositor, and goes without trace when hidden.
class AnelloTenuta final : public QWidget
{
    Q_OBJECT
public:
    explicit AnelloTenuta(QWidget* finestra);

    // Centred on `centro`, in the window's pixels, filled to `parte` (0 to 1).
    void Mostra(QPoint centro, double parte);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    double m_parte = 0;
};

constexpr int RAGGIO_ANELLO = 22;
