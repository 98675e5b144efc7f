#pragma once

#include "controls/text_line_rules.h"

#include <QWidget>
#include <optional>

class AreaTesto;

// `Info`: a line of text with a handle at its right end that moves the line within its parent
// or, by its last pixels, widens it. Its holder places it with setGeometry (then `Aggiorna`)
// and gives it a font with setFont, which the text area follows.
class Info : public QWidget
{
    Q_OBJECT
public:
    explicit Info(QWidget* genitore = nullptr);

    QString Text() const;
    // The program's own texts (a task read back) keep every character and their length, so a
    // text that breaks the holder's rules shows whole instead of losing its end unseen; only a
    // line break, which the line cannot hold, becomes a blank. The rules are for what a person
    // types, pastes or drops.
    void setText(const QString& testo);
    QColor BackColor() const;
    void setBackColor(const QColor& colore);
    QColor ForeColor() const;
    void setForeColor(const QColor& colore);
    // Only digits, "," and "." get in.
    bool Numbers() const;
    void setNumbers(bool solo_numeri);
    // What the holder refuses or how long it lets the text grow, asked at every insertion.
    void setRegole(RegoleInserimento regole);

    void Aggiorna();

signals:
    // Over the handle, a release that ended no drag.
    void MouseUp(int Button, int Shift, QPointF pos);
    // Over the text area, in its pixels.
    void MouseMove(int Button, int Shift, QPointF pos);
    // Every key release in the line, Enter included.
    void KeyUp(int KeyCode, int Shift);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::optional<QPoint> puntatore_nel_genitore(const QMouseEvent* evento) const;
    void fine_presa();

    AreaTesto* m_text1;
    // Set by a left press on the handle; the first move with the left button alone makes it a drag.
    std::optional<PresaLinea> m_presa;
    bool m_trascinamento = false;
};
