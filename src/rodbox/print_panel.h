#pragma once

#include "rodbox/print_layout.h"
#include "rodbox/print_run.h"

#include <QObject>
#include <array>
#include <functional>

class FrmBox;
class PictureButton;
class QLabel;
class ucUpDownBox;

// The rod box's print panel. The toggle `Check1` widens the box so that a count box shows beside
// every rod, with the gap box under it; the print button `Check2` prints the rods asked for at
// 10 mm a square and springs back up. Every opening starts from no rods and a 1 mm gap.
// Releasing `Check1` from anywhere (setChecked(false)) closes the panel.
class PannelloStampa : public QObject
{
    Q_OBJECT
public:
    explicit PannelloStampa(FrmBox& box);

    PictureButton* Check1() const { return m_check1; }
    PictureButton* Check2() const { return m_check2; }
    ucUpDownBox* UDBox(int indice) const;
    ucUpDownBox* Inter() const { return m_inter; }
    QLabel* Label3() const { return m_label3; }

    // The print run on the counts and the gap: the default printer and message boxes over the box.
    // The tests put a fake printer here.
    std::function<EsitoStampa(const ConteggiBastelli& conteggi, int intervallo)> Esegui_Stampa;

signals:
    // The task editor follows the panel from here: opening hides the editor buttons, releases the
    // editor toggle and ends the editor as that toggle's release does (unsaved edits are lost);
    // closing shows the buttons again as the activity and the editor mode want.
    void Editor_Segue_Pannello(bool aperto);

private:
    void crea_pulsanti();
    void crea_caselle();
    void Check1_Click(bool giu);
    void Check2_Click(bool giu);
    void apri();
    void chiudi();
    void allarga_box();
    void fuoco_al_primo_conteggio();

    FrmBox& m_box;
    PictureButton* m_check1 = nullptr;
    PictureButton* m_check2 = nullptr;
    std::array<ucUpDownBox*, LUNGHEZZA_MAX> m_udbox{};
    ucUpDownBox* m_inter = nullptr;
    QLabel* m_label3 = nullptr;
};
