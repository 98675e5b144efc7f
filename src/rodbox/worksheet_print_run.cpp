/*
 * Runs the worksheet print for the task on the sheet by filling a LavoroStampa and handing it to
 * Esegui_Stampa: a check that warns and stops when there is no task, a step that fits the task to
 * the printable area in millimetres and turns it into pages, and the PDF name. The QWidget
 * overload only builds the Qt dialogs and runs the same.
 */
#include "rodbox/worksheet_print_run.h"

#include "rodbox/print_dialogs_qt.h"
#include "rodbox/worksheet_pages.h"

#include <QFileInfo>

namespace {

// The PDF takes the task's name: "Fig_001.txt" is offered as "Fig_001.pdf".
QString Nome_Pdf(const std::optional<SchedaCompito>& scheda)
{
    // completeBaseName drops only the last suffix, so "a.b.txt" gives "a.b"; no task, or an empty
    // name, gives "Compito.pdf".
    const QString base = scheda ? QFileInfo(scheda->nome_file).completeBaseName() : QString();
    return (base.isEmpty() ? QStringLiteral("Compito") : base) + QStringLiteral(".pdf");
}

} // namespace

EsitoStampa Stampa_Scheda(const std::optional<SchedaCompito>& scheda, bool solo_contorni, Stampante& stampante,
                          DialoghiStampa& dialoghi)
{
    LavoroStampa lavoro;
    lavoro.pronto = [&scheda](DialoghiStampa& d) {
        if (scheda)
            return true;
        d.Messaggio(IconaMessaggio::Avviso, MESSAGGIO_NESSUN_COMPITO, {Risposta::Ok});
        return false;
    };
    lavoro.impagina = [&scheda, solo_contorni](QSizeF area_mm) {
        return Pagine_Scheda(Impagina_Scheda(*scheda, area_mm, Misura_Riga_Scheda), Crea_Colori_Bastelli(),
                             solo_contorni);
    };
    lavoro.nome_pdf = Nome_Pdf(scheda);
    return Esegui_Stampa(lavoro, stampante, dialoghi);
}

EsitoStampa Stampa_Scheda(const std::optional<SchedaCompito>& scheda, bool solo_contorni, Stampante& stampante,
                          QWidget* genitore)
{
    DialoghiStampaQt dialoghi(genitore);
    return Stampa_Scheda(scheda, solo_contorni, stampante, dialoghi);
}
