#include "rodbox/pdf_export.h"

#include "core/safe_write.h"
#include "rodbox/print_pages.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {
constexpr int RISOLUZIONE_PDF = 1200;

QPageLayout Pagina_Pdf()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MARGINE_PDF_MM, MARGINE_PDF_MM, MARGINE_PDF_MM, MARGINE_PDF_MM),
                       QPageLayout::Millimeter);
}
} // namespace

QSizeF Area_Pdf()
{
    return Pagina_Pdf().paintRect(QPageLayout::Millimeter).size();
}

QString Percorso_Pdf_Proposto(const QString& nome_file)
{
    return QDir(QDir::homePath()).filePath(nome_file);
}

ErroreFile Salva_Pdf(const QString& percorso, const PagineStampa& pagine)
{
    // Made whole in memory first, so the file is written by the one routine that checks every
    // step of a write to the end.
    QByteArray dati;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageLayout(Pagina_Pdf());
        pdf.setResolution(RISOLUZIONE_PDF);
        pdf.setTitle(QStringLiteral("Bastelli"));
        pdf.setCreator(QStringLiteral("Bastelli"));
        if (!Dipingi_Pagine(pdf, pagine))
            return Crea_Errore(ERRORE_IO);
    }
    return Scrivi_Sostituendo(percorso, dati);
}
