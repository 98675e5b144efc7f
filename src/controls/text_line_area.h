#pragma once

#include "controls/text_line_rules.h"

#include <QPlainTextEdit>

// The text area of a text line: one line of text that wraps at the area's width, and whose
// every way in (typing, input methods, paste, drop) passes the line's insertion rules.
class AreaTesto : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit AreaTesto(QWidget* genitore);

    bool numeri = false;
    RegoleInserimento regole;

signals:
    void MouseMove(int pulsanti, int maiuscole, QPointF pos);
    void KeyUp(int tasto, int maiuscole);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void insertFromMimeData(const QMimeData* dati) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QString ammesso(const QString& inserito) const;
    void inserisci(const QString& testo);
};
