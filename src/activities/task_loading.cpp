// A task file onto the sheet: for the child a fixed drawing, the task's text typed line by line and
// the framed answer box; in the editor movable rods.
#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "core/palette.h"
#include "core/services.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/rod.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"
#include "tasks/task_file.h"

#include <QPainter>

namespace {
constexpr int RITARDO_CONSEGNA = 10;
constexpr int SENZA_LIMITE = 32767; // an answer box's own limit
}

void Form1::Carica_Figura(const QString& path)
{
    // Drawing the rods sets the activity up again, which may itself choose a task and load it: that
    // inner load returns here at once, so the file being loaded is the one that ends on the sheet.
    if (Caricamento_In_Corso)
        return;
    Caricamento_In_Corso = true;
    const Compito compito = Carica_Compito(m_servizi.ini, path);
    if (!compito.e_compito) {
        Caricamento_In_Corso = false;
        return;
    }
    Disegna_Figura(compito.bastelli);
    m_stato.Figura_Corrente.Percorso = path;
    if (m_stato.Figura_Corrente.Modo_Edit) {
        // The editor's text lines go to Posto_Linea and its solution line to Posto_Soluzione here.
        m_stato.Compito_Risolto = true;
    } else {
        mostra_consegna(compito);
    }
    Caricamento_In_Corso = false;
}

// The child's view of the task's text and answer.
void Form1::mostra_consegna(const Compito& compito)
{
    m_stato.Compito_Risolto = false;
    m_foglio->setAutoRedraw(true);
    for (const RecordLinea& linea : compito.linee) {
        const QPoint inizio = Inizio_Testo(linea, m_foglio->Altezza_Testo(QStringLiteral("A")));
        Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, *m_foglio, linea.testo, static_cast<float>(inizio.x()),
                       static_cast<float>(inizio.y()), RITARDO_CONSEGNA, false, 0);
    }
    bool da_risolvere = false;
    if (compito.soluzione) {
        m_text1->setGeometry(Posto_Casella_Risposta(*compito.soluzione));
        m_text1->clear();
        m_text1->hide();
        if (!compito.soluzione->testo.isEmpty()) {
            m_stato.Figura_Corrente.Soluzione = compito.Soluzione_Attesa();
            // No more characters than the answer has.
            const QString& soluzione = m_stato.Figura_Corrente.Soluzione;
            m_text1->setMaxLength(soluzione.isEmpty() ? SENZA_LIMITE : static_cast<int>(soluzione.size()));
            m_text1->show();
            m_text1->setEnabled(true);
            const Rettangolo cornice = Cornice_Risposta(*compito.soluzione);
            const QRect bordo(cornice.left, cornice.top, cornice.right - cornice.left, cornice.bottom - cornice.top);
            m_foglio->Disegna(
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
    m_foglio->setAutoRedraw(false);
}

void Form1::Disegna_Figura(const std::vector<RecordBastello>& records)
{
    Scelta(m_stato.Tipo_Attivita, false);
    m_foglio->setAutoRedraw(true);
    if (m_stato.Figura_Corrente.Modo_Edit) {
        for (size_t i = 0; i < records.size(); ++i) {
            Bastello* bastello = i == 0 ? m_bastelli->Elemento(0) : m_bastelli->Crea();
            bastello->setGeometry(records[i].pixel());
            bastello->setBackColor(m_stato.Colori_Bastelli[static_cast<size_t>(records[i].lunghezza() - 1)]);
            bastello->show();
            bastello->setEnabled(true);
            bastello->raise();
        }
    } else {
        QRect danno;
        for (const RecordBastello& r : records)
            danno |= r.pixel().adjusted(0, 0, 1, 1);
        m_foglio->Disegna(
            [&](QPainter& p) {
                p.setPen(NERO);
                p.setBrush(Qt::NoBrush);
                for (const RecordBastello& r : records) {
                    p.fillRect(r.pixel(), m_stato.Colori_Bastelli[static_cast<size_t>(r.lunghezza() - 1)]);
                    p.drawRect(r.pixel());
                }
            },
            danno);
    }
    m_foglio->setAutoRedraw(false);
}
