#pragma once

#include <QFrame>

class FrecceSpin;
class QLineEdit;

// `ucUpDownBox`: a whole number between two bounds, typed or stepped with the arrows or the Up
// and Down keys, and brought back between the bounds after every change. `Font` and `Enabled`
// are the widget's own font and enabled state, which reach both parts.
class ucUpDownBox : public QFrame
{
    Q_OBJECT
public:
    explicit ucUpDownBox(QWidget* genitore = nullptr);

    // The bounds are independent of each other and of the text: setting one changes nothing else.
    int Min() const { return m_min; }
    void setMin(int valore) { m_min = valore; }
    int Max() const { return m_max; }
    void setMax(int valore) { m_max = valore; }

    int Value() const;
    void setValue(int valore);

    QColor BackColor() const;
    void setBackColor(const QColor& colore);
    QColor ForeColor() const;
    void setForeColor(const QColor& colore);
    // 0 none, 1 the sunken edge.
    int BorderStyle() const { return m_bordo; }
    void setBorderStyle(int stile);

    int larghezza_frecce() const;

signals:
    // After every change of the text, once it has been checked.
    void Change();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Disponi();
    void txtValue_Change();
    void ucBar_Change(int direzione);

    QLineEdit* m_txtValue;
    FrecceSpin* m_ucBar;
    int m_min = 0;
    int m_max = 100;
    int m_bordo = 1;
};
