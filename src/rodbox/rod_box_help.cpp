// The rod box's help: its F1 key and the help menu that the main window pops up. The guide and the
// credits windows stand beside the box, so the main window opens them on these requests.
#include "rodbox/rod_box.h"

#include <QMenu>

void FrmBox::crea_mnhelp()
{
    m_mnhelp = new QMenu(QStringLiteral("Help"), this);
    m_mn_help = m_mnhelp->addAction(QStringLiteral("Help"));
    m_mn_about = m_mnhelp->addAction(QStringLiteral("About"));
}

void FrmBox::Form_KeyUp(int KeyCode, int)
{
    if (KeyCode == Qt::Key_F1)
        emit Guida_Richiesta();
}
