#pragma once

#include "core/window_move.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

class Bastello;
class QDrag;
class QLabel;
struct Stato;

// The rod box: a small tool window beside the main window with one rod of each length,
// the only source of new rods for the sheet. Created hidden; the main window places it and
// shows or hides it with its "Box" toggle.
class FrmBox : public QWidget
{
    Q_OBJECT
public:
    FrmBox(Stato& stato, QWidget* proprietario);

    // Redraws the cached background (gradient and grid) at the current client size.
    void Disegnami();
    // Colours every rod, twins included, by its length.
    void Colora_Bastelli();

    Bastello* Label1(int indice) const;
    QLabel* Label2(int indice) const;
    // Where the pointer lay inside the rod carried by the last drag started here.
    QPoint Punto_Presa() const { return m_Punto_Presa; }

    // A press on Label1(Index): X, Y inside the rod; Button and Shift as button and shift codes.
    void Label1_MouseDown(int Index, int Button, int Shift, qreal X, qreal Y);

    // Runs a prepared drag; the tests put their own here because the offscreen platform
    // cannot run a real one.
    std::function<Qt::DropAction(QDrag*)> Esegui_Trascinamento;

signals:
    // The user closed the box with its close box; the close was refused, the box is unchanged.
    void Chiusura_Richiesta();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void Form_Load();
    void Form_MouseMove(int Button, QPoint globale);

    Stato& m_stato;
    std::array<Bastello*, 20> m_label1{};
    std::array<QLabel*, 10> m_label2{};
    QImage m_sfondo;
    QPoint m_Punto_Presa;
    bool m_trascinamento_in_corso = false;

    SpostamentoFinestra m_spostamento{*this};
};
