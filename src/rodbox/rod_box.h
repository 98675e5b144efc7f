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
class PictureButton;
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
    // Releases the print panel's toggle, which closes the panel when it is open.
    void Chiudi_Pannello();

    // The help menu ("Help", "About") at that place of the screen: the main window's help button.
    void Mostra_Menu_Aiuto(QPoint globale);
    QMenu* mnhelp() const { return m_mnhelp; }

    // The task editor's buttons follow the activity and the editor: the Edit button `Check3` shows
    // while the tasks are `disponibile` and is down while the editor is on; the new-task button
    // `Check4` shows while the editor is on. Both give way to the open print panel, and come back
    // as they were when it closes.
    void Pulsanti_Editor(bool disponibile);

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
    // Ctrl+S: the figure on the sheet to be saved, when the main window lets it.
    void Salvataggio_Richiesto();
    // The help menu's items.
    void Aiuto_Richiesto();
    void Informazioni_Richieste();
    // The Edit button released (`Check3_MouseUp`): `giu`, whether the click left it down.
    void Edit_Rilasciato(bool giu, int Button, int Shift);
    // The new-task button pressed (`Check4_Click`); it springs back up by itself.
    void Nuovo_Richiesto();
    // The print panel opened or closed.
    void Pannello_Stampa(bool aperto);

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
    void crea_editor();
    void mostra_pulsanti_editor();

    Stato& m_stato;
    std::array<Bastello*, 20> m_label1{};
    std::array<QLabel*, 10> m_label2{};
    QImage m_sfondo;
    QPoint m_Punto_Presa;
    bool m_trascinamento_in_corso = false;
    PannelloStampa* m_stampa = nullptr;
    QMenu* m_mnhelp = nullptr;
    PictureButton* m_check3 = nullptr;
    PictureButton* m_check4 = nullptr;
    bool m_editor_disponibile = false;
    std::unique_ptr<AnteprimaTasti> m_anteprima;

    SpostamentoFinestra m_spostamento{*this};
};
