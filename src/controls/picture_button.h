#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>

// A push or two-state button drawn with its own back colour or picture instead of the system
// look: a raised two-pixel bevel (sunken while down) that `Arrotonda_Angoli` can cut away.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PictureButton(const QString& testo, QWidget* genitore = nullptr);

    QColor BackColor() const { return m_colore; }
    void setBackColor(const QColor& colore);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    QSize sizeHint() const override;

signals:
    // A mouse button released over the button, after a two-state button has changed state.
    void MouseUp(int Button, int Shift);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QColor m_colore = Qt::white;
    QString m_tag;
};
