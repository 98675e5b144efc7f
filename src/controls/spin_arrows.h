#pragma once

#include <QWidget>

// The two arrows at a spin box's right edge: a press on either is one step, with no thumb, no
// track and no repeat while held.
class FrecceSpin : public QWidget
{
    Q_OBJECT
public:
    explicit FrecceSpin(QWidget* genitore);

    // The width of a vertical scroll bar in the current style.
    int larghezza_standard() const;

signals:
    // +1 for the upper arrow, -1 for the lower one.
    void Passo(int direzione);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QRect meta(int direzione) const;

    int m_premuta = 0;
};
