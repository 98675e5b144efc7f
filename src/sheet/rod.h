#pragma once

#include <QColor>
#include <QWidget>

// A rod control: a plain rectangle filled with its colour inside a single black border.
// The same control stands for rods on the sheet and in the rod box.
class Bastello : public QWidget
{
    Q_OBJECT
public:
    explicit Bastello(QWidget* genitore, int indice = 0);

    int Indice() const { return m_indice; }
    QColor BackColor() const { return m_colore; }
    void setBackColor(const QColor& colore);
    // Always "BASTELLO": the tag that marks a rod everywhere.
    QString Tag() const;
    // The last press came from a finger on a touch screen.
    bool Al_Tocco() const { return m_al_tocco; }

signals:
    void MouseDown(int indice, int pulsante, int maiuscole, QPointF pos, QPoint globale);
    void MouseMove(int indice, int pulsanti, int maiuscole, QPointF pos, QPoint globale);
    void MouseUp(int indice, int pulsante, int maiuscole, QPointF pos, QPoint globale);
    // The system took away the touch that held this rod: no release will come.
    void Presa_Annullata(int indice);

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    int m_indice;
    QColor m_colore = Qt::white;
    bool m_al_tocco = false;
};
