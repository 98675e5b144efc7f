// A task file onto the sheet: for the child a fixed drawing, the task's text typed line by line and
// the framed answer box; in the editor movable rods and editable lines.
#include "activities/task_activity.h"

#include "activities/answer_box.h"
#include "activities/sheet_setup.h"
#include "activities/squares.h"
#include "core/palette.h"
#include "core/placement.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/sheet.h"
#include "tasks/task_editor.h"
#include "tasks/task_file.h"

#include <QPainter>

namespace {
constexpr int RITARDO_CONSEGNA = 10;
}

bool AttivitaCompiti::Carica_Figura(const QString& path)
{
    const FileCompito file = Carica_File_Compito(m_servizi.ini, path);
    return file.lettura == LetturaCompito::COMPITO && carica(file, path);
}

bool AttivitaCompiti::carica(const FileCompito& file, const QString& path)
{
    const bool pronto = m_parti.preparazione.Imposta(m_stato.Tipo_Attivita, false, [this] {
        if (m_stato.Figura_Corrente.Modo_Edit) {
            m_parti.editor.Foglio_Nuovo();
        } else {
            // Bare until the task asks for its answer: a load cut short leaves the child free.
            m_stato.Compito_Risolto = true;
            Dai_Fuoco_Alla_Risposta(m_parti.Text1, m_parti.foglio);
        }
        emit Editor_Disponibile(true);
    });
    if (!pronto)
        return false;
    mostra_compito(file, path);
    return true;
}

// On a sheet just set up for it.
void AttivitaCompiti::mostra_compito(const FileCompito& file, const QString& path)
{
    m_stato.Figura_Corrente.Percorso = path;
    if (m_stato.Figura_Corrente.Modo_Edit) {
        m_parti.editor.Carica(file);
        return;
    }
    Disegna_Figura(file.compito.bastelli);
    mostra_consegna(file.compito);
}

// The child's view of the task's text and answer.
void AttivitaCompiti::mostra_consegna(const Compito& compito)
{
    m_stato.Compito_Risolto = false;
    Foglio& foglio = m_parti.foglio;
    CasellaRisposta& Text1 = m_parti.Text1;
    // Events run while the text is typed: with the lock lifted a tab or Enter may set the sheet up
    // again meanwhile, and then the rest of this task belongs to no sheet.
    const int impostazione = m_parti.preparazione.Impostazioni_Foglio();
    foglio.setAutoRedraw(true);
    const int altezza = foglio.Altezza_Testo(QStringLiteral("A"));
    for (const RecordLinea& linea : compito.linee) {
        // Wholly on the sheet, wherever a hand-made file put it.
        const QRect posto =
            Dentro(QRect(Inizio_Testo(linea, altezza), QSize(foglio.Larghezza_Testo(linea.testo), altezza)),
                   foglio.size());
        const QPoint inizio = posto.topLeft();
        foglio.Segna_Testo(posto);
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, foglio, linea.testo, static_cast<float>(inizio.x()),
                       static_cast<float>(inizio.y()), RITARDO_CONSEGNA, false, 0);
        if (m_parti.preparazione.Impostazioni_Foglio() != impostazione) {
            foglio.setAutoRedraw(false);
            return;
        }
    }
    bool da_risolvere = false;
    if (compito.soluzione) {
        // The frame wholly on the sheet, the box inside it as ever: never an answer typed blind.
        const Rettangolo cornice = Cornice_Risposta(*compito.soluzione);
        const QRect esterno(cornice.left, cornice.top, cornice.right - cornice.left + 1,
                            cornice.bottom - cornice.top + 1);
        const QPoint spostamento = Dentro(esterno, foglio.size()).topLeft() - esterno.topLeft();
        Text1.setGeometry(Posto_Casella_Risposta(*compito.soluzione).translated(spostamento));
        Text1.clear();
        Text1.hide();
        if (!compito.soluzione->testo.isEmpty()) {
            m_stato.Figura_Corrente.Soluzione = compito.Soluzione_Attesa();
            const QString& soluzione = m_stato.Figura_Corrente.Soluzione;
            Text1.Limita_Lunghezza(Lunghezza_Risposta(COMPITI, soluzione));
            Text1.Mostra_Domanda();
            Text1.setEnabled(true);
            const QRect bordo = QRect(cornice.left, cornice.top, cornice.right - cornice.left,
                                      cornice.bottom - cornice.top)
                                    .translated(spostamento);
            foglio.Disegna(
                [&](QPainter& p) {
                    p.setPen(BLU);
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(bordo);
                },
                bordo.adjusted(-1, -1, 2, 2));
            da_risolvere = !soluzione.isEmpty();
        }
    }
    // Nothing to answer: the child is free to go on.
    if (!da_risolvere)
        m_stato.Compito_Risolto = true;
    foglio.setAutoRedraw(false);
}

// The child's drawing of the task's rods, fixed into the sheet.
void AttivitaCompiti::Disegna_Figura(const std::vector<RecordBastello>& records)
{
    QRect danno;
    for (const RecordBastello& r : records)
        danno |= r.pixel().adjusted(0, 0, 1, 1);
    Foglio& foglio = m_parti.foglio;
    foglio.setAutoRedraw(true);
    foglio.Disegna(
        [&](QPainter& p) {
            p.setPen(NERO);
            p.setBrush(Qt::NoBrush);
            for (const RecordBastello& r : records) {
                p.fillRect(r.pixel(), m_stato.Colori_Bastelli[static_cast<size_t>(r.lunghezza() - 1)]);
                p.drawRect(r.pixel());
            }
        },
        danno);
    foglio.setAutoRedraw(false);
}
