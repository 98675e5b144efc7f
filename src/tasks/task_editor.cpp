// The task editor's modes and menus: turned on and off by the rod box's Edit button, a task loaded
// into it, and the lines added and removed from its menus.
#include "tasks/task_editor.h"

#include "controls/text_line.h"
#include "controls/text_line_rules.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/key_state.h"
#include "core/messages.h"
#include "core/pacing.h"
#include "core/services.h"
#include "core/state.h"
#include "sheet/measuring.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"
#include "tasks/class_window.h"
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

EditorCompiti::EditorCompiti(Stato& stato, Servizi& servizi, Foglio& foglio, Bastelli& bastelli, Righello& righello)
    : QObject(&foglio), m_stato(stato), m_servizi(servizi), m_foglio(foglio), m_bastelli(bastelli),
      m_righello(righello), m_linee(new LineeTesto(foglio))
{
    Prepara_Linee();
    crea_menu();
    collega_linee();
}

EditorCompiti::~EditorCompiti() = default;

void EditorCompiti::crea_menu()
{
    m_mnedit = new QMenu(QStringLiteral("Edit"), &m_foglio);
    m_mn_edit = m_mnedit->addAction(QStringLiteral("Edit..."));
    m_mn_edit->setCheckable(true);
    m_mn_tline = m_mnedit->addAction(QStringLiteral("Linea testo"));
    m_mn_new = m_mnedit->addAction(QStringLiteral("Nuovo..."));
    m_mn_undel = m_mnedit->addAction(QStringLiteral("Annulla eliminazione"));
    m_mnedit->addSeparator();
    m_mn_classe = m_mnedit->addAction(QStringLiteral("Classe..."));
    m_mn_risultati = m_mnedit->addAction(QStringLiteral("Risultati..."));
    m_mnedit->addSeparator();
    m_mn_list = m_mnedit->addAction(QStringLiteral("Lista"));
    // mnedit_Click: the check mark shows the editor's state as the menu opens; a deleted task can be
    // brought back until the program ends.
    connect(m_mnedit, &QMenu::aboutToShow, this, [this] {
        m_mn_edit->setChecked(m_stato.Figura_Corrente.Modo_Edit);
        m_mn_undel->setEnabled(m_eliminato.has_value());
    });
    connect(m_mn_undel, &QAction::triggered, this, &EditorCompiti::mn_undel_Click);
    connect(m_mn_edit, &QAction::triggered, this, &EditorCompiti::Uscita_Richiesta);
    connect(m_mn_tline, &QAction::triggered, this, &EditorCompiti::Linea_Testo);
    connect(m_mn_new, &QAction::triggered, this, &EditorCompiti::Nuovo_Richiesto);
    connect(m_mn_list, &QAction::triggered, this, &EditorCompiti::Lista_Richiesta);
    connect(m_mn_classe, &QAction::triggered, this, &EditorCompiti::mn_classe_Click);
    connect(m_mn_risultati, &QAction::triggered, this, &EditorCompiti::Risultati_Richiesti);

    m_mndel = new QMenu(QStringLiteral("c"), &m_foglio);
    m_mn_del = m_mndel->addAction(QStringLiteral("Elimina"));
    m_mndel->addSeparator();
    m_mn_tline2 = m_mndel->addAction(QStringLiteral("Altra linea"));
    connect(m_mn_del, &QAction::triggered, this, &EditorCompiti::mn_del_Click);
    connect(m_mn_tline2, &QAction::triggered, this, &EditorCompiti::Linea_Testo);
}

void EditorCompiti::collega_linee()
{
    connect(m_linee, &LineeTesto::Info1_MouseUp, this,
            [this](int Index, int Button, int Shift, QPointF pos) {
                if (const Info* linea = m_linee->Info1(Index))
                    Info1_MouseUp(Index, Button, Shift, linea->mapToGlobal(pos).toPoint());
            });
    // Info1_KeyUp: as in the solution line.
    connect(m_linee, &LineeTesto::Info1_KeyUp, this, [this](int, int KeyCode, int Shift) { Info2_KeyUp(KeyCode, Shift); });
    connect(m_linee, &LineeTesto::Info2_KeyUp, this, &EditorCompiti::Info2_KeyUp);
}

// The lines' designed places, where they stand until a task or a new sheet places them.
void EditorCompiti::Prepara_Linee()
{
    Colloca(m_linee->Info1(0), POSTO_PRIMA_LINEA);
    Colloca(m_linee->Info2(), POSTO_SOLUZIONE);
}

void EditorCompiti::Check3_MouseUp(bool giu, int Button, int Shift)
{
    if (Button != PULSANTE_SINISTRO)
        return;
    if (giu) {
        // The letter as the keyboard has it now: the click itself tells only the modifiers.
        if (Shift == CTRL && m_servizi.tastiera.Premuto(TASTO_EDITOR))
            Accendi();
        else
            m_servizi.messaggi.Messaggio(IconaMessaggio::Avviso, TESTO_RIFIUTO, {Risposta::Ok});
        m_righello.Cancella_Misura();
    } else {
        Spegni();
    }
}

