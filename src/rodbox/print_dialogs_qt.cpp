#include "rodbox/print_dialogs_qt.h"

#include "core/program_info.h"
#include "core/window_placement.h"

#include <QFileDialog>
#include <QFileInfo>

QString DialoghiStampaQt::Percorso_Pdf(const QString& proposto)
{
    QFileDialog dialogo(genitore(), TITOLO_PROGRAMMA);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo file(proposto);
    dialogo.setDirectory(file.absolutePath());
    dialogo.selectFile(file.fileName());
    // In the middle of the screen, where the teacher looks, not over the small box that asked.
    dialogo.adjustSize();
    new PostoFinestra(&dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}
