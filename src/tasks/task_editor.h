#pragma once

#include "tasks/task_folder.h"
#include "tasks/text_format.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <optional>

class Bastelli;
class Foglio;
class LineeTesto;
class QAction;
class QMenu;
class Righello;
struct Compito;
struct FiguraEditor;
struct FileCompito;
struct Servizi;
struct Stato;

// The task editor: while it is on, the task on the sheet is made of movable rods and editable text
// lines, Enter in a line or Ctrl+S saves it, and its menus add and remove lines, start a new task
// and open the list. It owns the lines (`Info1`, `Info2`) and the menus (`mnedit`, `mnDel`); the
// tasks activity drives it, and it asks that activity by signals for what is not its own: leaving,
// a new task, the list.
class EditorCompiti : public QObject
{
    Q_OBJECT
public:
    EditorCompiti(Stato& stato, Servizi& servizi, Foglio& foglio, Bastelli& bastelli, Righello& righello);
    ~EditorCompiti() override;

    LineeTesto& linee() const { return *m_linee; }
    QMenu* mnedit() const { return m_mnedit; }
    QAction* mn_edit() const { return m_mn_edit; }
    QAction* mn_tline() const { return m_mn_tline; }
    QAction* mn_new() const { return m_mn_new; }
    QAction* mn_list() const { return m_mn_list; }
    QAction* mn_undel() const { return m_mn_undel; }
    QAction* mn_classe() const { return m_mn_classe; }
    QAction* mn_risultati() const { return m_mn_risultati; }
    QMenu* mnDel() const { return m_mndel; }
    QAction* mn_del() const { return m_mn_del; }
    QAction* mn_tline2() const { return m_mn_tline2; }

    // The Edit button released; `giu`: whether the click left it down. Down with Ctrl alone and the
    // editor's letter held turns the editor on; down otherwise is refused with a message; up turns
    // it off. Whoever loads tasks shows the task on the sheet again when `Modo_Edit` changed.
    void Check3_MouseUp(bool giu, int Button, int Shift);
    // Off, and its lines hidden: what a change of activity does.
    void Spegni();
    // The first line and the solution line shown where they stand.
    void Mostra_Linee();

    // The sheet of a new task: the bin, the first line and the solution line empty at their
    // designed places, shown.
    void Foglio_Nuovo();
    // The lines as a fresh sheet leaves them: the added ones gone, the first hidden, both texts
    // empty.
    void Svuota();
    // A task into the editor: its rods movable, its lines at their stored places. Its file's code
    // and line ends are kept for its saves, and what its bytes were, so that a save replaces only
    // that file.
    void Carica(const FileCompito& file);

    // Writes what the editor shows into the current task's file, or a new one; true when a file
    // was written. Says so, or why not, in a message; says nothing when no rod lies on the sheet.
    // A task another computer changed or replaced since it was loaded is not overwritten: the
    // teacher may save the work as a new task instead.
    bool Salva_Figura();

    // Whether the teacher's work may give way (to another task, activity or sheet, or the editor's
    // end): nothing changed since the last load or save, or the teacher saved it or chose to drop
    // it. False: the editor stays as it is.
    bool Puo_Lasciare();

    // The task the list just deleted, to bring back with "Annulla eliminazione" until another goes.
    void Ricorda_Eliminato(const CompitoEliminato& eliminato);

    // The editor's menu at that place of the screen (a right click on the sheet).
    void Menu_Foglio(QPoint globale);

signals:
    // The menu's items that are the activity's: "Edit..." (leaving), "Nuovo...", "Lista".
    void Uscita_Richiesta();
    void Nuovo_Richiesto();
    void Lista_Richiesta();
    // "Risultati...": the class record's view, which is not the editor's to build.
    void Risultati_Richiesti();
    // "Classe..." saved the class list: "Chi sei?" offers it from now on.
    void Classe_Salvata();
    // A deleted task was brought back under that path.
    void Compito_Ripristinato(const QString& percorso);

private:
    void crea_menu();
    void collega_linee();
    void Accendi();
    void mn_del_Click();
    void Linea_Testo();
    // `globale`: where the release was, on the screen.
    void Info1_MouseUp(int Index, int Button, int Shift, QPoint globale);
    void Info2_KeyUp(int KeyCode, int Shift);
    void Prepara_Linee();
    void carica_linee(const Compito& compito);
    void ricomincia(FormatoTesto formato, const QByteArray& impronta);
    FiguraEditor figura() const;
    std::optional<QByteArray> componi(const FiguraEditor& figura) const;
    bool soluzione_confermata(const FiguraEditor& figura);
    void mn_undel_Click();
    void mn_classe_Click();

    Stato& m_stato;
    Servizi& m_servizi;
    Foglio& m_foglio;
    Bastelli& m_bastelli;
    Righello& m_righello;
    LineeTesto* m_linee = nullptr;
    QMenu* m_mnedit = nullptr;
    QAction* m_mn_edit = nullptr;
    QAction* m_mn_tline = nullptr;
    QAction* m_mn_new = nullptr;
    QAction* m_mn_list = nullptr;
    QAction* m_mn_undel = nullptr;
    QAction* m_mn_classe = nullptr;
    QAction* m_mn_risultati = nullptr;
    QMenu* m_mndel = nullptr;
    QAction* m_mn_del = nullptr;
    QAction* m_mn_tline2 = nullptr;
    int Indice_Linea = 0; // the text line whose handle was last right-clicked: "Elimina" takes it
    FormatoTesto m_formato = FORMATO_NUOVO;  // of the task's file: its saves write in it
    std::optional<QByteArray> m_impronta;    // of the file's bytes as last loaded or saved
    std::optional<QByteArray> m_salvato;     // what a save wrote, or would have, at the last load or save
    std::optional<CompitoEliminato> m_eliminato;
};
