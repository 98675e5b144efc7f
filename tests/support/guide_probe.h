#pragma once

#include "help/guide_view.h"
#include "help/help_window.h"

#include <QPlainTextEdit>
#include <QTextBlock>

// The text of the line at the top of the guide's view in use.
inline QString Prima_Riga_Visibile(frmHelp& guida)
{
    if (guida.Testo_Semplice())
        return guida.Text1()->cursorForPosition(QPoint(5, 0)).block().text();
    return guida.RTB()->cursorForPosition(QPoint(5, 0)).block().text();
}
