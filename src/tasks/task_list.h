#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>

class AnteprimaTasti;
class Foglio;
class LineeTesto;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
struct Servizi;
struct Stato;

// The task list `FormList`: a small borderless window at the pointer that lists the task files of
// the current type. A click on an entry shows the first line of its text as the list's tooltip; a
// double click or Enter loads the task onto the sheet and closes the window, unless the child has
// not solved the task on the sheet (then "errato", the warning typed once, nothing loaded). The
// window closes as soon as it loses the focus; it is made afresh for every showing and destroyed
// when it closes. With the task editor on, Delete removes the selected task at once, and the right
// button or a letter or digit typed opens the rename box over the selected entry.
class FormList : public QFrame
{
    Q_OBJECT
public:
    // What the list reaches of the main window.
    struct Principale
    {
        // Loads a task file onto the sheet.
        std::function<void(const QString& percorso)> Carica_Figura;
        // Sets the activity up again on an empty sheet, after a deletion.
        std::function<void()> Ricomincia;
        // The answer box, which takes the keyboard after a load or a refusal.
        QWidget* Text1 = nullptr;
        // The editor's lines, emptied before a load.
        LineeTesto* linee = nullptr;
    };

    FormList(Stato& stato, Servizi& servizi, Foglio& foglio, QWidget* proprietario, Principale principale);
    ~FormList() override;

    // Creation: the list filled and sized, the window at the pointer, shown in front of every
    // window and given the keyboard.
    void Form_Load();

    // Reads the folder again and sizes the list and the window; with Posiziona also moves the
    // window to the pointer. The entry of the task on the sheet is selected.
    void Dimensiona_Lista(bool Posiziona);

    // Closes and destroys the window; while a load it started still runs, only hides it: the load
    // closes it when it ends.
    void Chiudi();

    QListWidget* File1() const { return m_file1; }
    // The rename box.
    QLineEdit* Text1() const { return m_rinomina; }
    int Altezza_Voce() const { return m_altezza_voce; }
    QString Nome_Selezionato() const { return m_nome_selezionato; }
    bool Rinomina_In_Corso() const { return m_rinomina_in_corso; }

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void File1_Click(QListWidgetItem* voce);
    void File1_DblClick();
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    QListWidgetItem* voce_selezionata() const;

    // The editor's side (task_list_editor.cpp).
    void crea_rinomina();
    void Elimina_Compito_Selezionato();
    void Apri_Rinomina();
    void Fine_Rinomina();
    void Chiudi_Rinomina();
    void Rinomina_Su_Voce(int passo);
    bool filtra_editor(QObject* oggetto, QEvent* evento);

    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    Principale m_principale;
    QPointer<QWidget> m_risposta;
    QListWidget* m_file1 = nullptr;
    QLineEdit* m_rinomina = nullptr;
    bool m_rinomina_in_corso = false;
    std::unique_ptr<AnteprimaTasti> m_anteprima;
    int m_altezza_voce = 0;   // `Altezza_Voce`: the height of a list that holds one entry
    QString m_nome_selezionato;
    bool m_caricamento = false; // a double click's load or refusal runs
};
