#pragma once

class PacingService;
class SequenzaCasuale;
class Suoni;
class WRini;

// What the program does besides keeping state: waiting and letting events run, playing the cues,
// drawing the non-repeating sequence, reading and writing task files. Created once at start-up and
// passed apart from `Stato`, so code that is handed only the state can read and set flags but
// never sleep, play or touch a file.
struct Servizi
{
    PacingService& pacing;
    Suoni& suoni;
    SequenzaCasuale& sequenza;
    // The one INI access object: every user sets its IniPath and Sezione before each read or write.
    WRini& ini;
};
