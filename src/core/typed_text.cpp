/*
 * Each step redraws a longer prefix of the text, pausing through the pacing service and clicking
 * the "tasto" cue on every character that is not a blank.
 */
#include "core/typed_text.h"

#include "core/pacing.h"
#include "core/sound.h"
#include "core/surface.h"

void Scrivi_Animato(PacingService& pacing, Suoni& suoni, Superficie& superficie, const QString& testo, float x,
                    float y, int ritardo, bool suono, int pausa)
{
    for (qsizetype i = 1; i <= testo.size(); ++i) {
        // The whole prefix each time: earlier characters are simply drawn over themselves.
        superficie.Scrivi_Testo(testo.left(i), QPointF(x, y));
        // A space gets the extra pausa instead of the key sound: "a b" clicks twice and pauses
        // once.
        const bool spazio = testo.at(i - 1) == QLatin1Char(' ');
        if (spazio && pausa > 0)
            pacing.attendi(pausa);
        if (!spazio && suono)
            suoni.Suona(QStringLiteral("tasto"), Suoni::ATTENDI);
        pacing.lascia_scorrere();
        pacing.attendi(ritardo);
    }
}
