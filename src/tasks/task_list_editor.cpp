// The task list's side for the task editor: the selected task renamed in place in a box laid over
// its entry.
#include "tasks/task_list.h"

#include "controls/typed_key.h"
#include "core/focus.h"
#include "tasks/task_list_rules.h"
#include "tasks/task_names.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

void FormList::crea_rinomina()
{
    m_rinomina = new QLineEdit(this);
    m_rinomina->setFrame(false);
    m_rinomina->hide();
}

// Apri_Rinomina: the box over the selected entry, holding its name up to the first dot, all of
// it selected.
void FormList::Apri_Rinomina()
{
    const QListWidgetItem* voce = voce_selezionata();
    if (!voce)
        return;
    const QString nome = voce->text();
    const qsizetype punto = nome.indexOf(QLatin1Char('.'));
    m_rinomina->setText(punto < 0 ? nome : nome.left(punto));
    m_rinomina->setFont(m_file1->font());

    const QModelIndex prima = m_file1->indexAt(QPoint(0, 0));
    const ListaVisibile lista{m_file1->size(),
                              m_file1->frameWidth(),
                              m_file1->sizeHintForRow(0),
                              m_file1->count(),
                              prima.isValid() ? prima.row() : 0,
                              m_file1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_file1)};
    m_rinomina->setGeometry(Posto_Rinomina(lista, m_file1->row(voce)).translated(m_file1->pos()));
    m_rinomina->raise();
    m_rinomina->show();
    m_rinomina->selectAll();
    Dai_Fuoco(m_rinomina);
    m_rinomina_in_corso = true;
}

// The box goes and the list takes the keyboard back; nothing is renamed.
void FormList::Chiudi_Rinomina()
{
    if (m_rinomina->isHidden())
        return;
    m_rinomina->hide();
    Dai_Fuoco(m_file1);
}

// Up and Down take the box to the entry before or after, when there is one.
void FormList::Rinomina_Su_Voce(int passo)
{
    const int riga = m_file1->currentRow() + passo;
    if (riga < 0 || riga >= m_file1->count())
        return;
    m_file1->setCurrentRow(riga);
    m_file1->scrollToItem(m_file1->item(riga));
    Apri_Rinomina();
}

// The name typed is asked for the task; a name unchanged asks nothing.
void FormList::Fine_Rinomina()
{
    const std::optional<QString> nuovo = Nome_Rinomina(m_rinomina->text());
    if (nuovo && *nuovo == m_nome_selezionato)
        return;
    emit Rinomina_Richiesta(m_nome_selezionato, m_rinomina->text());
}

bool FormList::filtra_editor(QObject* oggetto, QEvent* evento)
{
    const bool editor = m_editor;
    if (oggetto == m_file1->viewport()) {
        if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (evento->type() == QEvent::MouseButtonPress) {
            // The right button selects the entry under the pointer, as the left one does.
            if (mouse->button() == Qt::RightButton)
                if (QListWidgetItem* voce = m_file1->itemAt(mouse->position().toPoint()))
                    m_file1->setCurrentItem(voce);
            return false;
        }
        Chiudi_Rinomina();
        if (mouse->button() == Qt::RightButton && editor) {
            Apri_Rinomina();
            return true;
        }
        return false;
    }
    if (oggetto == m_file1 && evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!editor || m_rinomina_in_corso || !Tasto_Scrive(tasto) || !Apre_Rinomina(tasto->text()))
            return false;
        Apri_Rinomina();
        // The box starts from the character typed, the caret after it.
        if (m_rinomina_in_corso)
            m_rinomina->setText(tasto->text());
        return true;
    }
    if (oggetto != m_rinomina)
        return false;
    if (evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Up:
            Rinomina_Su_Voce(-1);
            return true;
        case Qt::Key_Down:
            Rinomina_Su_Voce(1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Its release comes up on the list, which ends the rename.
            Chiudi_Rinomina();
            return true;
        default:
            return false;
        }
    }
    if (evento->type() == QEvent::KeyRelease) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Up || tasto == Qt::Key_Down)
            m_rinomina->selectAll();
        return false;
    }
    if (evento->type() == QEvent::FocusOut && m_rinomina->isVisible())
        Chiudi_Rinomina();
    return false;
}
