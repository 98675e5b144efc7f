/*
 * Runs a print job. Esegui_Stampa checks for a default printer and offers a PDF when there is
 * none, then checks that the job has content, lays the pages out for the printer's area, asks for
 * confirmation with the page count, and sends. Esegui_Pdf checks the content, asks for a path,
 * saves and reports the outcome. Every path ends in an EsitoStampa.
 */
#include "rodbox/print_run.h"

#include "rodbox/pdf_export.h"
#include "rodbox/print_dialogs.h"
#include "rodbox/printer.h"

#include <QDir>

namespace {

EsitoStampa Esegui_Pdf(const LavoroStampa& lavoro, DialoghiStampa& dialoghi)
{
    // The content check comes only after the user has chosen a PDF; pronto shows its own message
    // when there is nothing.
    if (!lavoro.pronto(dialoghi))
        return EsitoStampa::Niente_Da_Stampare;
    const QString percorso = dialoghi.Percorso_Pdf(Percorso_Pdf_Proposto(lavoro.nome_pdf));
    // An empty path means the user closed the save dialog.
    if (percorso.isEmpty())
        return EsitoStampa::Annullata;
    // The layout uses the PDF's A4 area, not any printer's.
    const ErroreFile errore = Salva_Pdf(percorso, lavoro.impagina(Area_Pdf()));
    const QString dove = QDir::toNativeSeparators(percorso);
    if (errore.presente()) {
        dialoghi.Messaggio(IconaMessaggio::Errore, Messaggio_Pdf_Non_Salvato(dove, errore), {Risposta::Ok});
        return EsitoStampa::Non_Riuscita;
    }
    dialoghi.Messaggio(IconaMessaggio::Informazione, Messaggio_Pdf_Salvato(dove), {Risposta::Ok});
    return EsitoStampa::Pdf_Salvato;
}

} // namespace

QString Messaggio_Pdf_Salvato(const QString& percorso)
{
    return QStringLiteral("Il file PDF è stato salvato in:\n") + percorso;
}

QString Messaggio_Pdf_Non_Salvato(const QString& percorso, const ErroreFile& errore)
{
    return QStringLiteral("Impossibile salvare il file PDF:\n") + percorso + QStringLiteral("\n\n") + errore.descrizione;
}

QString Messaggio_Conferma_Stampa(const QString& nome_stampante, int pagine)
{
    return QStringLiteral("Eseguo la stampa con ") + nome_stampante + QStringLiteral(" ?\nNumero di pagine da stampare = ") +
           QString::number(pagine);
}

EsitoStampa Esegui_Stampa(const LavoroStampa& lavoro, Stampante& stampante, DialoghiStampa& dialoghi)
{
    if (!stampante.Stampante_Presente()) {
        const Risposta r = dialoghi.Messaggio(IconaMessaggio::Errore, MESSAGGIO_NESSUNA_STAMPANTE,
                                              {Risposta::Ok, Risposta::Salva_Pdf});
        // Any answer other than Salva_Pdf ends the run with no file.
        return r == Risposta::Salva_Pdf ? Esegui_Pdf(lavoro, dialoghi) : EsitoStampa::Nessuna_Stampante;
    }
    if (!lavoro.pronto(dialoghi))
        return EsitoStampa::Niente_Da_Stampare;

    const QString nome = stampante.Nome_Stampante();
    // The pages are laid out before the question only so their number can be shown; nothing is
    // painted until Invia.
    const PagineStampa pagine = lavoro.impagina(stampante.Area_Stampabile(nome));
    // Anything other than Si, including closing the box, cancels the job.
    if (dialoghi.Messaggio(IconaMessaggio::Informazione, Messaggio_Conferma_Stampa(nome, pagine.numero),
                           {Risposta::Si, Risposta::No}) != Risposta::Si)
        return EsitoStampa::Annullata;
    if (stampante.Invia(nome, pagine))
        return EsitoStampa::Inviata;
    dialoghi.Messaggio(IconaMessaggio::Errore, QStringLiteral("Stampa non riuscita con %1.").arg(nome), {Risposta::Ok});
    return EsitoStampa::Non_Riuscita;
}
