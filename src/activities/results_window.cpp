/*
 * Shows the results table at once, with headers but empty, and fills it when a background thread
 * has read the results folder and, when a task folder is given, the class list. The constructor
 * builds the widgets, then calls Leggi. The thread's finished signal reaches Mostra on the
 * dialog's thread; Mostra keeps the reading in m_lettura, refills m_modello, writes the warnings,
 * enables printing, sets m_letto and emits Lettura_Finita. A double click and printing both go
 * through the proxy m_ordine: the first maps back to a source row, while printing copies the rows
 * in the order the view shows them.
 */
#include "activities/results_window.h"

#include "activities/results_lines.h"
#include "help/link_opener.h"
#include "rodbox/print_dialogs_qt.h"
#include "rodbox/printer_qt.h"
#include "tasks/class_list.h"
#include "tasks/results_class.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace {
const QString TITOLO = QStringLiteral("Risultati");
const QString TESTO_LETTURA = QStringLiteral("Lettura dei risultati...");
}

FinestraRisultati::FinestraRisultati(const QString& cartella, int non_scritte, const QString& motivo,
                                     ApriCollegamenti& apri, const QString& cartella_classe, QWidget* genitore)
    : QDialog(genitore), m_cartella(cartella), m_cartella_classe(cartella_classe), m_non_scritte(non_scritte),
      m_motivo(motivo), m_apri(apri)
{
    // Builds a real printer and print dialogs, the dialogs parented to this window, on each call;
    // `::` calls the free function rather than this member of the same name.
    Esegui_Stampa = [this](const LavoroStampa& lavoro) {
        StampanteQt stampante;
        DialoghiStampaQt dialoghi(this);
        return ::Esegui_Stampa(lavoro, stampante, dialoghi);
    };
    crea_controlli();
    Leggi();
}

// The reading thread is waited for: it holds no lock and ends within the time of one read.
FinestraRisultati::~FinestraRisultati()
{
    // m_lettore is set only while a read is in flight. The thread is a child of this dialog and
    // would be destroyed with it, so waiting here keeps a running QThread from being destroyed.
    if (m_lettore)
        m_lettore->wait();
}

void FinestraRisultati::crea_controlli()
{
    setWindowTitle(TITOLO);
    m_modello = new QStandardItemModel(this);
    // An empty reading gives the headers before any file is read.
    Riempi_Tabella_Risultati(*m_modello, {});
    m_ordine = new QSortFilterProxyModel(this);
    m_ordine->setSourceModel(m_modello);
    m_ordine->setSortRole(Qt::UserRole);
    m_tabella = new QTableView(this);
    m_tabella->setModel(m_ordine);
    m_tabella->setSortingEnabled(true);
    // Column -1 keeps the rows in the order they were added until a header is clicked.
    m_tabella->sortByColumn(-1, Qt::AscendingOrder);
    m_tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabella->verticalHeader()->hide();
    m_avvisi = new QLabel(TESTO_LETTURA, this);
    m_avvisi->setWordWrap(true);
    m_avvisi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stampa = new QPushButton(QStringLiteral("Stampa"), this);
    m_apri_cartella = new QPushButton(QStringLiteral("Apri cartella"), this);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    // Nothing to print until Mostra has filled the table.
    m_stampa->setEnabled(false);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_apri_cartella);
    pulsanti->addStretch();
    pulsanti->addWidget(chiudi);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(m_tabella, 1);
    colonna->addWidget(m_avvisi);
    colonna->addLayout(pulsanti);
    resize(900, 520);

    connect(m_tabella, &QTableView::doubleClicked, this, &FinestraRisultati::Tabella_DoubleClick);
    connect(m_stampa, &QPushButton::clicked, this, &FinestraRisultati::Stampa_Click);
    connect(m_apri_cartella, &QPushButton::clicked, this, &FinestraRisultati::Apri_Cartella_Click);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
}

