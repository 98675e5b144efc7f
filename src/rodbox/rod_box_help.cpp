// The rod box's keys and its help: F1, Ctrl+S and the help menu that the main window pops up. The
// guide, the credits and the figure on the sheet belong to the main window, so it answers these
// requests.
#include "rodbox/rod_box.h"

#include "core/input_codes.h"
#include "rodbox/print_panel.h"
#include "controls/picture_button.h"

#include <QMenu>

void FrmBox::crea_mnhelp()
{
    m_mnhelp = new QMenu(QStringLiteral("Help"), this);
    connect(m_mnhelp->addAction(QStringLiteral("Help")), &QAction::triggered, this, &FrmBox::Aiuto_Richiesto);
    connect(m_mnhelp->addAction(QStringLiteral("About")), &QAction::triggered, this, &FrmBox::Informazioni_Richieste);
}

void FrmBox::Mostra_Menu_Aiuto(QPoint globale)
{
    m_mnhelp->popup(globale);
}

void FrmBox::Chiudi_Pannello()
{
    m_stampa->Check1()->setChecked(false);
}

void FrmBox::Form_KeyUp(int KeyCode, int Shift)
{
    if (KeyCode == Qt::Key_F1)
        emit Guida_Richiesta();
    else if (KeyCode == Qt::Key_S && Shift == CTRL)
        emit Salvataggio_Richiesto();
}
