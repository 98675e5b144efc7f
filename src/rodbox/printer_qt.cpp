/*
 * Implements Stampante through Qt Print Support. The printer's name comes from QPrinterInfo. Both
 * the area query and the job set up their QPrinter through Prepara, so pages laid out for the area
 * match the page the job paints on.
 */
#include "rodbox/printer_qt.h"

#include "rodbox/print_pages.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Portrait and colour on the printer's own default paper.
void Prepara(QPrinter& stampante)
{
    stampante.setPageOrientation(QPageLayout::Portrait);
    stampante.setColorMode(QPrinter::Color);
    // The document name is the name the job carries on the print system.
    stampante.setDocName(QStringLiteral("Bastelli"));
}

} // namespace

bool StampanteQt::Stampante_Presente()
{
    // An empty default printer name is taken as no printer.
    return !QPrinterInfo::defaultPrinterName().isEmpty();
}

QString StampanteQt::Nome_Stampante()
{
    return QPrinterInfo::defaultPrinterName();
}

QSizeF StampanteQt::Area_Stampabile(const QString& nome_stampante)
{
    QPrinter stampante(QPrinterInfo::printerInfo(nome_stampante), QPrinter::HighResolution);
    Prepara(stampante);
    // paintRect is the paper less the printer's margins, read as portrait because Prepara runs
    // first; nothing is painted here.
    return stampante.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool StampanteQt::Invia(const QString& nome_stampante, const PagineStampa& pagine)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome_stampante);
    // A printer that has gone since the question yields false without any job.
    if (info.isNull())
        return false;
    QPrinter stampante(info, QPrinter::HighResolution);
    Prepara(stampante);
    // The painting and the printer's final state must both succeed.
    return Dipingi_Pagine(stampante, pagine) && stampante.printerState() != QPrinter::Error;
}
