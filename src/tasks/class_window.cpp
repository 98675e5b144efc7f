/*
 * A dialog that edits a task folder's class list, loaded once when it is built. Every check goes
 * through controlla, which tests the trimmed name against all the rows except the row at `salvo`
 * and puts the reason, or nothing, in m_avviso. The name line is used both for a new name and,
 * because it follows the current row's text, for renaming that row. Salva_Click writes every row
 * in display order and closes the window only when the write succeeds.
 */
#include "tasks/class_window.h"

#include "tasks/class_list.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

FinestraClasse::FinestraClasse(const QString& cartella, QWidget* genitore) : QDialog(genitore), m_cartella(cartella)
{
    setWindowTitle(QStringLiteral("Classe"));
    crea_controlli();
    m_lista->addItems(Carica_Classe(m_cartella));
    // The teacher types names at once; Ctrl+S saves, as in the editor.
    m_nome->setFocus();
    auto* salva = new QShortcut(QKeySequence::Save, this);
    connect(salva, &QShortcut::activated, this, &FinestraClasse::Salva_Click);
}

void FinestraClasse::crea_controlli()
{
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QStringLiteral("Nomi degli alunni, nell'ordine in cui compaiono:"), this), 0, 0, 1, 2);
    m_lista = new QListWidget(this);
    griglia->addWidget(m_lista, 1, 0, 4, 1);
    m_aggiungi = new QPushButton(QStringLiteral("Aggiungi"), this);
    m_rinomina = new QPushButton(QStringLiteral("Rinomina"), this);
    m_elimina = new QPushButton(QStringLiteral("Elimina"), this);
    griglia->addWidget(m_aggiungi, 1, 1);
    griglia->addWidget(m_rinomina, 2, 1);
    griglia->addWidget(m_elimina, 3, 1);
    m_nome = new QLineEdit(this);
    // This limit matches the validation limit, but a name can still be refused for its blanks,
    // which are trimmed later.
    m_nome->setMaxLength(LUNGHEZZA_NOME_MAX);
    m_nome->setPlaceholderText(QStringLiteral("Nome"));
    griglia->addWidget(m_nome, 5, 0);
    m_avviso = new QLabel(this);
    m_avviso->setWordWrap(true);
    m_avviso->setStyleSheet(QStringLiteral("color: #b00000"));
    griglia->addWidget(m_avviso, 6, 0, 1, 2);
    m_salva = new QPushButton(QStringLiteral("Salva"), this);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    griglia->addWidget(m_salva, 7, 0, Qt::AlignRight);
    griglia->addWidget(annulla, 7, 1);
    // Enter in the name line adds the name; it never closes the window unsaved.
    m_aggiungi->setDefault(true);
    m_salva->setAutoDefault(false);
    annulla->setAutoDefault(false);

    connect(m_aggiungi, &QPushButton::clicked, this, &FinestraClasse::Aggiungi_Click);
    connect(m_rinomina, &QPushButton::clicked, this, &FinestraClasse::Rinomina_Click);
    connect(m_elimina, &QPushButton::clicked, this, &FinestraClasse::Elimina_Click);
    connect(m_salva, &QPushButton::clicked, this, &FinestraClasse::Salva_Click);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // The selected name comes into the line, to be renamed.
    connect(m_lista, &QListWidget::currentTextChanged, m_nome, &QLineEdit::setText);
}

// With -1 no row is left out; with a row index that row's own name is skipped, so a rename to the
// same name in another letter case passes.
QStringList FinestraClasse::nomi(int salvo) const
{
    QStringList elenco;
    for (int i = 0; i < m_lista->count(); ++i)
        if (i != salvo)
            elenco.append(m_lista->item(i)->text());
    return elenco;
}

bool FinestraClasse::controlla(const QString& nome, int salvo)
{
    const auto errore = Errore_Nome_Alunno(nome, nomi(salvo));
    // A valid name writes an empty text, which clears any earlier warning.
    m_avviso->setText(errore.value_or(QString()));
    return !errore;
}

void FinestraClasse::Aggiungi_Click()
{
    const QString nome = m_nome->text().trimmed();
    if (!controlla(nome, -1))
        return;
    m_lista->addItem(nome);
    // With no current row, Rinomina and Elimina refuse until a name is picked again.
    m_lista->setCurrentRow(-1);
    m_nome->clear();
    m_nome->setFocus();
}

void FinestraClasse::Rinomina_Click()
{
    const int riga = m_lista->currentRow();
    if (riga < 0) {
        m_avviso->setText(QStringLiteral("Scegliere nell'elenco il nome da cambiare."));
        return;
    }
    const QString nome = m_nome->text().trimmed();
    // The row being renamed is left out of the duplicate check.
    if (controlla(nome, riga))
        m_lista->item(riga)->setText(nome);
}

void FinestraClasse::Elimina_Click()
{
    const int riga = m_lista->currentRow();
    if (riga < 0) {
        m_avviso->setText(QStringLiteral("Scegliere nell'elenco il nome da togliere."));
        return;
    }
    // takeItem removes the item and hands it to the caller, which must delete it.
    delete m_lista->takeItem(riga);
    m_lista->setCurrentRow(-1);
    m_nome->clear();
    m_avviso->clear();
}

void FinestraClasse::Salva_Click()
{
    // The default -1 takes every row, in the order shown in the list.
    const ErroreFile errore = Salva_Classe(m_cartella, nomi());
    if (errore.presente()) {
        m_avviso->setText(QStringLiteral("La classe non è stata salvata. ") + Messaggio_Errore_Salvataggio(errore));
        return;
    }
    // The window stays open when the save fails; accept runs only after a successful write.
    accept();
}
