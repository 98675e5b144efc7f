// The task editor: turned on from the rod box with the editor's keys held, it makes the task on the
// sheet of movable rods and editable lines; its menus add and remove lines, start a new task and
// open the list; Enter in a line and Ctrl+S save.
#include "activities/main_window.h"

#include "controls/picture_button.h"
#include "controls/text_line.h"
#include "controls/text_line_rules.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/key_state.h"
#include "core/messages.h"
#include "core/pacing.h"
#include "core/services.h"
#include "core/state.h"
#include "rodbox/print_panel.h"
#include "rodbox/rod_box.h"
#include "sheet/measuring.h"
#include "sheet/sheet.h"
#include "tasks/editor_lines.h"
#include "tasks/task_file.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {
const QString TESTO_RIFIUTO = QStringLiteral("Per l'editing premere la combinazione di tasti richiesta.");

// Where a new task's lines start: the first text line and the solution line.
constexpr QRect POSTO_PRIMA_LINEA{50, 375, 500, 25};
constexpr QRect POSTO_SOLUZIONE{250, 425, 75, 25};
// A line added from a menu.
constexpr QSize DIMENSIONE_LINEA_NUOVA{125, 25};

void Colloca(Info* linea, const QRect& posto)
{
    linea->setGeometry(posto);
    linea->Aggiorna();
}
} // namespace

void Form1::collega_editor()
{
    connect(m_box->Check3(), &PictureButton::MouseUp, this, &Form1::Check3_MouseUp);
    connect(m_box->Check4(), &QAbstractButton::toggled, this, &Form1::Check4_Click);
    connect(m_box->mn_edit(), &QAction::triggered, this, &Form1::mn_edit_Click);
    connect(m_box->mn_tline(), &QAction::triggered, this, &Form1::mn_tline_Click);
    connect(m_box->mn_new(), &QAction::triggered, this, &Form1::mn_new_Click);
    connect(m_box->mn_list(), &QAction::triggered, this, &Form1::mn_list_Click);
    connect(m_box->mn_del(), &QAction::triggered, this, &Form1::mn_del_Click);
    connect(m_box->mn_tline2(), &QAction::triggered, this, &Form1::mn_tline2_Click);
    connect(m_linee, &LineeTesto::Info1_MouseUp, this,
            [this](int Index, int Button, int Shift, QPointF) { Info1_MouseUp(Index, Button, Shift); });
    connect(m_linee, &LineeTesto::Info1_KeyUp, this, &Form1::Info1_KeyUp);
    connect(m_linee, &LineeTesto::Info2_KeyUp, this, &Form1::Info2_KeyUp);
    connect(&m_box->stampa(), &PannelloStampa::Editor_Segue_Pannello, this, &Form1::Editor_Segue_Pannello);
    // Only the editor saves: a child building freely must not fill the folder with tasks.
    connect(m_box, &FrmBox::Salvataggio_Richiesto, this, [this] {
        if (m_stato.Figura_Corrente.Modo_Edit)
            Salva_Figura();
    });
}

// The lines' designed places, where they stand until a task or a new sheet places them.
void Form1::prepara_linee_editor()
{
    Colloca(m_linee->Info1(0), POSTO_PRIMA_LINEA);
    Colloca(m_linee->Info2(), POSTO_SOLUZIONE);
}

void Form1::Check3_MouseUp(int Button, int Shift)
{
    if (Button != PULSANTE_SINISTRO)
        return;
    PictureButton* check3 = m_box->Check3();
    Figura& figura = m_stato.Figura_Corrente;
    const bool ricarica = !figura.Percorso.isEmpty() && m_stato.Attivita_Corrente == COMPITI;
    if (check3->isChecked()) {
        // The letter as the keyboard has it now: the click itself tells only the modifiers.
        if (Shift == CTRL && m_servizi.tastiera.Premuto(TASTO_EDITOR)) {
            m_stato.Compito_Risolto = true;
            figura.Modo_Edit = true;
            m_linee->Svuota_Testi();
            if (ricarica)
                Carica_Figura(figura.Percorso);
            m_linee->Info1(0)->show();
            m_linee->Info2()->show();
            m_box->Check4()->show();
        } else {
            m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, TESTO_RIFIUTO, {Risposta::Ok});
            check3->setChecked(false);
        }
        m_righello->Cancella_Misura();
        return;
    }
    m_linee->Info1(0)->hide();
    m_linee->Elimina_Aggiunte();
    m_linee->Info2()->hide();
    m_box->Check4()->hide();
    figura.Modo_Edit = false;
    // The task as last saved: what was changed since is lost.
    if (ricarica)
        Carica_Figura(figura.Percorso);
}

