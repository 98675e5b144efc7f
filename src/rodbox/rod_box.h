#pragma once

#include "core/window_move.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class AnteprimaTasti;
class Bastello;
class PannelloStampa;
class QAction;
class QDrag;
class QLabel;
class QMenu;
struct Stato;

// The rod box: a small tool window beside the main window with one rod of each length,
// the only source of new rods for the sheet. Created hidden; the main window places it and
// shows or hides it with its "Box" toggle.
class FrmBox : public QWidget
{
    Q_OBJECT
public:
    FrmBox(Stato& stato, QWidget* proprietario);
    ~FrmBox() override;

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

    // The print panel: its toggle Check1, the count boxes, the gap box and the print button.
    PannelloStampa& stampa() const { return *m_stampa; }

    // The help menu that the main window's help button pops up: mn_help "Help", mn_about "About".
    QMenu* mnhelp() const { return m_mnhelp; }
    QAction* mn_help() const { return m_mn_help; }
    QAction* mn_about() const { return m_mn_about; }

    // A key released in the box, whichever of its controls has the focus.
    void Form_KeyUp(int KeyCode, int Shift);

    // Runs a prepared drag; the tests put their own here because the offscreen platform
    // cannot run a real one.
    std::function<Qt::DropAction(QDrag*)> Esegui_Trascinamento;

signals:
    // The user closed the box with its close box; the close was refused, the box is unchanged.
    void Chiusura_Richiesta();
    // F1: the guide, owned by the box, at the program's general instructions.
    void Guida_Richiesta();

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
    void crea_mnhelp();

    Stato& m_stato;
    std::array<Bastello*, 20> m_label1{};
    std::array<QLabel*, 10> m_label2{};
    QImage m_sfondo;
    QPoint m_Punto_Presa;
    PannelloStampa* m_stampa = nullptr;
    QMenu* m_mnhelp = nullptr;
    QAction* m_mn_help = nullptr;
    QAction* m_mn_about = nullptr;
    std::unique_ptr<AnteprimaTasti> m_anteprima;

    SpostamentoFinestra m_spostamento{*this};
};
