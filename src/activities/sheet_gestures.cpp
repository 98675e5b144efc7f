// What the main window does with the mouse on its sheet: the hidden gestures and the drops.
#include "activities/main_window.h"

#include "activities/answer_box.h"
#include "activities/scatter.h"
#include "core/activity_kinds.h"
#include "core/focus.h"
#include "core/input_codes.h"
#include "core/key_chords.h"
#include "core/services.h"
#include "core/sound.h"
#include "core/state.h"
#include "sheet/rod_drag.h"
#include "sheet/rods.h"
#include "sheet/sheet.h"

#include <QScreen>

// `Shift` is the modifier code. The free-movement gesture is checked before the button, so a
// release of any button toggles it in COSTRUISCI. The middle button with exactly CTRL scatters all
// rods at speed 15, with exactly MAIUSC launches them one by one at 25, and with anything else
// does nothing. Afterwards Opzione_Click sets the current activity up again, since the flight
// removed every rod.
void Form1::Foglio_MouseUp(int Button, int Shift, QPointF)
{
    if (Shift == GESTO_MOVIMENTO_LIBERO && m_stato.Tipo_Attivita == COSTRUISCI) {
        m_stato.Movimento_Libero = !m_stato.Movimento_Libero;
        m_servizi.suoni.Suona(QStringLiteral("cambio"), Suoni::NON_ATTENDERE);
    }
    if (Button == PULSANTE_CENTRALE) {
        if (Shift != CTRL && Shift != MAIUSC)
            return;
        // Without a screen the window's own size bounds the flight.
        const QSize schermo = screen() ? screen()->geometry().size() : size();
        if (Shift == CTRL)
            Sparpaglia_Bastelli(m_stato, m_servizi.pacing, *m_bastelli, schermo, 15);
        else
            Lancia_Bastelli(m_stato, m_servizi.pacing, *m_bastelli, schermo, 25);
        Opzione_Click(m_stato.Attivita_Corrente);
    } else if (Button == PULSANTE_DESTRO && m_stato.Tipo_Attivita == COMPITI) {
        // In the editor the right click pops up the editor's menu instead.
        if (!m_stato.Figura_Corrente.Modo_Edit)
            apri_lista();
    }
}

void Form1::Foglio_DragDrop(const Bastello_Trascinato& sorgente, QPoint pos, QPoint globale)
{
    m_bastelli->Foglio_DragDrop(sorgente, pos, mapFromGlobal(globale));
}

void Form1::dai_fuoco_alla_risposta()
{
    // The answer box takes focus when it shows, otherwise the sheet.
    Dai_Fuoco(m_text1->isVisible() ? static_cast<QWidget*>(m_text1) : m_foglio);
}
