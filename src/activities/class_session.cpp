/*
 * Ties the class record to the main window. Avvia reads the class list from the task folder; when
 * it holds names, Chiedi_Nome disables the sheet and shows the panel. The panel's queued Scelto
 * brings Nome_Scelto, which sets the pupil, shows the name button and returns the keyboard. The
 * record is opened on the results folder with a file named after this computer's host name.
 * Classe_Salvata rereads the list after the teacher saves it.
 */
#include "activities/class_session.h"

#include "activities/activity_tabs.h"
#include "activities/answer_box.h"
#include "activities/lock.h"
#include "activities/results_window.h"
#include "activities/who_panel.h"
#include "controls/picture_button.h"
#include "core/state.h"
#include "help/link_opener.h"
#include "sheet/sheet.h"
#include "tasks/class_list.h"
#include "tasks/results_file.h"
#include "tasks/results_record.h"

#include <QFontMetrics>
#include <QSysInfo>

#include <algorithm>

namespace {
constexpr int ALTEZZA_NOME = 27;
constexpr int MARGINE_NOME = 16;
}

SessioneClasse::SessioneClasse(Stato& stato, Parti parti)
    : QObject(&parti.finestra), m_stato(stato), m_parti(parti),
      m_registro(Cartella_Dei_Risultati(stato), Nome_File_PC(QSysInfo::machineHostName())),
      m_pannello(new PannelloChiSei(&parti.finestra, &parti.chiudi)),
      m_nome(Crea_Pulsante(&parti.finestra, QString(), {0, 0, 0, ALTEZZA_NOME}, TAG_PIATTO)),
      m_apri(std::make_unique<ApriConDesktop>())
{
    // Hidden until a child chooses a name or a first class list is saved.
    m_nome->hide();
    connect(m_nome, &QAbstractButton::clicked, this, &SessioneClasse::Nome_Click);
    // Queued: the panel's key or click handler has returned before the sheet gets the keyboard.
    connect(m_pannello, &PannelloChiSei::Scelto, this, &SessioneClasse::Nome_Scelto, Qt::QueuedConnection);
    connect(&m_parti.Text1, &CasellaRisposta::Domanda_Mostrata, this, [this] { m_registro.Esercizio_Mostrato(); });
}

SessioneClasse::~SessioneClasse() = default;

bool SessioneClasse::Pannello_Aperto() const
{
    return m_pannello->isVisible();
}

void SessioneClasse::Avvia()
{
    m_classe = Carica_Classe(m_stato.Cartella_Compiti);
    if (!m_classe.isEmpty())
        Chiedi_Nome();
}

void SessioneClasse::Colloca(const QRect& foglio, int sinistra, int destra, int alto)
{
    m_pannello->setGeometry(foglio);
    // QRect's right and bottom are inclusive, hence the -1: sinistra 600 and destra 800 give a
    // width of 200.
    m_posto_nome = QRect(QPoint(sinistra, alto), QPoint(destra - 1, alto + ALTEZZA_NOME - 1));
    disponi_nome();
}

// A long name never covers a tab or a type button: its end gives way to "…", the whole of it in
// the tooltip.
void SessioneClasse::disponi_nome()
{
    const QFontMetrics metrica(m_nome->font());
    const int intera = metrica.horizontalAdvance(m_alunno) + MARGINE_NOME;
    // The button takes the name's full width plus margin, or the room there is, whichever is less;
    // negative room counts as zero.
    const int larghezza = std::min(intera, std::max(0, m_posto_nome.width()));
    // Elided to the width minus the same margin. For example, with 100 pixels of room and a name
    // needing 150, the button is 100 wide and the text is cut to 84.
    m_nome->setText(larghezza < intera ? metrica.elidedText(m_alunno, Qt::ElideRight, larghezza - MARGINE_NOME) : m_alunno);
    m_nome->setToolTip(m_alunno);
    // Anchored at the right end (x = right + 1 - width), so a short name sits against destra.
    m_nome->setGeometry(m_posto_nome.right() + 1 - larghezza, m_posto_nome.top(), larghezza, ALTEZZA_NOME);
}

// A child must not escape an unsolved exercise by becoming someone else.
void SessioneClasse::Nome_Click()
{
    if (!m_parti.blocco.Permesso()) {
        m_parti.blocco.Rifiuta_Cambio();
        return;
    }
    Chiedi_Nome();
}

void SessioneClasse::Chiedi_Nome()
{
    // The sheet below takes no keys or clicks while the panel asks.
    m_parti.foglio.setEnabled(false);
    m_nome->setEnabled(false);
    emit Pannello_Mostrato(true);
    m_pannello->Mostra(m_classe);
}

void SessioneClasse::Nome_Scelto(const QString& nome)
{
    m_registro.Imposta_Alunno(nome);
    // The record gets the name exactly as chosen, while an empty choice is shown as NESSUNO.
    m_alunno = nome.isEmpty() ? NESSUNO : nome;
    disponi_nome();
    m_nome->setEnabled(true);
    m_nome->show();
    m_parti.foglio.setEnabled(true);
    emit Pannello_Mostrato(false);
    Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
}

void SessioneClasse::Classe_Salvata()
{
    m_classe = Carica_Classe(m_stato.Cartella_Compiti);
    if (m_classe.isEmpty()) {
        // An empty list clears the pupil, so nothing more is recorded under a name.
        m_registro.Imposta_Alunno({});
        m_nome->hide();
        return;
    }
    // A button already showing keeps the current child's name.
    if (!m_nome->isHidden())
        return;
    m_alunno = NESSUNO;
    disponi_nome();
    m_nome->show();
}

void SessioneClasse::Mostra_Risultati()
{
    // Built with what the record could not write this run, and deleted when closed, so each call
    // makes a new window.
    auto* finestra = new FinestraRisultati(m_registro.Cartella(), m_registro.Saltati(), m_registro.Motivo_Saltati(),
                                           *m_apri, m_stato.Cartella_Compiti, &m_parti.finestra);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}
