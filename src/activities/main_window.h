#pragma once

#include "tasks/task_record.h"
#include "tasks/task_types.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <vector>

class Aiuto;
class AnteprimaTasti;
class Bastelli;
class CasellaRisposta;
class ControlloRisposte;
class EsercizioQuadrati;
class Foglio;
class FormList;
class FrmBox;
class PictureButton;
class QButtonGroup;
class Riscontro;
class Righello;
struct Bastello_Trascinato;
struct Compito;
struct Servizi;
struct Stato;

// The full-screen main window: activity tabs, the right-hand buttons and the sheet. Its routines
// live in one file a group: building and layout (main_window.cpp), loading and closing
// (main_window_load.cpp), the activity choice (activity_choice.cpp), the buttons
// (main_window_buttons.cpp), the keyboard commands (main_window_keys.cpp), the help button and the
// guide (main_window_help.cpp), the sheet's gestures and drops (sheet_gestures.cpp), the tasks
// activity (task_activity.cpp) and the loading of a task onto the sheet (task_loading.cpp).
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(Stato& stato, Servizi& servizi, Aiuto& aiuto, QWidget* genitore = nullptr);
    ~Form1() override;

    void Form_Load();
    void Form_Resize();

    void Scelta(int Index, bool Canc);

    void Opzione_Click(int Index);
    void Tipo_Click(int Index);
    void Check1_Click();
    void Help_Click();
    void Command1_Click();

    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);

    void Foglio_MouseUp(int Button, int Shift, QPointF pos);

    // Loads the task file at that path onto the sheet: for the child a drawing, typed text and the
    // answer box; in the editor movable rods. A file that is no task changes nothing.
    void Carica_Figura(const QString& path);
    void Disegna_Figura(const std::vector<RecordBastello>& records);

    Foglio* foglio() const { return m_foglio; }
    Bastelli* bastelli() const { return m_bastelli; }
    FrmBox* box() const { return m_box; }
    CasellaRisposta* Text1() const { return m_text1; }
    Righello* righello() const { return m_righello; }
    EsercizioQuadrati* quadrati() const { return m_quadrati.get(); }
    Riscontro* riscontro() const { return m_riscontro.get(); }
    ControlloRisposte* controllo() const { return m_controllo.get(); }
    PictureButton* Opzione(int indice) const;
    PictureButton* Tipo(int indice) const;
    // The task list while it is open.
    FormList* lista() const;
    PictureButton* Check1() const { return m_check1; }
    PictureButton* Help() const { return m_help; }
    PictureButton* Command1() const { return m_command1; }
    bool Avvio_Completato() const { return m_avvio_completato; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The tag of the buttons that loading makes flat.
    static inline const QString TAG_PIATTO = QStringLiteral("K");

    // Construction steps.
    void crea_foglio();
    void crea_esercizi();
    void crea_pulsanti();
    void crea_tipi();
    void collega_foglio();
    void collega_pulsanti();
    void collega_tastiera();
    PictureButton* crea_pulsante(const QString& testo, const QRect& posto, const QString& tag);

    void crea_box();
    void prepara_help();
    void collega_aiuto();
    void Mostra_Guida_Attivita();
    void colloca_box();
    void Form_Unload();
    void imposta_attivita(int Index);
    void colora_tipi();
    void imposta_compiti();
    void mostra_consegna(const Compito& compito);
    void apri_lista();
    void rifiuta_cambio();
    void Foglio_DragDrop(const Bastello_Trascinato& sorgente, QPoint pos, QPoint globale);
    void dai_fuoco_alla_risposta();

    Stato& m_stato;
    Servizi& m_servizi;
    Aiuto& m_aiuto;
    Foglio* m_foglio = nullptr;
    Bastelli* m_bastelli = nullptr;
    CasellaRisposta* m_text1 = nullptr;
    Righello* m_righello = nullptr;
    std::unique_ptr<Riscontro> m_riscontro;
    std::unique_ptr<EsercizioQuadrati> m_quadrati;
    std::unique_ptr<ControlloRisposte> m_controllo;
    std::unique_ptr<AnteprimaTasti> m_anteprima;
    std::map<int, PictureButton*> m_opzione;
    std::array<PictureButton*, NUMERO_TIPI> m_tipo{};
    QButtonGroup* m_gruppo_tipi = nullptr;
    QPointer<FormList> m_lista;
    PictureButton* m_check1 = nullptr;
    PictureButton* m_help = nullptr;
    PictureButton* m_command1 = nullptr;
    FrmBox* m_box = nullptr;
    bool m_avvio_completato = false;
    bool m_box_collocato = false;
    int Tipo_Scelto = 0; // the task type found selected by the last activity choice
    bool Caricamento_In_Corso = false; // a task load runs: a load started inside it returns at once
};
