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

namespace {
constexpr int ALTEZZA_NOME = 27;
constexpr int MARGINE_NOME = 16;
}

SessioneClasse::SessioneClasse(Stato& stato, Parti parti)
    : QObject(&parti.finestra), m_stato(stato), m_parti(parti),
      m_registro(Cartella_Dei_Risultati(stato), Nome_File_PC(QSysInfo::machineHostName())),
      m_pannello(new PannelloChiSei(&parti.finestra)),
      m_nome(Crea_Pulsante(&parti.finestra, QString(), {0, 0, 0, ALTEZZA_NOME}, TAG_PIATTO)),
      m_apri(std::make_unique<ApriConDesktop>())
{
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

void SessioneClasse::Colloca(const QRect& foglio, int destra, int alto)
{
    m_pannello->setGeometry(foglio);
    const int larghezza = QFontMetrics(m_nome->font()).horizontalAdvance(m_nome->text()) + MARGINE_NOME;
    m_nome->setGeometry(destra - larghezza, alto, larghezza, ALTEZZA_NOME);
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
    m_pannello->Mostra(m_classe);
}

void SessioneClasse::Nome_Scelto(const QString& nome)
{
    m_registro.Imposta_Alunno(nome);
    m_nome->setText(nome.isEmpty() ? QStringLiteral("Nessuno") : nome);
    m_nome->setEnabled(true);
    m_nome->show();
    Colloca(m_pannello->geometry(), m_nome->geometry().right() + 1, m_nome->y());
    m_parti.foglio.setEnabled(true);
    Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
}

void SessioneClasse::Mostra_Risultati()
{
    auto* finestra = new FinestraRisultati(m_registro.Cartella(), m_registro.Saltati(), m_registro.Motivo_Saltati(),
                                           *m_apri, &m_parti.finestra);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}
