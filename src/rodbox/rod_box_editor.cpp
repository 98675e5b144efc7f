// The task editor's two buttons in the rod box: the Edit toggle and the new-task button. The box
// only shows them and reports their clicks; the editor decides.
#include "rodbox/rod_box.h"

#include "controls/picture_button.h"
#include "core/palette.h"
#include "core/state.h"
#include "rodbox/box_buttons.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box_layout.h"

void FrmBox::crea_editor()
{
    m_check3 = Crea_Interruttore(this, POSTO_CHECK3, QStringLiteral(":/pictures/edit.svg"), QStringLiteral("Edit..."));
    m_check3->setObjectName(QStringLiteral("Check3"));
    m_check3->hide();
    // Darker while the editor is on, whoever moved the toggle.
    connect(m_check3, &QAbstractButton::toggled, this,
            [this](bool giu) { m_check3->setBackColor(giu ? SFUMATURA_SCURA : SFUMATURA_CHIARA); });
    connect(m_check3, &PictureButton::MouseUp, this,
            [this](int Button, int Shift) { emit Edit_Rilasciato(m_check3->isChecked(), Button, Shift); });

    m_check4 = Crea_Interruttore(this, POSTO_CHECK4, QStringLiteral(":/pictures/nuovo.svg"), QStringLiteral("Nuovo.."));
    m_check4->setObjectName(QStringLiteral("Check4"));
    m_check4->hide();
    // A push button in the guise of a toggle: down asks for a new task, and it springs back up.
    connect(m_check4, &QAbstractButton::toggled, this, [this](bool giu) {
        if (!giu)
            return;
        m_check4->setChecked(false);
        emit Nuovo_Richiesto();
    });

    connect(m_stampa, &PannelloStampa::Aperto, this, [this](bool aperto) {
        mostra_pulsanti_editor();
        emit Pannello_Stampa(aperto);
    });
}

void FrmBox::Pulsanti_Editor(bool disponibile)
{
    m_editor_disponibile = disponibile;
    mostra_pulsanti_editor();
}

void FrmBox::mostra_pulsanti_editor()
{
    const bool acceso = m_stato.Figura_Corrente.Modo_Edit;
    const bool pannello = m_stampa->Check1()->isChecked();
    m_check3->setChecked(acceso);
    m_check3->setVisible(m_editor_disponibile && !pannello);
    m_check4->setVisible(m_editor_disponibile && acceso && !pannello);
}
