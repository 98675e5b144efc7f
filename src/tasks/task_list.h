#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>

class AnteprimaTasti;
class Foglio;
class QListWidget;
class QListWidgetItem;
struct Servizi;
struct Stato;

// The task list `FormList`: a small borderless window at the pointer that lists the task files of
// the current type. A click on an entry shows the first line of its text as the list's tooltip; a
// double click or Enter loads the task onto the sheet and closes the window, unless the child has
// not solved the task on the sheet (then "errato", the warning typed once, nothing loaded). The
// window closes as soon as it loses the focus; it is made afresh for every showing and destroyed
// when it closes.
class FormList : public QFrame
{
    Q_OBJECT
public:
    using Caricatore = std::function<void(const QString& percorso)>;

    // `Carica_Figura` loads a task file onto the main window's sheet; `Text1`, the main window's
    // answer box, takes the keyboard after a load or a refusal.
    FormList(Stato& stato, Servizi& servizi, Foglio& foglio, QWidget* proprietario, Caricatore Carica_Figura,
             QWidget* Text1);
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
    int Altezza_Voce() const { return m_altezza_voce; }
    QString Nome_Selezionato() const { return m_nome_selezionato; }

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void File1_Click(QListWidgetItem* voce);
    void File1_DblClick();
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    QListWidgetItem* voce_selezionata() const;

    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    Caricatore m_carica;
    QPointer<QWidget> m_text1;
    QListWidget* m_file1 = nullptr;
    std::unique_ptr<AnteprimaTasti> m_anteprima;
    int m_altezza_voce = 0;   // `Altezza_Voce`: the height of a list that holds one entry
    QString m_nome_selezionato;
    bool m_caricamento = false; // a double click's load or refusal runs
};
