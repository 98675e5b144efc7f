#include "tasks/task_list.h"

#include "core/focus.h"
#include "core/key_chords.h"
#include "core/key_preview.h"
#include "core/lock_warning.h"
#include "core/pacing.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "core/window_style.h"
#include "sheet/sheet.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_list_rules.h"
#include "tasks/task_names.h"
#include "tasks/task_record.h"
#include "tasks/wr_ini.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QScreen>

namespace {
constexpr int LARGHEZZA_LISTA = 160;
// The raised double frame and one pixel of the window's ground around the list.
constexpr int BORDO = 3;
const QString CHIAVE_ANTEPRIMA = QStringLiteral("Info1");

QRect Schermo_Del_Puntatore(const QWidget& finestra, QPoint puntatore)
{
    QScreen* schermo = QGuiApplication::screenAt(puntatore);
    if (!schermo)
        schermo = finestra.screen();
    return schermo ? schermo->availableGeometry() : QRect(puntatore, finestra.size());
}
}

FormList::FormList(Stato& stato, Servizi& servizi, Foglio& foglio, QWidget* proprietario, Caricatore Carica_Figura,
                   QWidget* Text1)
    : QFrame(proprietario, Qt::Tool | Qt::FramelessWindowHint), m_stato(stato), m_servizi(servizi), m_foglio(foglio),
      m_carica(std::move(Carica_Figura)), m_text1(Text1)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The system's window colour, the ground of a list's entries.
    QPalette colori = palette();
    colori.setColor(QPalette::Window, colori.color(QPalette::Base));
    setPalette(colori);
    setAutoFillBackground(true);

    m_file1 = new QListWidget(this);
    m_file1->move(BORDO, BORDO);
    m_file1->setUniformItemSizes(true);
    m_file1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_file1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_file1, &QListWidget::itemClicked, this, &FormList::File1_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] { File1_Click(voce_selezionata()); });
    connect(m_file1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });

    m_anteprima = std::make_unique<AnteprimaTasti>(
        *this, [this](int KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); },
        [this](int KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
    // Without a window manager a click elsewhere takes no focus away: the clicks themselves close it.
    qApp->installEventFilter(this);
}

FormList::~FormList()
{
    qApp->removeEventFilter(this);
}

void FormList::Form_Load()
{
    // One entry of the list's font measured: the height of a list that holds exactly one.
    m_file1->addItem(ESTENSIONE_COMPITO);
    m_altezza_voce = m_file1->sizeHintForRow(0) + 2 * m_file1->frameWidth();
    m_file1->clear();
    m_file1->resize(LARGHEZZA_LISTA, m_altezza_voce);
    // Its place as created, kept when the folder has no task.
    const QSize esterna = m_file1->size() + QSize(2 * BORDO, 2 * BORDO);
    const QPoint puntatore = QCursor::pos();
    setGeometry(QRect(Posto_Lista(puntatore, esterna, Schermo_Del_Puntatore(*this, puntatore)), esterna));
    Dimensiona_Lista(true);

    Arrotonda_Angoli(m_file1, 1);
    Finestra_Strumento(this);
    // Before showing: changing it on a shown window would show it again without the keyboard.
    In_Primo_Piano(this, true);
    show();
    raise();
    // Asked for, so that the keys come here also where no window manager hands them over.
    activateWindow();
    Dai_Fuoco(m_file1);
}

void FormList::Dimensiona_Lista(bool Posiziona)
{
    const QPoint puntatore = QCursor::pos();
    const QStringList voci = Elenca_Compiti(m_stato.Cartella_Figure);
    m_file1->clear();
    m_file1->addItems(voci);
    if (voci.isEmpty())
        return;

    m_file1->resize(LARGHEZZA_LISTA, Altezza_Lista(static_cast<int>(voci.size()), m_altezza_voce));
    Arrotonda_Angoli(m_file1, 1);
    const QSize esterna = m_file1->size() + QSize(2 * BORDO, 2 * BORDO);
    if (Posiziona)
        setGeometry(QRect(Posto_Lista(puntatore, esterna, Schermo_Del_Puntatore(*this, puntatore)), esterna));
    else
        resize(esterna);

    const int corrente = Voce_Corrente(voci, m_stato.Figura_Corrente.Percorso);
    if (corrente >= 0) {
        m_file1->setCurrentRow(corrente);
        m_file1->scrollToItem(m_file1->item(corrente));
    }
}

