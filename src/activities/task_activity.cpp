// The tasks activity ("Aree perimetri e ..."): the type buttons, the choice of a task at random from
// the folder of the chosen type, and the task list opened from the sheet.
#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "controls/picture_button.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/pacing.h"
#include "core/palette.h"
#include "core/routines.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "core/svg_picture.h"
#include "sheet/sheet.h"
#include "sheet/sheet_background.h"
#include "tasks/task_folder.h"
#include "tasks/task_list.h"

#include <QButtonGroup>
#include <QPixmap>

namespace {
const QString TESTO_NESSUN_COMPITO = QStringLiteral("NESSUN COMPITO PRESENTE, PER CREARNE NUOVI LEGGERE L'HELP");
constexpr int PAUSA_NESSUN_COMPITO = 50;
constexpr int RITARDO_TESTO = 10;

constexpr int SINISTRA_TIPI = 450;
constexpr int PASSO_TIPI = 34;
constexpr QSize DIMENSIONE_TIPO(35, 27);
constexpr QSize DIMENSIONE_FIGURA(25, 17);

QString Figura_Tipo(int tipo)
{
    static const std::array<QString, NUMERO_TIPI> figure{
        QStringLiteral("tipo_perimetri"), QStringLiteral("tipo_aree_quadrati"), QStringLiteral("tipo_aree_rettangoli"),
        QStringLiteral("tipo_forme")};
    return QStringLiteral(":/pictures/") + figure[static_cast<size_t>(tipo)] + QStringLiteral(".svg");
}
}

// The four option buttons of one group, hidden until the tasks activity shows them.
void Form1::crea_tipi()
{
    m_gruppo_tipi = new QButtonGroup(this);
    for (int i = 0; i < NUMERO_TIPI; ++i) {
        PictureButton* tipo =
            crea_pulsante(QString(), QRect(QPoint(SINISTRA_TIPI + PASSO_TIPI * i, 5), DIMENSIONE_TIPO), TAG_PIATTO);
        tipo->setCheckable(true);
        tipo->setToolTip(Nome_Tipo(i));
        tipo->setIcon(QPixmap::fromImage(Immagine_Svg(Figura_Tipo(i), DIMENSIONE_FIGURA)));
        tipo->setIconSize(DIMENSIONE_FIGURA);
        tipo->hide();
        m_gruppo_tipi->addButton(tipo, i);
        connect(tipo, &QAbstractButton::clicked, this, [this, i] { Tipo_Click(i); });
        m_tipo[static_cast<size_t>(i)] = tipo;
    }
    m_tipo[0]->setChecked(true);
}

PictureButton* Form1::Tipo(int indice) const
{
    return indice >= 0 && indice < NUMERO_TIPI ? m_tipo[static_cast<size_t>(indice)] : nullptr;
}

FormList* Form1::lista() const
{
    return m_lista;
}

void Form1::Tipo_Click(int Index)
{
    if (!m_stato.Compito_Risolto && !m_stato.Sblocco) {
        // Under the lock no type stays chosen: the refusal below leaves the task on the sheet.
        m_gruppo_tipi->setExclusive(false);
        m_tipo[static_cast<size_t>(Index)]->setChecked(false);
        m_gruppo_tipi->setExclusive(true);
        Dai_Fuoco(m_text1);
    }
    Scelta(m_stato.Attivita_Corrente, false);
}

// Shown only in the tasks activity; the chosen type picks the task folder, and a change of type
// forgets the task on the sheet. With no type chosen the last one stays.
void Form1::colora_tipi()
{
    const QColor non_scelto = Mescola_Colori(SFUMATURA_CHIARA, SFUMATURA_SCURA, 128);
    for (int i = 0; i < NUMERO_TIPI; ++i) {
        PictureButton* tipo = m_tipo[static_cast<size_t>(i)];
        tipo->setVisible(m_stato.Attivita_Corrente == COMPITI);
        tipo->setBackColor(tipo->isChecked() ? GIALLO : non_scelto);
        if (tipo->isChecked()) {
            if (i != Tipo_Scelto)
                m_stato.Figura_Corrente.Percorso.clear();
            Tipo_Scelto = i;
        }
    }
}

void Form1::imposta_compiti()
{
    m_stato.Tipo_Attivita = COMPITI;
    if (m_stato.Figura_Corrente.Modo_Edit) {
        // The editor's two starting text lines are laid here, beside its bin.
        Disegna_Cestino(*m_foglio, size());
        return;
    }
    // Set up again by a load under way: the task being loaded is the one that ends on the sheet,
    // so the folder is not read for a choice that would be dropped.
    if (Caricamento_In_Corso) {
        dai_fuoco_alla_risposta();
        return;
    }
    const QStringList compiti = Elenca_Compiti(m_stato.Cartella_Figure);
    if (compiti.isEmpty()) {
        m_foglio->setAutoRedraw(true);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, *m_foglio, TESTO_NESSUN_COMPITO, 25,
                       static_cast<float>(50 - m_foglio->Altezza_Testo(QStringLiteral("A"))), RITARDO_TESTO, false,
                       PAUSA_NESSUN_COMPITO);
        m_foglio->setAutoRedraw(false);
        // Nothing to solve: the child is free to go on.
        m_stato.Compito_Risolto = true;
    } else {
        m_servizi.pacing.semina(static_cast<unsigned>(m_servizi.pacing.secondi()));
        const int i = m_servizi.sequenza.Sequenza_Casuale(0, static_cast<int>(compiti.size()) - 1);
        Carica_Figura(m_stato.Cartella_Figure + compiti[i]);
        dai_fuoco_alla_risposta();
    }
}

void Form1::apri_lista()
{
    if (m_lista)
        m_lista->Chiudi();
    m_lista = new FormList(m_stato, m_servizi, *m_foglio, this, [this](const QString& percorso) { Carica_Figura(percorso); },
                           m_text1);
    m_lista->Form_Load();
}
