#include "app/generate_command.h"

#include "core/file_errors.h"
#include "sheet/sheet.h"
#include "tasks/new_task_file.h"
#include "tasks/task_generator.h"
#include "tasks/task_names.h"
#include "tasks/task_record.h"
#include "tasks/task_types.h"

#include <QDir>
#include <QRandomGenerator>

namespace {
// Exit codes: a wrong command line ends with 1 (command_line.h), a task not written with 2.
constexpr int USCITA_NON_SCRITTO = 2;

EsitoGenera errore(const QString& testo)
{
    return {USCITA_NON_SCRITTO, testo + QLatin1Char('\n'), true};
}
} // namespace

EsitoGenera Esegui_Genera(const RichiestaGenera& richiesta)
{
    const quint32 seme = richiesta.seme ? *richiesta.seme : QRandomGenerator::global()->generate();
    // The command line lets through only types and levels there are.
    const CompitoGenerato generato = *Genera_Compito(richiesta.tipo, richiesta.livello, seme);
    // The sheet of the tasks, for its letter height: what any save on this PC measures. Every rod
    // of a generated task lies on the sheet of the smallest screen.
    const Foglio foglio(nullptr);
    const QByteArray dati = *Componi_Compito(Figura_In_Editor(generato.compito), QSize(PIXEL_MAX, PIXEL_MAX),
                                             foglio.Altezza_Testo(QStringLiteral("A")));

    const QString percorso = QDir::current().absoluteFilePath(richiesta.file);
    const std::optional<EsitoSalvataggio> esito = Salva_Compito_Con_Nome(percorso, dati);
    if (!esito)
        return errore(QStringLiteral("Il file %1 esiste già e resta com'è: scegli un altro nome.")
                          .arg(QDir::toNativeSeparators(percorso)));
    if (!esito->riuscito())
        return errore(QStringLiteral("Il compito non è stato scritto in %1: %2.")
                          .arg(QDir::toNativeSeparators(percorso), esito->errore.descrizione));

    QString testo = QStringLiteral("Compito generato: %1, livello %2, seme %3 (versione %4 del generatore).\n"
                                   "Scritto in: %5\n")
                        .arg(Sottocartella_Tipo(richiesta.tipo))
                        .arg(richiesta.livello)
                        .arg(seme)
                        .arg(GENERATORE_VERSIONE)
                        .arg(QDir::toNativeSeparators(esito->percorso));
    if (!E_Nome_Compito(esito->percorso))
        testo += QStringLiteral("Il programma elenca come compiti solo i file che finiscono in .txt.\n");
    return {0, testo, false};
}
