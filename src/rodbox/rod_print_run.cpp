/*
 * Prints the requested rods by filling a print job with a readiness check, a layout step and a PDF
 * file name, and handing it to the shared print run.
 */
#include "rodbox/rod_print_run.h"

#include "rodbox/print_dialogs_qt.h"
#include "rodbox/rod_pages.h"

#include <algorithm>

EsitoStampa Stampa_Bastelli_Richiesti(const ConteggiBastelli& conteggi, int intervallo, Stampante& stampante,
                                      DialoghiStampa& dialoghi)
{
    LavoroStampa lavoro;
    // Any positive count lets the run go on; when every count is zero, a warning is shown and the
    // run stops before any layout. The counts are captured by reference, so they must live as long
    // as the job.
    lavoro.pronto = [&conteggi](DialoghiStampa& d) {
        if (std::any_of(conteggi.begin(), conteggi.end(), [](int c) { return c > 0; }))
            return true;
        d.Messaggio(IconaMessaggio::Avviso, MESSAGGIO_NESSUN_BASTELLO, {Risposta::Ok});
        return false;
    };
    lavoro.impagina = [&conteggi, intervallo](QSizeF area_mm) {
        return Pagine_Bastelli(Impagina_Bastelli(conteggi, intervallo, area_mm), Crea_Colori_Bastelli());
    };
    lavoro.nome_pdf = QStringLiteral("Bastelli.pdf");
    return Esegui_Stampa(lavoro, stampante, dialoghi);
}

EsitoStampa Stampa_Bastelli_Richiesti(const ConteggiBastelli& conteggi, int intervallo, Stampante& stampante,
                                      QWidget* genitore)
{
    // The Qt dialogs live only for this one call.
    DialoghiStampaQt dialoghi(genitore);
    return Stampa_Bastelli_Richiesti(conteggi, intervallo, stampante, dialoghi);
}
