#pragma once

#include <QString>

// What a refused change of activity types on the sheet, once until a change succeeds: the main
// window's tabs, type buttons and Enter, and the task list's loads, all refuse with these words.
inline const QString AVVISO_BLOCCO = QStringLiteral("PRIMA  DEVI  RISOLVERE  QUESTO  COMPITO!");
constexpr int AVVISO_X = 25;
constexpr int AVVISO_RITARDO = 5; // ms a character, with the key click
constexpr int AVVISO_PAUSA = 10;  // ms more after each blank

// Top of the warning for the height of "a" in the sheet's font: its letters stand on y = 29.
constexpr int Alto_Avviso(int altezza_a)
{
    return 29 - altezza_a;
}
