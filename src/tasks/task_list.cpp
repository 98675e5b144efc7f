#include "tasks/task_list.h"

#include "core/focus.h"
#include "core/key_preview.h"
#include "core/press_hold.h"
#include "core/window_style.h"
#include "tasks/task_file.h"
#include "tasks/task_folder.h"
#include "tasks/task_list_rules.h"
#include "tasks/task_names.h"

#include <QApplication>
#include <QListWidget>
#include <QHelpEvent>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int LARGHEZZA_LISTA = 160;
// The raised double frame and one pixel of the window's ground around the list.
constexpr int BORDO = 3;

// Entries drawn as usual, at least this high.
class VoceAlta final : public QStyledItemDelegate
{
public:
    VoceAlta(int altezza, QObject* genitore) : QStyledItemDelegate(genitore), m_altezza(altezza) {}
    QSize sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override
    {
        const QSize naturale = QStyledItemDelegate::sizeHint(opzioni, indice);
        return {naturale.width(), std::max(naturale.height(), m_altezza)};
    }

private:
    const int m_altezza;
};

QRect Schermo_Del_Puntatore(const QWidget& finestra, QPoint puntatore)
{
    QScreen* schermo = QGuiApplication::screenAt(puntatore);
    if (!schermo)
        schermo = finestra.screen();
    return schermo ? schermo->availableGeometry() : QRect(puntatore, finestra.size());
}
}

FormList::FormList(WRini& ini, const QString& cartella, const QString& corrente, bool editor, QWidget* proprietario)
    : QFrame(proprietario, Qt::Tool | Qt::FramelessWindowHint), m_ini(ini), m_cartella(cartella), m_corrente(corrente),
      m_editor(editor)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The system's window colour, the ground of a list's entries.
    QPalette colori = palette();
    colori.setColor(QPalette::Window, colori.color(QPalette::Base));
    setPalette(colori);
    setAutoFillBackground(true);

    m_file1 = new QListWidget(this);
    // A pen's or a finger's hold renames, as the right button does.
    Segna_Area_Tenuta(m_file1->viewport());
    m_file1->move(BORDO, BORDO);
    m_file1->setUniformItemSizes(true);
    m_file1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_file1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_file1, &QListWidget::itemClicked, this, &FormList::File1_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] { File1_Click(voce_selezionata()); });
    connect(m_file1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    crea_rinomina();

    // Without a window manager a click elsewhere takes no focus away: the clicks themselves close it.
    // Installed before the key preview, which Qt then asks first: the preview must see the Enter
    // that this filter takes from the rename box, or it ignores that Enter's release on the list.
    qApp->installEventFilter(this);
    m_anteprima = std::make_unique<AnteprimaTasti>(
        *this, nullptr, [this](int KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
}

FormList::~FormList()
{
    qApp->removeEventFilter(this);
}

void FormList::Form_Load(QPoint punto)
{
    m_punto = punto;
    if (m_altezza_minima > 0)
        m_file1->setItemDelegate(new VoceAlta(m_altezza_minima, m_file1));
    // One entry measured: the height of a list that holds exactly one.
    m_file1->addItem(ESTENSIONE_COMPITO);
    m_altezza_voce = m_file1->sizeHintForRow(0) + 2 * m_file1->frameWidth();
    m_file1->clear();
    m_file1->resize(LARGHEZZA_LISTA, m_altezza_voce);
    // Its place as created, kept when the folder has no task.
    const QSize esterna = m_file1->size() + QSize(2 * BORDO, 2 * BORDO);
    setGeometry(QRect(Posto_Lista(m_punto, esterna, Schermo_Del_Puntatore(*this, m_punto)), esterna));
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
    const QPoint puntatore = m_punto;
    const QStringList voci = Elenca_Compiti(m_cartella);
    m_file1->clear();
    m_file1->addItems(voci);
    if (voci.isEmpty())
        return;

    m_file1->resize(LARGHEZZA_LISTA, Altezza_Lista(static_cast<int>(voci.size()), m_altezza_voce, m_file1->frameWidth()));
    Arrotonda_Angoli(m_file1, 1);
    const QSize esterna = m_file1->size() + QSize(2 * BORDO, 2 * BORDO);
    if (Posiziona)
        setGeometry(QRect(Posto_Lista(puntatore, esterna, Schermo_Del_Puntatore(*this, puntatore)), esterna));
    else
        resize(esterna);

    const int corrente = Voce_Corrente(voci, m_corrente);
    if (corrente >= 0) {
        m_file1->setCurrentRow(corrente);
        m_file1->scrollToItem(m_file1->item(corrente));
    }
}

void FormList::Seleziona(const QString& nome)
{
    const QList<QListWidgetItem*> voci = m_file1->findItems(nome, Qt::MatchExactly);
    if (voci.isEmpty())
        return;
    m_file1->setCurrentItem(voci.front());
    m_file1->scrollToItem(voci.front());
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
    const std::optional<QString> testo = Anteprima_Compito(m_ini, m_cartella + voce->text());
    m_nome_selezionato = voce->text();
    if (testo)
        m_file1->setToolTip(*testo);
    Chiudi_Rinomina();
    m_rinomina_in_corso = false;
}

// The tooltip names the entry under the pointer, whichever is selected.
void FormList::Mostra_Anteprima(const QHelpEvent& aiuto)
{
    const QListWidgetItem* voce = m_file1->itemAt(aiuto.pos());
    const std::optional<QString> testo = voce ? Anteprima_Compito(m_ini, m_cartella + voce->text()) : std::nullopt;
    if (testo && !testo->isEmpty())
        QToolTip::showText(aiuto.globalPos(), *testo, m_file1->viewport(), m_file1->visualItemRect(voce));
    else
        QToolTip::hideText();
}

// Also Enter. The window goes at once; what comes of the choice is the activity's.
void FormList::File1_DblClick()
{
    // Once closed the window takes no more choices: the Enter that closed it can come back to it
    // as its key travels up from the list.
    QListWidgetItem* voce = voce_selezionata();
    if (!isVisible() || !voce)
        return;
    const QString percorso = m_cartella + voce->text();
    close();
    emit Compito_Scelto(percorso);
}

void FormList::Form_KeyUp(int KeyCode, int)
{
    if (KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter) {
        // The Enter that hid the rename box comes up on the list.
        if (m_editor && m_rinomina_in_corso)
            Fine_Rinomina();
        else
            File1_DblClick();
    } else if (KeyCode == Qt::Key_Delete && m_editor && !m_rinomina_in_corso) {
        if (const QListWidgetItem* voce = voce_selezionata())
            emit Eliminazione_Richiesta(m_cartella + voce->text());
    }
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
    if (filtra_editor(oggetto, evento))
        return true;
    if (oggetto == m_file1->viewport() && evento->type() == QEvent::ToolTip) {
        Mostra_Anteprima(*static_cast<QHelpEvent*>(evento));
        return true;
    }
    if ((evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::NonClientAreaMouseButtonPress)
        && isVisible()) {
        auto* bersaglio = qobject_cast<QWidget*>(oggetto);
        if (bersaglio && bersaglio->window() != this)
            Chiudi();
    }
    return QFrame::eventFilter(oggetto, evento);
}
