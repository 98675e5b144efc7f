#pragma once

// For the start-up benchmark (bench/bench_startup.sh). Only when the environment variable
// BASTELLI_BENCH_FIRST_PAINT is set, prints two lines to stderr, each with the wall clock in
// microseconds since the epoch, so the launcher can subtract the time it started the process:
//   first-paint <us>  once the first window as large as the screen's work area has been painted
//   ready <us>        when the event loop first waits for input after that
// For the install check: when BASTELLI_PRIMA_SCHERMATA names a PNG file, at that second moment the
// window is saved there and the program ends with 0 (3 when the picture cannot be written), so a
// script can see the first screen of an installed program without a display.
// Without the variables it does nothing. Call it right after the QApplication is created.
void installFirstPaintProbe();
