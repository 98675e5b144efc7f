#pragma once

#include "rodbox/print_pages.h"

#include <QSizeF>
#include <QString>
#include <functional>

class DialoghiStampa;
struct ErroreFile;
class Stampante;

enum class EsitoStampa {
    Nessuna_Stampante,  // no printer, and no PDF asked for
    Niente_Da_Stampare, // the document was empty: the user was told why
    Annullata,          // No to the confirmation, or no file chosen: no job, no file
    Inviata,            // the job went to the printer
    Pdf_Salvato,        // no printer: the pages went to a PDF file
    Non_Riuscita,       // the job or the file could not be made: the user was told
};

// What a print run prints: a check that there is something, with its own message when not,
// and the pages laid out for a printable area in millimetres.
struct LavoroStampa
{
    std::function<bool(DialoghiStampa&)> pronto;
    std::function<PagineStampa(QSizeF area_mm)> impagina;
    QString nome_pdf; // proposed file name when there is no printer
};

inline const QString MESSAGGIO_NESSUNA_STAMPANTE = QStringLiteral("Nessuna stampante rilevata nel sistema!");
QString Messaggio_Conferma_Stampa(const QString& nome_stampante, int pagine);
// Said once the PDF is whole on the disk, with where it went.
QString Messaggio_Pdf_Salvato(const QString& percorso);
// The file that could not be written, and why.
QString Messaggio_Pdf_Non_Salvato(const QString& percorso, const ErroreFile& errore);

// The printer check, the confirmation with the page count, then the job; with no printer, the
// choice of a PDF file instead. Pages are laid out before the question and painted only after
// Yes, so a No leaves no job behind.
EsitoStampa Esegui_Stampa(const LavoroStampa& lavoro, Stampante& stampante, DialoghiStampa& dialoghi);