// The files are read on a thread of their own; the table fills on this one when it ends, by
// the thread's queued signal.
void FinestraRisultati::Leggi()
{
    // Shared by the thread, which writes it, and the finished handler, which reads it only after
    // the thread ends, so no lock is needed and the result lives as long as either.
    auto lettura = std::make_shared<LetturaRisultati>();
    // Captures copies of the folder paths and not `this`, so the thread touches no member of the
    // window.
    m_lettore = QThread::create([lettura, cartella = m_cartella, classe = m_cartella_classe] {
        *lettura = Leggi_Risultati(cartella);
        if (!classe.isEmpty())
            Con_Classe(*lettura, Carica_Classe(classe));
    });
    m_lettore->setParent(this);
    // With `this` as context, the handler runs on the dialog's thread. Nulling m_lettore keeps the
    // destructor from waiting on a thread already scheduled for deletion.
    connect(m_lettore, &QThread::finished, this, [this, lettura] {
        m_lettore->deleteLater();
        m_lettore = nullptr;
        Mostra(*lettura);
    });
    m_lettore->start(QThread::LowPriority);
}

void FinestraRisultati::Mostra(const LetturaRisultati& lettura)
{
    // Kept so that a double click can find the child behind a source row.
    m_lettura = lettura;
    Riempi_Tabella_Risultati(*m_modello, m_lettura);
    // The counts and days as wide as they need, the names in what is left: a long name shows its
    // start, and whole in its tooltip.
    m_tabella->resizeColumnsToContents();
    // Stretch is set after the resize, so only the name column takes the space that is left.
    m_tabella->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_avvisi->setText(Testo_Avvisi(m_lettura, m_non_scritte, m_motivo));
    m_stampa->setEnabled(true);
    m_letto = true;
    emit Lettura_Finita();
}

void FinestraRisultati::Tabella_DoubleClick(const QModelIndex& indice)
{
    // The view's row is a sorted row; mapped to the source, it is the index into
    // `m_lettura.alunni`, because Riempi_Tabella_Risultati appends one row per child in that
    // order. An invalid index maps to row -1 and is refused.
    const int riga = m_ordine->mapToSource(indice).row();
    if (riga < 0 || riga >= m_lettura.alunni.size())
        return;
    QDialog* righe = Finestra_Righe_Alunno(m_lettura.alunni[riga], this);
    righe->show();
    // Hands the new window to whoever listens, such as a test.
    emit Righe_Mostrate(righe);
}

TabellaStampa FinestraRisultati::Tabella() const
{
    TabellaStampa tabella;
    tabella.titolo = TITOLO + QStringLiteral(" - ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (int c = 0; c < m_ordine->columnCount(); ++c)
        tabella.intestazione << m_ordine->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m_ordine->rowCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < m_ordine->columnCount(); ++c)
            celle << m_ordine->index(r, c).data().toString();
        tabella.righe << celle;
    }
    return tabella;
}

void FinestraRisultati::Stampa_Click()
{
    const TabellaStampa tabella = Tabella();
    LavoroStampa lavoro;
    // Nothing needs asking before this print starts.
    lavoro.pronto = [](DialoghiStampa&) { return true; };
    // The table is captured by value, so laying out the pages does not depend on the window
    // afterwards.
    lavoro.impagina = [tabella](QSizeF area_mm) { return Pagine_Tabella(tabella, area_mm); };
    lavoro.nome_pdf = QStringLiteral("Risultati.pdf");
    Esegui_Stampa(lavoro);
}

void FinestraRisultati::Apri_Cartella_Click()
{
    const QString dove = QDir::toNativeSeparators(m_cartella);
    // A missing folder means nothing has been recorded yet; this is said in the label, and no
    // opener is called.
    if (!QFileInfo(m_cartella).isDir()) {
        m_avvisi->setText(QStringLiteral("La cartella %1 non esiste ancora: nessuna risposta è stata registrata.").arg(dove));
        return;
    }
    // The result may arrive after the window is gone; the QPointer is then null and the message is
    // dropped.
    QPointer<QLabel> avvisi = m_avvisi;
    m_apri.Apri(QUrl::fromLocalFile(m_cartella).toString(), [avvisi, dove](bool riuscito) {
        if (!riuscito && avvisi)
            avvisi->setText(QStringLiteral("Impossibile aprire la cartella %1.").arg(dove));
    });
}
