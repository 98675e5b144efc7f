#pragma once

#include <QList>

// For the start-up benchmark (bench/bench_startup.sh). Only when the environment variable
// BASTELLI_BENCH_FIRST_PAINT is set, prints two lines to stderr, each with the wall clock in
// microseconds since the epoch, so the launcher can subtract the time it started the process:
//   first-paint <us>  once the first screen is on the display: the windows named by
//                     `Prima_Schermata_Completa`, each shown, painted and flushed, when the program
//                     names them; otherwise the first window as large as the work area, painted
//   ready <us>        when the event loop first waits for input after that
// For the install check: when BASTELLI_PRIMA_SCHERMATA names a PNG file, at that second moment the
// window is saved there and the program ends with 0 (3 when the picture cannot be written), so a
// script can see the first screen of an installed program without a display.
// Without the variables it does nothing. Call it right after the QApplication is created;
// `annunciata`: the program names its first screen later, so no earlier (blank) frame counts.
void installFirstPaintProbe(bool annunciata = false);

class QWidget;
// The program's first screen is complete once these windows show what they hold now.
void Prima_Schermata_Completa(const QList<QWidget*>& finestre);
