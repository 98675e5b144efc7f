// The help button, the help menu's items and F1: what opens the guide and the credits window.
#include "activities/main_window.h"

#include "controls/picture_button.h"
#include "core/state.h"
#include "core/svg_picture.h"
#include "help/guide_text.h"
#include "help/help_desk.h"
#include "rodbox/rod_box.h"

#include <QAction>
#include <QCursor>
#include <QFontInfo>
#include <QMenu>

namespace {
const QString SIMBOLI = QStringLiteral("Marlett");
constexpr QSize LATO_DOMANDA{16, 16};
} // namespace

// The question mark is the "s" of a symbol font that few systems have; without it, our picture.
void Form1::prepara_help()
{
    const QFont simboli(SIMBOLI, 12, QFont::Bold);
    if (QFontInfo(simboli).family().compare(SIMBOLI, Qt::CaseInsensitive) == 0) {
        m_help->setFont(simboli);
        return;
    }
    m_help->setText(QString());
    m_help->setIcon(Icona_Svg(QStringLiteral(":/pictures/punto_domanda.svg"), LATO_DOMANDA));
    m_help->setIconSize(LATO_DOMANDA);
}

void Form1::collega_aiuto()
{
    // mn_help_Click and mn_about_Click: both windows belong to the main window.
    connect(m_box->mn_help(), &QAction::triggered, this, [this] { m_aiuto.Mostra_Guida(this); });
    connect(m_box->mn_about(), &QAction::triggered, this, [this] { m_aiuto.Mostra_Informazioni(this); });
    connect(m_box, &FrmBox::Guida_Richiesta, this,
            [this] { m_aiuto.Mostra_Guida(m_box, INTESTAZIONE_FUNZIONAMENTO); });
}

void Form1::Help_Click()
{
    if (m_box)
        m_box->mnhelp()->popup(QCursor::pos());
}

// F1: the guide at the current activity's heading.
void Form1::Mostra_Guida_Attivita()
{
    const PictureButton* scheda = Opzione(m_stato.Attivita_Corrente);
    if (scheda)
        m_aiuto.Mostra_Guida(this, Intestazione_Scheda(scheda->text()));
    else
        m_aiuto.Mostra_Guida(this);
}