QListWidgetItem* FormList::voce_selezionata() const
{
    const QList<QListWidgetItem*> scelte = m_file1->selectedItems();
    return scelte.isEmpty() ? nullptr : scelte.front();
}

// Also when the selection changes by keys or by the program.
void FormList::File1_Click(QListWidgetItem* voce)
{
    if (!voce)
        return;
    m_servizi.ini.setSezione(SEZIONE_CONSEGNA);
    m_servizi.ini.setIniPath(m_stato.Cartella_Figure + voce->text());
    const std::optional<QString> testo = Testo_Anteprima(m_servizi.ini.LeggiINI(CHIAVE_ANTEPRIMA, QString()));
    m_nome_selezionato = voce->text();
    if (testo)
        m_file1->setToolTip(*testo);
}

// Also Enter. The load lets events run (the task's text is typed), so this window may be asked to
// close meanwhile; it closes only once the load is over.
void FormList::File1_DblClick()
{
    // Once hidden the window takes no more loads: the Enter that closed it can come back to it
    // as its key travels up from the list.
    if (m_caricamento || !isVisible())
        return;
    QListWidgetItem* voce = voce_selezionata();
    const QString percorso = m_stato.Cartella_Figure + (voce ? voce->text() : QString());
    Stato& stato = m_stato;
    Servizi& servizi = m_servizi;
    Foglio& foglio = m_foglio;
    const Caricatore carica = m_carica;
    const QPointer<QWidget> text1 = m_text1;
    const QPointer<FormList> vivo(this);
    m_caricamento = true;

    if (stato.Compito_Risolto || stato.Sblocco) {
        carica(percorso);
    } else {
        servizi.suoni.Suona(QStringLiteral("errato"), Suoni::ATTENDI);
        hide();
        servizi.pacing.lascia_scorrere();
        if (!stato.Avviso_Mostrato) {
            foglio.setAutoRedraw(true);
            Scrivi_Animato(servizi.pacing, servizi.suoni, foglio, AVVISO_BLOCCO, AVVISO_X,
                           static_cast<float>(Alto_Avviso(foglio.Altezza_Testo(QStringLiteral("a")))), AVVISO_RITARDO,
                           true, AVVISO_PAUSA);
            foglio.setAutoRedraw(false);
            stato.Avviso_Mostrato = true;
        }
    }
    // This window goes: the keyboard returns to the main window.
    if (text1) {
        text1->window()->activateWindow();
        Dai_Fuoco(text1);
    }
    if (vivo) {
        vivo->m_caricamento = false;
        vivo->close();
    }
}

void FormList::Chiudi()
{
    if (m_caricamento)
        hide();
    else
        close();
}

void FormList::Form_KeyDown(int, int Shift)
{
    if (Shift == ACCORDO_SBLOCCO)
        m_stato.Sblocco = true;
}

void FormList::Form_KeyUp(int KeyCode, int)
{
    Stato& stato = m_stato;
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter)
        File1_DblClick();
    // The lock is lifted only while the chord is held, as in the main window: a chord let go here
    // must not leave it lifted for the child once the list has gone.
    stato.Sblocco = false;
}

bool FormList::event(QEvent* evento)
{
    // The focus went to another window, of this program or another.
    if (evento->type() == QEvent::WindowDeactivate && isVisible())
        Chiudi();
    return QFrame::event(evento);
}

bool FormList::eventFilter(QObject* oggetto, QEvent* evento)
{
    if ((evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::NonClientAreaMouseButtonPress)
        && isVisible()) {
        auto* bersaglio = qobject_cast<QWidget*>(oggetto);
        if (bersaglio && bersaglio->window() != this)
            Chiudi();
    }
    return QFrame::eventFilter(oggetto, evento);
}
