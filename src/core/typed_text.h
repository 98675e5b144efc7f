#pragma once

#include <QString>

class PacingService;
class Suoni;
class Superficie;

// Types the text one character after another, like a typewriter.
void Scrivi_Animato(PacingService& pacing, Suoni& suoni, Superficie& superficie, const QString& testo, float x,
                    float y, int ritardo, bool suono, int pausa);
