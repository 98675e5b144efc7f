#pragma once

#include "core/input_codes.h"

#include <QString>
#include <QStringList>

// The key combinations a teacher uses, defined once: the program's handlers and the guide that
// names them both read these.

// Modifier chords left to us. Two or more modifier keys each, different from each other, from
// the measuring tool (Ctrl, Ctrl+Shift) and the scatter gestures (Shift alone, Ctrl alone), and
// clear of what Linux desktops take (Alt or Super with a click moves windows there).
constexpr int ACCORDO_SBLOCCO = CTRL | ALT | MAIUSC; // a teacher lifts the lock
constexpr int GESTO_MOVIMENTO_LIBERO = CTRL | ALT;      // held with a release over the sheet

// Held with Ctrl alone while the rod box's Edit button is released: the task editor opens.
// "M" for "maestra": a key no activity asks a child to hold.
constexpr int TASTO_EDITOR = Qt::Key_M;

// Held while the left button drags over the sheet: the ruler counts squares across and down, or
// every square the pointer has travelled (a figure's perimeter).
constexpr int MISURA_QUADRATI = CTRL;
constexpr int MISURA_PERCORSO = CTRL | MAIUSC;

// Held alone while the middle button is released over the sheet: the rods fly off the screen,
// one after another or all at once.
constexpr int GESTO_LANCIO = MAIUSC;
constexpr int GESTO_SPARPAGLIO = CTRL;

// The shift state holds every key of the chord, whatever else is held with them.
constexpr bool Contiene(int maiuscole, int accordo)
{
    return (maiuscole & accordo) == accordo;
}

// Held while the worksheet print is clicked: the figure in outline only, for colouring in.
constexpr int STAMPA_CONTORNI = MAIUSC;

// A shift state as an Italian keyboard labels it, e.g. "Ctrl+Alt+Maiusc".
inline QString Nome_Maiuscole(int maiuscole)
{
    QStringList nomi;
    if (maiuscole & CTRL)
        nomi << QStringLiteral("Ctrl");
    if (maiuscole & ALT)
        nomi << QStringLiteral("Alt");
    if (maiuscole & MAIUSC)
        nomi << QStringLiteral("Maiusc");
    return nomi.join(QLatin1Char('+'));
}

// A key as an Italian keyboard labels it: "Invio", "Canc", "Esc", "F1", letters in capitals.
QString Nome_Tasto(int tasto);

// A shift state and a key, e.g. "Ctrl+S".
QString Nome_Combinazione(int maiuscole, int tasto);

// Every key and combination the program answers, spelled as above: the chords and gestures of
// this file and the fixed keys of the windows. Whatever names a key to the user checks itself
// against this list.
QStringList Combinazioni_Programma();