void EditorCompiti::Accendi()
{
    m_stato.Compito_Risolto = true;
    m_stato.Figura_Corrente.Modo_Edit = true;
    m_linee->Svuota_Testi();
    Mostra_Linee();
}

void EditorCompiti::Mostra_Linee()
{
    m_linee->Info1(0)->show();
    m_linee->Info2()->show();
}

void EditorCompiti::Spegni()
{
    m_linee->Info1(0)->hide();
    m_linee->Elimina_Aggiunte();
    m_linee->Info2()->hide();
    m_stato.Figura_Corrente.Modo_Edit = false;
}

void EditorCompiti::mn_del_Click()
{
    m_linee->Elimina(Indice_Linea);
}

void EditorCompiti::Foglio_Nuovo()
{
    ricomincia(FORMATO_NUOVO, {});
    Disegna_Cestino(m_foglio, m_foglio.window()->size());
    m_linee->Info1(0)->setText({});
    m_linee->Info2()->show();
    m_linee->Info1(0)->show();
    Prepara_Linee();
}

void EditorCompiti::Svuota()
{
    m_linee->Elimina_Aggiunte();
    m_linee->Info1(0)->hide();
    m_linee->Svuota_Testi();
}

void EditorCompiti::Carica(const FileCompito& file)
{
    const Compito& compito = file.compito;
    // One repaint of the sheet for the whole task, not one per rod; each new rod already lies
    // above the earlier ones, so only the reused first one is raised over the sheet's controls.
    m_foglio.setUpdatesEnabled(false);
    for (size_t i = 0; i < compito.bastelli.size(); ++i) {
        const RecordBastello& r = compito.bastelli[i];
        const QColor colore = m_stato.Colori_Bastelli[static_cast<size_t>(r.lunghezza() - 1)];
        Bastello* bastello = i == 0 ? m_bastelli.Elemento(0) : m_bastelli.Crea(r.pixel(), colore);
        if (i == 0) {
            bastello->setGeometry(r.pixel());
            bastello->setBackColor(colore);
            bastello->show();
            bastello->raise();
        }
        bastello->setEnabled(true);
    }
    m_foglio.setUpdatesEnabled(true);
    carica_linee(compito);
    m_stato.Compito_Risolto = true;
    ricomincia(file.formato, file.impronta);
    m_salvato = componi(figura());
}

// What a save needs of the task now in the editor; a new one has no file yet.
void EditorCompiti::ricomincia(FormatoTesto formato, const QByteArray& impronta)
{
    m_formato = formato;
    m_linee->setCodifica(formato.codifica);
    m_impronta = impronta.isEmpty() ? std::nullopt : std::optional<QByteArray>(impronta);
    m_salvato.reset();
}

// The lines of the task just loaded, at their stored places.
void EditorCompiti::carica_linee(const Compito& compito)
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

void EditorCompiti::Menu_Foglio(QPoint globale)
{
    m_mnedit->popup(globale);
}

// "Linea testo": an empty line at the pointer, the first line itself while it is hidden. It stays
// wholly on the sheet, so its handle can always be taken.
void EditorCompiti::Linea_Testo()
{
    const QPoint puntatore = m_foglio.mapFromGlobal(QCursor::pos());
    Info* linea = m_linee->Info1(0)->isHidden() ? m_linee->Info1(0) : m_linee->Crea();
    const PresaLinea ferma{QRect(puntatore, DIMENSIONE_LINEA_NUOVA), puntatore, ZonaLinea::Sposta};
    Colloca(linea, Rettangolo_Trascinato(ferma, puntatore, m_foglio.size()));
    linea->setText({});
    linea->show();
}

// The right button on a line's handle: its menu, with "Elimina" only for lines after the first.
void EditorCompiti::Info1_MouseUp(int Index, int Button, int, QPoint globale)
{
    if (Button != PULSANTE_DESTRO)
        return;
    Indice_Linea = Index;
    m_mn_del->setEnabled(Index > 0);
    m_mndel->popup(globale);
}

void EditorCompiti::Info2_KeyUp(int KeyCode, int)
{
    if (KeyCode != Qt::Key_Return && KeyCode != Qt::Key_Enter)
        return;
    if (Salva_Figura())
        m_servizi.pacing.lascia_scorrere();
}

// "Classe...": the class list, over the main window until the teacher saves or drops it.
void EditorCompiti::mn_classe_Click()
{
    auto* finestra = new FinestraClasse(m_stato.Cartella_Compiti, m_foglio.window());
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // Accepted only once the list is saved.
    connect(finestra, &QDialog::accepted, this, &EditorCompiti::Classe_Salvata);
    finestra->open();
}
