#pragma once

#include "rodbox/print_run.h"
#include "rodbox/worksheet_layout.h"

#include <optional>

class QWidget;

inline const QString MESSAGGIO_NESSUN_COMPITO = QStringLiteral("Sul foglio non c'è un compito da stampare.");

// The worksheet button's run: the task on the sheet (nothing when there is none, which the user
// is told) as a worksheet, in colour or in outline only, with the rods' confirmation and their PDF
// way out when there is no printer.
EsitoStampa Stampa_Scheda(const std::optional<SchedaCompito>& scheda, bool solo_contorni, Stampante& stampante,
                          DialoghiStampa& dialoghi);
// The same with the real message boxes and save dialog over `genitore`.
EsitoStampa Stampa_Scheda(const std::optional<SchedaCompito>& scheda, bool solo_contorni, Stampante& stampante,
                          QWidget* genitore);
