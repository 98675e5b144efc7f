#pragma once

#include "tasks/task_record.h"

#include <QObject>
#include <QPointer>
#include <vector>

class Blocco;
class Bastelli;
class CasellaRisposta;
class EditorCompiti;
class Foglio;
class FormList;
class PreparaFoglio;
class QWidget;
struct Compito;
struct FileCompito;
struct Servizi;
struct Stato;

// The tasks activity ("Aree perimetri e ..."): a task of the chosen type at random, a task file
// shown to the child or built in the editor, the task list and what comes of its choices, and the
// editor's comings and goings. Every load sets the sheet up first and then shows the task on it.
class AttivitaCompiti : public QObject
{
    Q_OBJECT
public:
    struct Parti
    {
        Foglio& foglio;
        Bastelli& bastelli;
        CasellaRisposta& Text1;
        EditorCompiti& editor;
        PreparaFoglio& preparazione;
        Blocco& blocco;
        QWidget& finestra; // the main window, which owns the list
    };
    AttivitaCompiti(Stato& stato, Servizi& servizi, Parti parti);

    // The activity's own set-up on a sheet just set up: the editor's empty sheet, or a task of the
    // folder at random, or the message that there is none.
    void Imposta();

    // The task file at that path on a sheet set up anew: for the child a drawing, typed text and
    // the answer box; in the editor movable rods and lines. False, with nothing changed, when the
    // file holds no task or a set-up is under way.
    bool Carica_Figura(const QString& path);

    // A right click on the sheet at `globale`: the editor's menu while it is on, else the task list.
    void Clic_Destro(QPoint globale);
    // The task list, its window at `globale`.
    void Apri_Lista(QPoint globale);
    // The task list while it is open.
    FormList* lista() const;

    // The rod box's Edit button released, as the editor decides; the task on the sheet comes back
    // as the mode now on shows it (the editor left: as last saved).
    void Edit_Rilasciato(bool giu, int Button, int Shift);
    // The print panel opened: the editor ends as its button's release would end it.
    void Pannello_Stampa(bool aperto);
    // A new task: nothing on the sheet is its file any more, the editor's sheet anew.
    void Nuovo_Compito();

signals:
    // The rod box's editor buttons follow (see `FrmBox::Pulsanti_Editor`).
    void Editor_Disponibile(bool disponibile);
    // The teacher chose to stay in the editor rather than let its work go to the print panel.
    void Pannello_Rifiutato();

private:
    void scegli_compito();
    // A task already read, on a sheet set up anew for it.
    bool carica(const FileCompito& file, const QString& path);
    void mostra_compito(const FileCompito& file, const QString& path);
    void mostra_consegna(const Compito& compito);
    void Disegna_Figura(const std::vector<RecordBastello>& records);
    void ricarica();
    void Compito_Scelto(const QString& percorso);
    void Elimina(const QString& percorso);
    void Rinomina(const QString& nome, const QString& testo);

    Stato& m_stato;
    Servizi& m_servizi;
    Parti m_parti;
    QPointer<FormList> m_lista;
};
