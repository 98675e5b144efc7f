#pragma once

// Qt's own texts (the buttons of its message boxes, the line edits' menus, the command line's help)
// in Italian, as the rest of the program speaks, when the system holds Qt's Italian translation.
// Without it they stay in English: nothing else changes. Returns whether it was found.
bool Usa_Testi_Qt_Italiani();
