/*
 * Builds the item models behind the results table and behind one child's lines window. Every cell
 * is a read-only QStandardItem: its text is what the user reads, and Qt::UserRole holds what it
 * sorts by. Ordina_Per_Valore gives cells that have no key of their own their display value as the
 * key. The proxies, made by Vista or by the window, sort on that role. Riempi_Tabella_Risultati
 * clears and refills a model the caller owns, while Finestra_Righe_Alunno builds a dialog that
 * owns its model, proxy and view and deletes itself when closed.
 */
#include "activities/results_lines.h"

#include <QDialog>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Used for display only; sorting uses the QDate that Giorno keeps under Qt::UserRole.
const QString FORMATO_GIORNO = QStringLiteral("dd/MM/yyyy");
const QString FORMATO_ORA = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// The value itself is the display data, so Ordina_Per_Valore copies it as the key and a column of
// numbers sorts by number, not as text.
QStandardItem* Valore(const QVariant& valore)
{
    auto* cella = new QStandardItem;
    cella->setData(valore, Qt::DisplayRole);
    cella->setEditable(false);
    return cella;
}

QStandardItem* Testo(const QString& testo)
{
    auto* cella = new QStandardItem(testo);
    cella->setEditable(false);
    return cella;
}

// A date that sorts as a date but reads the Italian way; empty where there is none.
QStandardItem* Giorno(const QDate& giorno)
{
    auto* cella = Testo(giorno.isNull() ? QString() : giorno.toString(FORMATO_GIORNO));
    cella->setData(giorno, Qt::UserRole);
    return cella;
}

// "right / wrong", sorted by the right answers and, among equals, by fewer wrong ones.
QStandardItem* Conteggio(const TotaliAttivita& totali)
{
    // Sort key example: 3 right and 2 wrong give 3 * 1000000 + 999997 = 3999997, and 3 right with
    // 1 wrong give 3999998, so fewer wrong answers rank higher. Wrong answers are capped at
    // 999999, so a count's key never reaches the next number of right answers.
    auto* cella = Testo(QStringLiteral("%1 / %2").arg(totali.giuste).arg(totali.sbagliate));
    constexpr qint64 PASSO = 1000000;
    cella->setData(totali.giuste * PASSO + (PASSO - 1 - std::min<qint64>(totali.sbagliate, PASSO - 1)), Qt::UserRole);
    cella->setTextAlignment(Qt::AlignCenter);
    return cella;
}

// An activity not worked yet: a dash, sorted below every count (`ordine` -1, never a count's) or
// day (a null one).
QStandardItem* Mai(const QVariant& ordine)
{
    auto* cella = Testo(QStringLiteral("—"));
    cella->setData(ordine, Qt::UserRole);
    cella->setTextAlignment(Qt::AlignCenter);
    return cella;
}

// Sorts on Qt::UserRole, the key each cell carries. Sorting by column -1 keeps the rows in the
// order they were added until a header is clicked.
QTableView* Vista(QAbstractItemModel* modello, QWidget* genitore)
{
    auto* ordine = new QSortFilterProxyModel(genitore);
    ordine->setSourceModel(modello);
    ordine->setSortRole(Qt::UserRole);
    auto* vista = new QTableView(genitore);
    vista->setModel(ordine);
    vista->setSortingEnabled(true);
    vista->sortByColumn(-1, Qt::AscendingOrder);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->verticalHeader()->hide();
    return vista;
}

// Every cell keeps its value for sorting under Qt::UserRole, so that dates sort as dates.
void Ordina_Per_Valore(QStandardItemModel& modello)
{
    // Only cells with no key get one, so the keys set by Giorno, Conteggio and Mai stand.
    for (int r = 0; r < modello.rowCount(); ++r)
        for (int c = 0; c < modello.columnCount(); ++c)
            if (QStandardItem* cella = modello.item(r, c); !cella->data(Qt::UserRole).isValid())
                cella->setData(cella->data(Qt::DisplayRole), Qt::UserRole);
}
} // namespace

void Riempi_Tabella_Risultati(QStandardItemModel& modello, const LetturaRisultati& lettura)
{
    // Right and wrong in one cell, and headers on three short lines: the table fits its window.
    QStringList intestazione{QStringLiteral("Alunno")};
    // One name column, then two columns for each activity in ATTIVITA_REGISTRO; each row adds two
    // cells per entry of `alunno.attivita`, in the same order.
    for (const QString& attivita : ATTIVITA_REGISTRO)
        intestazione << attivita + QStringLiteral("\nGiuste /\nSbagliate") << attivita + QStringLiteral("\nUltimo\ngiorno");
    // clear() also drops the headers, so a refill, such as the one after the empty fill at start,
    // never keeps old rows.
    modello.clear();
    modello.setHorizontalHeaderLabels(intestazione);
    for (const RisultatiAlunno& alunno : lettura.alunni) {
        auto* nome = Testo(alunno.nome);
        nome->setToolTip(alunno.nome);
        QList<QStandardItem*> riga{nome};
        for (const TotaliAttivita& totali : alunno.attivita)
            if (totali.giuste + totali.sbagliate > 0)
                riga << Conteggio(totali) << Giorno(totali.ultimo_giorno);
            else
                riga << Mai(qint64(-1)) << Mai(QDate());
        modello.appendRow(riga);
    }
    // Runs after every row is in, so every cell has a key before the view sorts.
    Ordina_Per_Valore(modello);
}

// The model is a child of the dialog, and WA_DeleteOnClose frees both when the window is closed.
QDialog* Finestra_Righe_Alunno(const RisultatiAlunno& alunno, QWidget* genitore)
{
    auto* finestra = new QDialog(genitore);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowTitle(QStringLiteral("Risultati di ") + alunno.nome);
    auto* modello = new QStandardItemModel(finestra);
    modello->setHorizontalHeaderLabels({QStringLiteral("Data e ora"), QStringLiteral("PC"), QStringLiteral("Attività"),
                                        QStringLiteral("Esercizio"), QStringLiteral("Risposta"), QStringLiteral("Esito"),
                                        QStringLiteral("Errori prima"), QStringLiteral("Secondi")});
    for (const RigaAlunno& r : alunno.righe) {
        auto* quando = Testo(r.riga.quando.toString(FORMATO_ORA));
        // The text reads day first and would sort wrongly as text, so the QDateTime itself is the
        // key.
        quando->setData(r.riga.quando, Qt::UserRole);
        modello->appendRow({quando, Testo(r.pc), Testo(r.riga.attivita), Testo(r.riga.esercizio), Testo(r.riga.risposta),
                            Testo(r.riga.giusto ? ESITO_GIUSTO : ESITO_SBAGLIATO), Valore(r.riga.errori_prima),
                            Valore(r.riga.secondi)});
    }
    // Must run before the view is built, so that clicking a header sorts by value.
    Ordina_Per_Valore(*modello);
    auto* vista = Vista(modello, finestra);
    vista->resizeColumnsToContents();
    auto* colonna = new QVBoxLayout(finestra);
    colonna->addWidget(vista);
    finestra->resize(760, 480);
    return finestra;
}
