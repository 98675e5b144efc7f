#pragma once

class PacingService;
class SequenzaCasuale;
class Suoni;

// What the program does besides keeping state: waiting and letting events run, playing the cues,
// drawing the non-repeating sequence. Created once at start-up and passed apart from `Stato`, so
// code that is handed only the state can read and set flags but never sleep or play.
struct Servizi
{
    PacingService& pacing;
    Suoni& suoni;
    SequenzaCasuale& sequenza;
};
