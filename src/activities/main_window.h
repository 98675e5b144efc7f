#pragma once

#include <QWidget>
#include <memory>

class Aiuto;
class AnteprimaTasti;
class AttivitaCompiti;
class Bastelli;
class Blocco;
class CasellaRisposta;
class ControlloRisposte;
class EditorCompiti;
class EsercizioQuadrati;
class Foglio;
class FormList;
class FrmBox;
class PictureButton;
class PreparaFoglio;
class Riscontro;
class Righello;
class SceltaAttivita;
class SessioneClasse;
class SchedeAttivita;
struct Servizi;
struct Stato;

// The full-screen main window: the activity tabs, the right-hand buttons and the sheet. It builds
// and hosts the parts that do the work and hands them its controls' events: the activity choice
// (`Scelta`), the squares, the tasks activity with its editor and list, the judging and the help.
// Building and layout are here, loading and closing in main_window_load.cpp, the buttons, keys
// and sheet gestures in main_window_input.cpp.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    Form1(Stato& stato, Servizi& servizi, Aiuto& aiuto, QWidget* genitore = nullptr);
    ~Form1() override;

    void Form_Load();
    void Form_Resize();

    void Opzione_Click(int Index);
    void Check1_Click();
    void Help_Click();
    void Command1_Click();
    void Form_KeyUp(int KeyCode, int Shift);
    void Foglio_MouseUp(int Button, int Shift, QPointF pos);

    Foglio* foglio() const { return m_foglio; }
    Bastelli* bastelli() const { return m_bastelli; }
    CasellaRisposta* Text1() const { return m_text1; }
    FrmBox* box() const { return m_box; }
    SchedeAttivita& schede() const { return *m_schede; }
    PictureButton* Opzione(int indice) const;
    PictureButton* Tipo(int indice) const;
    PictureButton* Check1() const { return m_check1; }
    PictureButton* Help() const { return m_help; }
    PictureButton* Command1() const { return m_command1; }
    Righello* righello() const { return m_righello; }
    EditorCompiti& editor() const { return *m_editor; }
    AttivitaCompiti& compiti() const { return *m_compiti; }
    EsercizioQuadrati* quadrati() const { return m_quadrati.get(); }
    Riscontro* riscontro() const { return m_riscontro.get(); }
    SessioneClasse& classe() const { return *m_classe; }
    // The task list while it is open.
    FormList* lista() const;
    bool Avvio_Completato() const;

signals:
    // The first screen (the sheet with the box over it) has gone out: what it does not need may be
    // set up now.
    void Primo_Disegno();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Construction steps; the parts come after the sheet's controls they work on.
    void crea_foglio();
    void crea_parti();
    void crea_pulsanti();
    void collega();
    void crea_box();
    void collega_box();
    void colloca_box();
    void Form_Unload();
    void Mostra_Guida_Attivita();

    Stato& m_stato;
    Servizi& m_servizi;
    Aiuto& m_aiuto;
    Foglio* m_foglio = nullptr;
    Bastelli* m_bastelli = nullptr;
    CasellaRisposta* m_text1 = nullptr;
    Righello* m_righello = nullptr;
    SchedeAttivita* m_schede = nullptr;
    EditorCompiti* m_editor = nullptr;
    std::unique_ptr<Riscontro> m_riscontro;
    std::unique_ptr<EsercizioQuadrati> m_quadrati;
    std::unique_ptr<ControlloRisposte> m_controllo;
    std::unique_ptr<Blocco> m_blocco;
    std::unique_ptr<SessioneClasse> m_classe;
    std::unique_ptr<PreparaFoglio> m_preparazione;
    std::unique_ptr<AttivitaCompiti> m_compiti;
    std::unique_ptr<SceltaAttivita> m_scelta;
    std::unique_ptr<AnteprimaTasti> m_anteprima;
    PictureButton* m_check1 = nullptr;
    PictureButton* m_help = nullptr;
    PictureButton* m_command1 = nullptr;
    FrmBox* m_box = nullptr;
    bool m_box_collocato = false;
};