// A push button in the guise of a toggle: down starts a new task and it springs back up.
void Form1::Check4_Click(bool giu)
{
    if (!giu)
        return;
    m_stato.Figura_Corrente.Percorso.clear();
    Scelta(m_stato.Attivita_Corrente, false);
    m_box->Check4()->setChecked(false);
    Dai_Fuoco(m_foglio);
}

// The print panel: opening it ends the editor as its toggle's release does; closing it shows the
// editor's buttons again as the activity and the editor want them.
void Form1::Editor_Segue_Pannello(bool aperto)
{
    PictureButton* check3 = m_box->Check3();
    PictureButton* check4 = m_box->Check4();
    if (!aperto) {
        check3->setVisible(m_stato.Tipo_Attivita == COMPITI);
        check4->setVisible(m_stato.Figura_Corrente.Modo_Edit);
        return;
    }
    check3->hide();
    check4->hide();
    check3->setChecked(false);
    if (m_stato.Figura_Corrente.Modo_Edit)
        Check3_MouseUp(PULSANTE_SINISTRO, 0);
}

// "Edit...": the toggle turned over and released as with Ctrl and Shift, which never opens the
// editor; the menu shows only while it is on, so this ends it.
void Form1::mn_edit_Click()
{
    PictureButton* check3 = m_box->Check3();
    check3->setChecked(!check3->isChecked());
    Check3_MouseUp(PULSANTE_SINISTRO, CTRL | MAIUSC);
}

void Form1::mn_tline_Click()
{
    Linea_Testo();
}

void Form1::mn_new_Click()
{
    m_box->Check4()->setChecked(true);
}

void Form1::mn_list_Click()
{
    apri_lista();
}

void Form1::mn_del_Click()
{
    m_linee->Elimina(Indice_Linea);
}

void Form1::mn_tline2_Click()
{
    Linea_Testo();
}

// "Linea testo": an empty line at the pointer, the first line itself while it is hidden. It stays
// wholly on the sheet, so its handle can always be taken.
void Form1::Linea_Testo()
{
    const QPoint puntatore = m_foglio->mapFromGlobal(QCursor::pos());
    Info* linea = m_linee->Info1(0)->isHidden() ? m_linee->Info1(0) : m_linee->Crea();
    const PresaLinea ferma{QRect(puntatore, DIMENSIONE_LINEA_NUOVA), puntatore, ZonaLinea::Sposta};
    Colloca(linea, Rettangolo_Trascinato(ferma, puntatore, m_foglio->size()));
    linea->setText({});
    linea->show();
}

// The right button on a line's handle: its menu, with "Elimina" only for lines after the first.
void Form1::Info1_MouseUp(int Index, int Button, int)
{
    if (Button != PULSANTE_DESTRO)
        return;
    Indice_Linea = Index;
    m_box->mn_del()->setEnabled(Index > 0);
    m_box->mnDel()->popup(QCursor::pos());
}

void Form1::Info1_KeyUp(int, int KeyCode, int Shift)
{
    Info2_KeyUp(KeyCode, Shift);
}

void Form1::Info2_KeyUp(int KeyCode, int)
{
    if (KeyCode != Qt::Key_Return && KeyCode != Qt::Key_Enter)
        return;
    if (Salva_Figura())
        m_servizi.pacing.lascia_scorrere();
}

// The lines of the task just loaded into the editor, at their stored places.
void Form1::carica_linee(const Compito& compito)
{
    m_linee->Elimina_Aggiunte();
    Info* prima = m_linee->Info1(0);
    prima->hide();
    prima->setText({});
    for (size_t i = 0; i < compito.linee.size(); ++i) {
        Info* linea = i == 0 ? prima : m_linee->Crea();
        Colloca(linea, Posto_Linea(compito.linee[i]));
        linea->setText(compito.linee[i].testo);
        linea->show();
    }
    if (compito.soluzione) {
        Colloca(m_linee->Info2(), Posto_Soluzione(*compito.soluzione));
        m_linee->Info2()->setText(compito.soluzione->testo);
        m_linee->Info2()->show();
    }
}

// The editor's toggle belongs to the tasks, and gives way to the print panel.
void Form1::mostra_check3()
{
    if (!m_box->stampa().Check1()->isChecked())
        m_box->Check3()->show();
}
