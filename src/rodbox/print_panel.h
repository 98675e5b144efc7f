#pragma once

#include "rodbox/print_layout.h"
#include "rodbox/print_run.h"
#include "rodbox/worksheet_layout.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class FrmBox;
class PictureButton;
class QLabel;
class ucUpDownBox;
struct Stato;

// The rod box's print panel, made when it first opens. The toggle `Check1` widens the box so that a count box shows beside
// every rod, with the gap box under it; the print button `Check2` prints the rods asked for at
// 10 mm a square and springs back up. Every opening starts from no rods and a 1 mm gap.
// Releasing `Check1` from anywhere (setChecked(false)) closes the panel.
// In the tasks activity the open panel also has `Check5`, below the print button: it prints the
// task on the sheet as a worksheet, the rods in outline only when STAMPA_CONTORNI is held as it is
// clicked, and springs back up.
class PannelloStampa : public QObject
{
    Q_OBJECT
public:
    PannelloStampa(FrmBox& box, const Stato& stato);

    PictureButton* Check1() const { return m_check1; }
    // The panel's own controls: null until it first opens.
    PictureButton* Check2() const { return m_check2; }
    PictureButton* Check5() const { return m_check5; }
    ucUpDownBox* UDBox(int indice) const;
    ucUpDownBox* Inter() const { return m_inter; }
    QLabel* Label3() const { return m_label3; }

    // The print run on the counts and the gap: the default printer and message boxes over the box.
    // The tests put a fake printer here.
    std::function<EsitoStampa(const ConteggiBastelli& conteggi, int intervallo)> Esegui_Stampa;

    // The task on the sheet as a worksheet, asked for at every click of Check5; nothing when
    // there is no task. The box cannot read task files: the main window puts the reader here.
    std::function<std::optional<SchedaCompito>()> Compito_Da_Stampare;
    // The worksheet's run: the default printer and message boxes over the box. The tests put a
    // fake printer here.
    std::function<EsitoStampa(const std::optional<SchedaCompito>& scheda, bool solo_contorni)> Esegui_Stampa_Scheda;

signals:
    // The panel opened or closed: the box's editor buttons and the editor follow it.
    void Aperto(bool aperto);

private:
    void crea_pannello();
    void crea_pulsanti();
    void crea_check5();
    void crea_caselle();
    void Check1_Click(bool giu);
    void Check2_Click(bool giu);
    void Check5_Click(bool giu);
    void apri();
    void chiudi();
    void allarga_box();
    void fuoco_al_primo_conteggio();
    void fuoco_dopo_stampa();

    FrmBox& m_box;
    const Stato& m_stato;
    PictureButton* m_check1 = nullptr;
    PictureButton* m_check2 = nullptr;
    PictureButton* m_check5 = nullptr;
    std::array<ucUpDownBox*, LUNGHEZZA_MAX> m_udbox{};
    ucUpDownBox* m_inter = nullptr;
    QLabel* m_label3 = nullptr;
};
