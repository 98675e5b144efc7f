#include "rodbox/print_panel.h"

#include "controls/picture_button.h"
#include "controls/spin_box.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/palette.h"
#include "core/state.h"
#include "core/window_style.h"
#include "rodbox/box_buttons.h"
#include "rodbox/print_panel_layout.h"
#include "rodbox/printer_qt.h"
#include "rodbox/rod_box.h"
#include "rodbox/rod_print_run.h"
#include "rodbox/worksheet_print_run.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

const QString TAG_CASELLA = QStringLiteral("c");
constexpr int INTER_ALL_APERTURA = 1;

// MS Sans Serif 8.25 pt and Comic Sans MS 9.75 pt at the 96 dpi the layout was drawn for, with
// their stand-ins where they are missing.
QFont Carattere_Caselle()
{
    QFont carattere;
    carattere.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    carattere.setPixelSize(11);
    carattere.setBold(true);
    return carattere;
}

QFont Carattere_Label3()
{
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    carattere.setPixelSize(13);
    carattere.setBold(true);
    return carattere;
}

ucUpDownBox* Crea_Casella(FrmBox& box, const QRect& posto, int massimo)
{
    auto* casella = new ucUpDownBox(&box);
    casella->setMax(massimo);
    casella->setFont(Carattere_Caselle());
    casella->setProperty("Tag", TAG_CASELLA);
    casella->setGeometry(posto);
    return casella;
}

} // namespace

PannelloStampa::PannelloStampa(FrmBox& box, const Stato& stato) : QObject(&box), m_box(box), m_stato(stato)
{
    Esegui_Stampa = [this](const ConteggiBastelli& conteggi, int intervallo) {
        StampanteQt stampante;
        return Stampa_Bastelli_Richiesti(conteggi, intervallo, stampante, &m_box);
    };
    Esegui_Stampa_Scheda = [this](const std::optional<SchedaCompito>& scheda, bool solo_contorni) {
        StampanteQt stampante;
        return Stampa_Scheda(scheda, solo_contorni, stampante, &m_box);
    };
    m_check1 = Crea_Interruttore(&m_box, POSTO_CHECK1, QStringLiteral(":/pictures/stampa.svg"),
                                 QStringLiteral("Stampa..."));
    connect(m_check1, &QAbstractButton::toggled, this, &PannelloStampa::Check1_Click);
}

// The rest of the panel is made the first time it opens: most starts never print.
void PannelloStampa::crea_pannello()
{
    if (m_check2)
        return;
    crea_pulsanti();
    crea_check5();
    crea_caselle();
}

void PannelloStampa::crea_pulsanti()
{
    m_check2 = Crea_Pulsante_Stampa(&m_box, POSTO_CHECK2, QStringLiteral(":/pictures/stampante.svg"),
                                    QStringLiteral("Stampa bastelli"));
    connect(m_check2, &QAbstractButton::toggled, this, &PannelloStampa::Check2_Click);

    m_label3 = new QLabel(QStringLiteral("mm tra i bastelli"), &m_box);
    m_label3->setGeometry(POSTO_LABEL3);
    m_label3->setFont(Carattere_Label3());
    QPalette colori = m_label3->palette();
    colori.setColor(QPalette::WindowText, GRIGIO);
    m_label3->setPalette(colori);
    m_label3->hide();
}

void PannelloStampa::crea_check5()
{
    m_check5 = Crea_Pulsante_Stampa(&m_box, POSTO_CHECK5, QStringLiteral(":/pictures/stampa_compito.svg"),
                                    QStringLiteral("Stampa compito"));
    connect(m_check5, &QAbstractButton::toggled, this, &PannelloStampa::Check5_Click);
}

void PannelloStampa::crea_caselle()
{
    // Beyond the closed box's right edge: they show only when the panel widens it.
    for (int i = 0; i < LUNGHEZZA_MAX; ++i) {
        m_udbox[i] = Crea_Casella(m_box, Posto_UDBox(i), MAX_UDBOX);
        m_udbox[i]->show();
    }
    m_inter = Crea_Casella(m_box, POSTO_INTER, MAX_INTER);
    m_inter->hide();

    for (int i = 0; i + 1 < LUNGHEZZA_MAX; ++i)
        QWidget::setTabOrder(m_udbox[i], m_udbox[i + 1]);
    QWidget::setTabOrder(m_udbox[LUNGHEZZA_MAX - 1], m_inter);
    QWidget::setTabOrder(m_inter, m_check2);
    QWidget::setTabOrder(m_check2, m_check5);

    // Their sunken edge is cut away too, down to a thin one.
    for (QWidget* controllo : m_box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controllo->property("Tag").toString() == TAG_CASELLA)
            Arrotonda_Angoli(controllo, 1);
}

