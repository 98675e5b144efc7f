// The task editor's controls in the rod box: its two buttons and its two menus. The main window
// decides what they do; the box only shows them.
#include "rodbox/rod_box.h"

#include "controls/picture_button.h"
#include "core/palette.h"
#include "core/svg_picture.h"
#include "core/window_style.h"
#include "rodbox/rod_box_layout.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr QSize LATO_FIGURA{16, 16};

PictureButton* Crea_Pulsante_Editor(QWidget* box, const QRect& posto, const QString& figura, const QString& suggerimento)
{
    auto* pulsante = new PictureButton(QString(), box);
    pulsante->setCheckable(true);
    pulsante->setGeometry(posto);
    pulsante->setIcon(Icona_Svg(figura, LATO_FIGURA));
    pulsante->setIconSize(LATO_FIGURA);
    pulsante->setToolTip(suggerimento);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setBackColor(SFUMATURA_CHIARA);
    // Cut the raised edge away: the button looks flat.
    Arrotonda_Angoli(pulsante, 2);
    pulsante->hide();
    return pulsante;
}
} // namespace

void FrmBox::crea_editor()
{
    m_check3 = Crea_Pulsante_Editor(this, POSTO_CHECK3, QStringLiteral(":/pictures/edit.svg"), QStringLiteral("Edit..."));
    // Darker while the editor is on, whoever moved the toggle.
    connect(m_check3, &QAbstractButton::toggled, this,
            [this](bool giu) { m_check3->setBackColor(giu ? SFUMATURA_SCURA : SFUMATURA_CHIARA); });
    m_check4 = Crea_Pulsante_Editor(this, POSTO_CHECK4, QStringLiteral(":/pictures/nuovo.svg"), QStringLiteral("Nuovo.."));

    m_mnedit = new QMenu(QStringLiteral("Edit"), this);
    m_mn_edit = m_mnedit->addAction(QStringLiteral("Edit..."));
    m_mn_edit->setCheckable(true);
    m_mn_tline = m_mnedit->addAction(QStringLiteral("Linea testo"));
    m_mn_new = m_mnedit->addAction(QStringLiteral("Nuovo..."));
    m_mnedit->addSeparator();
    m_mn_list = m_mnedit->addAction(QStringLiteral("Lista"));
    connect(m_mnedit, &QMenu::aboutToShow, this, &FrmBox::mnedit_Click);

    m_mndel = new QMenu(QStringLiteral("c"), this);
    m_mn_del = m_mndel->addAction(QStringLiteral("Elimina"));
    m_mndel->addSeparator();
    m_mn_tline2 = m_mndel->addAction(QStringLiteral("Altra linea"));
}

// The check mark shows the toggle's state as the menu opens.
void FrmBox::mnedit_Click()
{
    m_mn_edit->setChecked(m_check3->isChecked());
}
