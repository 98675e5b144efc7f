// The click events of the main window's buttons.
#include "activities/main_window.h"

#include "controls/picture_button.h"
#include "core/focus.h"
#include "core/pacing.h"
#include "core/palette.h"
#include "core/services.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box.h"
#include "sheet/sheet.h"

void Form1::Opzione_Click(int Index)
{
    if (m_box)
        m_box->stampa().Check1()->setChecked(false);
    m_servizi.pacing.lascia_scorrere();
    Scelta(Index, true);
}

// "Box": shows or hides the rod box.
void Form1::Check1_Click()
{
    const bool giu = m_check1->isChecked();
    if (m_box) {
        m_box->setVisible(giu);
        // Its frame is known only once it has been shown: place it again then.
        if (giu && !m_box_collocato) {
            colloca_box();
            m_box_collocato = true;
        }
    }
    m_check1->setBackColor(giu ? AZZURRO : BIANCO);
    Dai_Fuoco(m_foglio);
}

// "Chiudi": closing the main window ends the program.
void Form1::Command1_Click()
{
    close();
}