ucUpDownBox* PannelloStampa::UDBox(int indice) const
{
    return indice >= 0 && indice < LUNGHEZZA_MAX ? m_udbox[indice] : nullptr;
}

// Check1_Click: follows the toggle, whoever moved it.
void PannelloStampa::Check1_Click(bool giu)
{
    if (giu) {
        crea_pannello();
        apri();
    } else {
        chiudi();
    }
    m_check2->setVisible(giu);
    // The activity cannot change under the open panel: a click on a tab releases Check1 first.
    m_check5->setVisible(giu && m_stato.Tipo_Attivita == COMPITI);
    fuoco_al_primo_conteggio();
}

void PannelloStampa::apri()
{
    m_check1->setBackColor(SFUMATURA_SCURA);
    allarga_box();
    m_inter->show();
    m_label3->show();
    emit Aperto(true);
    m_inter->setValue(INTER_ALL_APERTURA);
    for (ucUpDownBox* casella : m_udbox)
        casella->setValue(0);
}

void PannelloStampa::allarga_box()
{
    // A window's position is its frame's; the frame keeps its size when the client widens. Where
    // no window manager frames the box, the two are the same.
    const QRect esterno = m_box.frameGeometry();
    const int cornice = esterno.width() - m_box.width();
    // The box draws its background again for the new width as it resizes.
    m_box.setFixedWidth(LARGHEZZA_BOX_STAMPA);
    const QRect allargato(esterno.topLeft(), QSize(LARGHEZZA_BOX_STAMPA + cornice, esterno.height()));
    if (const QScreen* schermo = m_box.screen()) {
        const QRect posto = Posto_Box_Allargato(allargato, schermo->geometry());
        if (posto != allargato)
            m_box.move(posto.topLeft());
    }
}

void PannelloStampa::chiudi()
{
    m_check1->setBackColor(SFUMATURA_CHIARA);
    // It narrows where it stands.
    m_box.setFixedWidth(LARGHEZZA_BOX);
    m_inter->hide();
    m_label3->hide();
    emit Aperto(false);
}

// Check2_Click: the print run, when the button goes down.
void PannelloStampa::Check2_Click(bool giu)
{
    if (!giu)
        return;
    ConteggiBastelli conteggi{};
    for (int i = 0; i < LUNGHEZZA_MAX; ++i)
        conteggi[i] = m_udbox[i]->Value();
    Esegui_Stampa(conteggi, m_inter->Value());
    m_check2->setChecked(false);
    fuoco_dopo_stampa();
}

// The worksheet of the task on the sheet, when the button goes down: that happens while the
// release of the mouse button (or of the space bar) is handled, so the keys held now are the
// click's.
void PannelloStampa::Check5_Click(bool giu)
{
    if (!giu)
        return;
    const bool solo_contorni = Codice_Maiuscole(QGuiApplication::keyboardModifiers()) == STAMPA_CONTORNI;
    Esegui_Stampa_Scheda(Compito_Da_Stampare ? Compito_Da_Stampare() : std::nullopt, solo_contorni);
    m_check5->setChecked(false);
    fuoco_dopo_stampa();
}

void PannelloStampa::fuoco_dopo_stampa()
{
    // The print's messages were windows of their own, and without a window manager nobody gives
    // the keyboard back when they go: the box takes it again, for the next counts.
    if (m_udbox[0]->isEnabled())
        Dai_Fuoco(m_udbox[0]);
}

void PannelloStampa::fuoco_al_primo_conteggio()
{
    // Within the box only: a tab of the main window that releases the panel leaves the keyboard
    // with the main window.
    if (m_udbox[0]->isEnabled())
        m_udbox[0]->setFocus(Qt::OtherFocusReason);
}
