#pragma once

#include <QFrame>
#include <memory>

class AnteprimaTasti;
class QHelpEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class WRini;

// The task list `FormList`: a small borderless window at the pointer that lists the task files of
// one type folder. A click on an entry shows the first line of its text as the list's tooltip; a
// double click or Enter offers that task (`Compito_Scelto`) and closes the window, whatever comes
// of it: the activity decides. The window closes as soon as it loses the focus; it is made afresh
// for every showing and destroyed when it closes. Opened for the task editor, Delete asks for the
// selected task to go, and the right button or a letter or digit typed opens the rename box over
// the selected entry, whose Enter asks for the new name.
class FormList : public QFrame
{
    Q_OBJECT
public:
    // `cartella`: the type folder, ending in a separator; `corrente`: the task on the sheet, whose
    // entry is selected; `editor`: deleting and renaming are offered.
    FormList(WRini& ini, const QString& cartella, const QString& corrente, bool editor, QWidget* proprietario);
    ~FormList() override;

    // At the whiteboard a pen needs bigger entries: each at least this high. Before Form_Load.
    void Voci_Alte(int altezza) { m_altezza_minima = altezza; }

    // Creation: the list filled and sized, the window at `punto` (where the pointer was, on the
    // screen), shown in front of every window and given the keyboard.
    void Form_Load(QPoint punto);

    // Reads the folder again and sizes the list and the window; with Posiziona also moves the
    // window to its point. The entry of the task on the sheet is selected.
    void Dimensiona_Lista(bool Posiziona);
    // The task on the sheet changed (it was deleted: none).
    void setCorrente(const QString& percorso) { m_corrente = percorso; }
    // The entry of that name selected and shown, when there is one.
    void Seleziona(const QString& nome);

    void Chiudi() { close(); }

    QListWidget* File1() const { return m_file1; }
    // The rename box.
    QLineEdit* Text1() const { return m_rinomina; }
    int Altezza_Voce() const { return m_altezza_voce; }
    QString Nome_Selezionato() const { return m_nome_selezionato; }
    bool Rinomina_In_Corso() const { return m_rinomina_in_corso; }

signals:
    // The full path of the task chosen with a double click or Enter.
    void Compito_Scelto(const QString& percorso);
    // Delete on the selected task, in the editor.
    void Eliminazione_Richiesta(const QString& percorso);
    // Enter at the end of a rename: the entry's name and the text typed for it.
    void Rinomina_Richiesta(const QString& nome, const QString& testo);

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void File1_Click(QListWidgetItem* voce);
    void Mostra_Anteprima(const QHelpEvent& aiuto);
    void File1_DblClick();
    void Form_KeyUp(int KeyCode, int Shift);
    QListWidgetItem* voce_selezionata() const;

    // The editor's side (task_list_editor.cpp).
    void crea_rinomina();
    void Apri_Rinomina();
    void Fine_Rinomina();
    void Chiudi_Rinomina();
    void Rinomina_Su_Voce(int passo);
    bool filtra_editor(QObject* oggetto, QEvent* evento);

    WRini& m_ini;
    const QString m_cartella;
    QString m_corrente;
    const bool m_editor;
    QListWidget* m_file1 = nullptr;
    QPoint m_punto;
    QLineEdit* m_rinomina = nullptr;
    bool m_rinomina_in_corso = false;
    std::unique_ptr<AnteprimaTasti> m_anteprima;
    int m_altezza_voce = 0;   // `Altezza_Voce`: the height of a list that holds one entry
    int m_altezza_minima = 0; // of one entry
    QString m_nome_selezionato;
};
