#include "rodbox/pdf_export.h"

#include "rodbox/print_pages.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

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

bool Salva_Pdf(const QString& percorso, const PagineStampa& pagine)
{
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(Pagina_Pdf());
        pdf.setResolution(RISOLUZIONE_PDF);
        pdf.setTitle(QStringLiteral("Bastelli"));
        pdf.setCreator(QStringLiteral("Bastelli"));
        if (!Dipingi_Pagine(pdf, pagine)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}
