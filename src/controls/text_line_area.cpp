/*
 * The text area of a text line: every way text comes in (typed keys, input method commits, pastes
 * and drops) is checked by ammesso against the line's rules. Text the rules leave whole goes
 * through the base class; text they cut is inserted, as far as kept, through inserisci. Key
 * releases and mouse moves go out as signals with the codes of core/input_codes, and the context
 * menu loses its submenus.
 */
#include "controls/text_line_area.h"

#include "controls/typed_key.h"
#include "core/input_codes.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace {
// A line of text needs little room: its top and bottom stay close to the line's.
constexpr int MARGINE_TESTO = 1;
} // namespace

AreaTesto::AreaTesto(QWidget* genitore) : QPlainTextEdit(genitore)
{
    setObjectName(QStringLiteral("Text1"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(MARGINE_TESTO);
    // Tracking on the viewport makes MouseMove fire for moves with no button held, too.
    viewport()->setMouseTracking(true);
}

QString AreaTesto::ammesso(const QString& inserito) const
{
    const QTextCursor cursore = textCursor();
    QString accanto = toPlainText();
    // An insertion replaces the selection, so the limit is measured against the text without it:
    // with "abcd" and "bc" selected, the text beside is "ad".
    accanto.remove(cursore.selectionStart(), cursore.selectionEnd() - cursore.selectionStart());
    return Inserimento_Ammesso(inserito, numeri, regole, accanto);
}

void AreaTesto::inserisci(const QString& testo)
{
    QTextCursor cursore = textCursor();
    cursore.insertText(testo);
    // The copy's cursor, now after the inserted text, becomes the area's own.
    setTextCursor(cursore);
    ensureCursorVisible();
}

void AreaTesto::keyPressEvent(QKeyEvent* e)
{
    // Enter never breaks the line; its release still reaches the holder.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    if (Tasto_Scrive(e)) {
        const QString testo = e->text();
        const QString resta = ammesso(testo);
        // When the rules cut the text, the kept part is inserted here and the key goes no further:
        // a letter in a numbers-only line inserts nothing.
        if (resta != testo) {
            if (!resta.isEmpty())
                inserisci(resta);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void AreaTesto::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases are skipped, so a held key gives a single KeyUp.
    if (!e->isAutoRepeat())
        emit KeyUp(e->key(), Codice_Maiuscole_Tasto(e->key(), e->modifiers(), false));
    QPlainTextEdit::keyReleaseEvent(e);
}

void AreaTesto::inputMethodEvent(QInputMethodEvent* e)
{
    const QString resta = ammesso(e->commitString());
    if (resta == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // The same event with a shorter commit, keeping its preedit, attributes and replacement range.
    QInputMethodEvent ridotto(e->preeditString(), e->attributes());
    ridotto.setCommitString(resta, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&ridotto);
}

void AreaTesto::insertFromMimeData(const QMimeData* dati)
{
    if (!dati || !dati->hasText())
        return;
    const QString resta = ammesso(dati->text());
    if (!resta.isEmpty())
        inserisci(resta);
}

void AreaTesto::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(Codice_Pulsanti(e->buttons()), Codice_Maiuscole(e->modifiers()), e->position());
    QPlainTextEdit::mouseMoveEvent(e);
}

void AreaTesto::contextMenuEvent(QContextMenuEvent* e)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    // The standard menu's one submenu inserts invisible Unicode control characters past every
    // rule of the line.
    for (QAction* voce : menu->actions())
        if (voce->menu())
            menu->removeAction(voce);
    menu->exec(e->globalPos());
}
