#pragma once

#include "core/key_chords.h"

#include <QWidget>
#include <map>
#include <memory>

class Bastelli;
class CasellaRisposta;
class EsercizioQuadrati;
class Foglio;
class FrmBox;
class PictureButton;
class Righello;
struct Stato;

// The full-screen main window: activity tabs, the right-hand buttons and the sheet.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(Stato& stato, QWidget* genitore = nullptr);
    ~Form1() override;

    void Form_Load();
    void Form_Resize();

    void Scelta(int Index, bool Canc);
    void Opzione_Click(int Index);
    void Check1_Click();
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    void Foglio_MouseUp(int Button, int Shift, QPointF pos);

    Foglio* foglio() const { return m_foglio; }
    Bastelli* bastelli() const { return m_bastelli; }
    FrmBox* box() const { return m_box; }
    CasellaRisposta* Text1() const { return m_text1; }
    Righello* righello() const { return m_righello; }
    EsercizioQuadrati* quadrati() const { return m_quadrati.get(); }
    PictureButton* Opzione(int indice) const;
    PictureButton* Check1() const { return m_check1; }
    PictureButton* Help() const { return m_help; }
    PictureButton* Command1() const { return m_command1; }
    bool Avvio_Completato() const { return m_avvio_completato; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    PictureButton* crea_pulsante(const QString& testo, const QRect& posto, const QString& tag);
    void imposta_attivita(int Index);
    void rifiuta_cambio();
    void dai_fuoco_alla_risposta();
    void colloca_box();
    void Form_Unload();

    Stato& m_stato;
    Foglio* m_foglio;
    Bastelli* m_bastelli;
    CasellaRisposta* m_text1;
    Righello* m_righello;
    std::unique_ptr<EsercizioQuadrati> m_quadrati;
    std::map<int, PictureButton*> m_opzione;
    PictureButton* m_check1;
    PictureButton* m_help;
    PictureButton* m_command1;
    FrmBox* m_box = nullptr;
    bool m_avvio_completato = false;
    bool m_box_collocato = false;
    int m_tipo_scelto = 0; // the task type found selected by the last activity choice
};
