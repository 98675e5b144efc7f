#include "help/help_window.h"

#include "core/focus.h"
#include "core/program_info.h"
#include "core/window_placement.h"
#include "help/guide_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>

#include <type_traits>

namespace {
template <class Vista>
void Porta_In_Cima(Vista* vista, const QString& testo)
{
    const QTextCursor trovato = vista->document()->find(testo, 0, QTextDocument::FindCaseSensitively);
    QTextCursor cursore = vista->textCursor();
    cursore.setPosition(trovato.isNull() ? 0 : trovato.selectionStart());
    QScrollBar* barra = vista->verticalScrollBar();
    if constexpr (std::is_same_v<Vista, QPlainTextEdit>) {
        // Scrolled by lines: from the end, moving the caret up scrolls just far enough to show it,
        // so its line comes to the top.
        QTextCursor fine = cursore;
        fine.movePosition(QTextCursor::End);
        vista->setTextCursor(fine);
        vista->ensureCursorVisible();
        vista->setTextCursor(cursore);
        vista->ensureCursorVisible();
    } else {
        // Scrolled by pixels: the line's place in the text is the scroll that puts it at the top.
        vista->setTextCursor(cursore);
        barra->setValue(barra->value() + vista->cursorRect(cursore).top());
    }
    if (trovato.isNull()) // the start of the text, its margin included
        barra->setValue(0);
}
} // namespace

frmHelp::frmHelp(QWidget* proprietario, CaricaGuida caricatore)
    : QWidget(proprietario, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_caricatore(std::move(caricatore)),
      m_rtb(new VistaGuida(this)),
      m_text1(new QPlainTextEdit(this))
{
    m_rtb->hide();
    m_text1->hide();
    m_text1->setReadOnly(true);
    m_text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    carattere.setPointSizeF(9.75);
    m_text1->setFont(carattere);
    m_text1->setTabStopDistance(4 * m_text1->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Esc closes the guide as it closes the credits; taken here, it never reaches the window behind,
    // where it would end the program.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void frmHelp::Form_Load()
{
    m_posto = new PostoFinestra(this, QSize(LARGHEZZA_GUIDA, ALTEZZA_GUIDA));
    setWindowTitle(QString::fromUtf8(NOME_PRODOTTO) + QStringLiteral(" Help"));
    if (const auto ricco = m_caricatore(FormaGuida::Ricca)) {
        m_rtb->setHtml(*ricco);
        m_rtb->show();
        return;
    }
    m_text1->setPlainText(m_caricatore(FormaGuida::Semplice).value_or(QString()));
    m_text1->show();
    m_testo_semplice = true;
}

void frmHelp::Scorri(const QString& Testo)
{
    if (m_testo_semplice)
        Porta_In_Cima(m_text1, Testo);
    else
        Porta_In_Cima(m_rtb, Testo);
}

void frmHelp::Ricomincia()
{
    m_posto->applica();
    Scorri(QString());
}

void frmHelp::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    // Once the guide is gone, the window that opened it takes the keyboard again.
    QPointer<QWidget> proprietario = parentWidget();
    QMetaObject::invokeMethod(
        qApp, [proprietario] { Ridai_Fuoco(proprietario); }, Qt::QueuedConnection);
}

void frmHelp::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmHelp::Form_Resize()
{
    m_rtb->setGeometry(rect());
    m_text1->setGeometry(rect());
}
