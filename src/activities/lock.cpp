/*
 * Applies the lock rule to the shared state and the keyboard's override chord, and answers a
 * refused change with a sound, a warning typed once and the keyboard handed back to the answer
 * box.
 */
#include "activities/lock.h"

#include "activities/answer_box.h"
#include "core/key_state.h"
#include "core/lock_warning.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "core/typed_text.h"
#include "sheet/sheet.h"

Blocco::Blocco(Stato& stato, Servizi& servizi, Foglio& foglio, CasellaRisposta& Text1)
    : m_stato(stato), m_servizi(servizi), m_foglio(foglio), m_text1(Text1)
{
}

bool Blocco::Permesso() const
{
    return Cambio_Permesso(m_stato.Compito_Risolto, m_servizi.tastiera.Sblocco());
}

void Blocco::Rifiuta_Cambio()
{
    m_servizi.suoni.Suona(QStringLiteral("errato"), Suoni::ATTENDI);
    Dai_Fuoco_Alla_Risposta(m_text1, m_foglio);
    // Only the first refusal types the warning; later ones just sound and refocus until the flag
    // is cleared elsewhere.
    if (m_stato.Avviso_Mostrato)
        return;
    m_stato.Avviso_Mostrato = true;
    // Auto-redraw is on only while the warning is typed, then switched off again.
    m_foglio.setAutoRedraw(true);
    Scrivi_Animato(m_servizi.pacing, m_servizi.suoni, m_foglio, AVVISO_BLOCCO, AVVISO_X,
                   static_cast<float>(Alto_Avviso(m_foglio.Altezza_Testo(QStringLiteral("a")))), AVVISO_RITARDO, true,
                   AVVISO_PAUSA);
    m_foglio.setAutoRedraw(false);
    // Events ran while it was typed: another window may have taken the keyboard.
    Dai_Fuoco_Alla_Risposta(m_text1, m_foglio);
}
