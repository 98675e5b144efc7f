// Loading the main window (`Form_Load`) with its rod box, and closing it (`Form_Unload`), which
// ends the program.
#include "activities/main_window.h"

#include "activities/activity_choice.h"
#include "activities/activity_tabs.h"
#include "activities/answer_box.h"
#include "activities/class_session.h"
#include "activities/sheet_setup.h"
#include "activities/task_activity.h"
#include "activities/task_worksheet.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/pacing.h"
#include "core/rod_catalogue.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/first_paint_probe.h"
#include "core/on_screen.h"
#include "core/startup_trace.h"
#include "core/state.h"
#include "core/window_style.h"
#include "help/guide_text.h"
#include "help/help_desk.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "tasks/task_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <memory>

namespace {
// Milliseconds the typed title waits at most for the first screen to be on the display.
constexpr int ATTESA_PRIMA_SCHERMATA = 500;
} // namespace

void Form1::Form_Load()
{
    m_stato.Colori_Bastelli = Crea_Colori_Bastelli();
    Bordo_Piatto(m_command1);
    for (auto* pulsante : findChildren<PictureButton*>())
        if (pulsante->Tag() == TAG_PIATTO)
            Arrotonda_Angoli(pulsante, 2);

    // Frameless and given the work area first: where no window manager runs, maximising alone
    // would leave a tiny window.
    if (QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    showMaximized();
    m_stato.Compito_Risolto = true;
    m_text1->clear();

    m_stato.Attivita_Corrente = NESSUNA_ATTIVITA;
    // No pass of the window events here: the first activity lets them run once its sheet is
    // cleared, so the sheet is painted once, drawn, instead of blank first.
    Segna_Passo("show");

    crea_box();
    Segna_Passo("box");
    // The first screen is whole once the first activity has shown the box over its drawn sheet,
    // before the activity's typed title: the start-up benchmark's first paint.
    connect(
        m_scelta.get(), &SceltaAttivita::Box_Richiesto, this,
        [this] {
            // Both wait for the same moment; the filter installed last hears first, so the probe
            // stamps the screen before what waited for it runs.
            // Shared: after a wait that ran out, the screen still comes out later.
            auto sullo_schermo = std::make_shared<bool>(false);
            Quando_Sullo_Schermo({this, m_box}, this, [this, sullo_schermo] {
                *sullo_schermo = true;
                emit Primo_Disegno();
            });
            Prima_Schermata_Completa({this, m_box});
            // The title is typed once the windows are on the display, so the child sees it from
            // its first letter; a window manager slow to map the box holds it a moment at most.
            m_servizi.pacing.scorri_finche([sullo_schermo] { return *sullo_schermo; }, ATTESA_PRIMA_SCHERMATA);
        },
        Qt::SingleShotConnection);
    // The first tab's click without its own pass of the window events: the set-up lets them run
    // once the sheet is cleared, and the box has no panel open yet.
    m_scelta->Scelta(COSTRUISCI, true);
    QFont carattere = m_foglio->font();
    carattere.setPointSizeF(14.5);
    m_foglio->setFont(carattere);
    m_preparazione->Segna_Avvio_Completato();
    m_classe->Avvia();
}

void Form1::crea_box()
{
    m_box = new FrmBox(m_stato, this);
    // The worksheet button prints the task on the sheet as its file holds it now.
    m_box->stampa().Compito_Da_Stampare = [this] {
        return Scheda_Del_Compito(m_servizi.ini, m_stato.Figura_Corrente.Percorso);
    };
    collega_box();
    colloca_box();
}

// What the box asks of the main window and of the parts it hosts.
void Form1::collega_box()
{
    connect(m_box, &FrmBox::Chiusura_Richiesta, this, [this] {
        m_check1->setChecked(false);
        Check1_Click();
    });
    // mn_help_Click and mn_about_Click: both windows belong to the main window.
    connect(m_box, &FrmBox::Aiuto_Richiesto, this, [this] { m_aiuto.Mostra_Guida(this); });
    connect(m_box, &FrmBox::Informazioni_Richieste, this, [this] { m_aiuto.Mostra_Informazioni(this); });
    connect(m_box, &FrmBox::Guida_Richiesta, this,
            [this] { m_aiuto.Mostra_Guida(m_box, INTESTAZIONE_FUNZIONAMENTO); });
    // Only the editor saves: a child building freely must not fill the folder with tasks.
    connect(m_box, &FrmBox::Salvataggio_Richiesto, this, [this] {
        if (m_stato.Figura_Corrente.Modo_Edit)
            m_editor->Salva_Figura();
    });
    // Queued: the box's button handlers have returned before the sheet is set up again.
    connect(m_box, &FrmBox::Edit_Rilasciato, m_compiti.get(), &AttivitaCompiti::Edit_Rilasciato, Qt::QueuedConnection);
    connect(m_box, &FrmBox::Nuovo_Richiesto, m_compiti.get(), &AttivitaCompiti::Nuovo_Compito, Qt::QueuedConnection);
    connect(m_box, &FrmBox::Pannello_Stampa, m_compiti.get(), &AttivitaCompiti::Pannello_Stampa, Qt::QueuedConnection);
    connect(m_compiti.get(), &AttivitaCompiti::Pannello_Rifiutato, m_box, &FrmBox::Chiudi_Pannello);
    connect(m_preparazione.get(), &PreparaFoglio::Editor_Disponibile, m_box, &FrmBox::Pulsanti_Editor);
    connect(m_compiti.get(), &AttivitaCompiti::Editor_Disponibile, m_box, &FrmBox::Pulsanti_Editor);
}

void Form1::colloca_box()
{
    const QRect lavoro = screen() ? screen()->availableGeometry() : geometry();
    // A window's position is its frame's.
    m_box->move(lavoro.right() + 1 - LATO - m_box->frameGeometry().width(), lavoro.top() + m_foglio->y() + LATO);
}

// Form_QueryUnload: a teacher's unsaved task is not dropped without a word.
void Form1::closeEvent(QCloseEvent* evento)
{
    if (!m_editor->Puo_Lasciare()) {
        evento->ignore();
        return;
    }
    evento->accept();
    Form_Unload();
}

void Form1::Form_Unload()
{
    m_servizi.pacing.lascia_scorrere();
    // Effects still under way (typed text, glides) finish at once instead of holding the exit.
    m_servizi.pacing.chiudi();
    m_servizi.suoni.rilascia();
    m_bastelli->Scarica_Bastelli();
    QApplication::quit();
}
