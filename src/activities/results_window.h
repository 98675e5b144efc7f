#pragma once

#include "rodbox/print_run.h"
#include "rodbox/table_pages.h"
#include "tasks/results_summary.h"

#include <QDialog>
#include <functional>

class ApriCollegamenti;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QThread;

// "Risultati": the teacher's table of the class record, one row per child and, per activity,
// right and wrong answers and the last day worked, sorted by any column. It shows at once and
// reads the files on a thread of its own; a double click shows the child's lines. Under the table
// it says what it skipped and how many answers this run could not write.
class FinestraRisultati : public QDialog
{
    Q_OBJECT
public:
    // `cartella`: the results folder, ending in a separator; `non_scritte` and `motivo`: the
    // record's skipped lines of this run and the last reason; `cartella_classe`: the task folder,
    // whose class list gives every child a row.
    FinestraRisultati(const QString& cartella, int non_scritte, const QString& motivo, ApriCollegamenti& apri,
                      const QString& cartella_classe = {}, QWidget* genitore = nullptr);
    ~FinestraRisultati() override;

    // The print run; the real printer and dialogs unless a test puts its fakes here.
    std::function<EsitoStampa(const LavoroStampa&)> Esegui_Stampa;

    QTableView* tabella() const { return m_tabella; }
    QSortFilterProxyModel* ordine() const { return m_ordine; }
    QLabel* avvisi() const { return m_avvisi; }
    QPushButton* stampa() const { return m_stampa; }
    QPushButton* apri_cartella() const { return m_apri_cartella; }
    bool Letto() const { return m_letto; }
    // The table as the view sorts it, for paper.
    TabellaStampa Tabella() const;

signals:
    // The files are read and the table is whole.
    void Lettura_Finita();
    // A child's lines were shown (after a double click on its row).
    void Righe_Mostrate(QDialog* finestra);

private:
    void crea_controlli();
    void Leggi();
    void Mostra(const LetturaRisultati& lettura);
    void Tabella_DoubleClick(const QModelIndex& indice);
    void Stampa_Click();
    void Apri_Cartella_Click();

    QString m_cartella;
    QString m_cartella_classe;
    int m_non_scritte;
    QString m_motivo;
    ApriCollegamenti& m_apri;
    LetturaRisultati m_lettura;
    bool m_letto = false;
    QThread* m_lettore = nullptr;
    QStandardItemModel* m_modello = nullptr;
    QSortFilterProxyModel* m_ordine = nullptr;
    QTableView* m_tabella = nullptr;
    QLabel* m_avvisi = nullptr;
    QPushButton* m_stampa = nullptr;
    QPushButton* m_apri_cartella = nullptr;
};
