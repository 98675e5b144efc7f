#pragma once

#include "rodbox/print_layout.h"
#include "rodbox/print_run.h"

class QWidget;

inline const QString MESSAGGIO_NESSUN_BASTELLO =
    QStringLiteral("Impostare un numero di bastelli da stampare usando le caselle di testo.\n"
                   "Ogni casella corrisponde al bastello a fianco.");

// The print button's run (Check2_Click) without its widgets: `conteggi` from the count boxes,
// `intervallo` the gap in mm. The panel springs its button back and moves the focus afterwards,
// whatever the result.
EsitoStampa Stampa_Bastelli_Richiesti(const ConteggiBastelli& conteggi, int intervallo, Stampante& stampante,
                                      DialoghiStampa& dialoghi);
// The same with the real message boxes and save dialog over `genitore`.
EsitoStampa Stampa_Bastelli_Richiesti(const ConteggiBastelli& conteggi, int intervallo, Stampante& stampante,
                                      QWidget* genitore);
