// Saves, lists and loads tasks as a process of its own, for the tests of shared folders and of
// failures that only another process can meet (a file size limit, another user's rights).
//
//   task_saver [--nessuno] [--limite BYTE] [--attendi] [--segna] [--atteso HASH] COMMAND ...
//     nuovi CARTELLA N ETICHETTA       N new tasks, each with the text "ETICHETTA i"
//     sostituisci PERCORSO CARTELLA N  a task of N rods saved over PERCORSO (empty: a new task)
//     elenca CARTELLA                  the number of tasks listed
//     carica PERCORSO                  the number of rods loaded
//     impronta PERCORSO                the hash (hex) of the task's bytes as the editor loads them
//     elimina PERCORSO                 deletes the task
//     iniziali CARTELLA TIPO           makes the type folder with its starter tasks
//     ini PERCORSO SEZIONE CHIAVE VALORE  writes one key with the INI writer
//     pdf PERCORSO N                   saves N rods of every length as the print panel's PDF
//   --nessuno: run as the user "nobody" when started as root, so that rights apply.
//   --limite: no file may grow beyond BYTE (a disk that fills up half-way through a write).
//   --attendi: print "pronto" and wait for a line on the standard input before starting.
//   --segna: raise SIGUSR1 right before and right after the save of "sostituisci". The signal is
//     ignored, so only a tracer sees these marks: it can stop the save at any system call between.
//   --atteso: "sostituisci" replaces the task only if it still holds the bytes of that hash (hex).
// Exit status: 0 done, 3 a save or delete failed (its error number printed), 4 a save refused as a
// conflict, 2 bad arguments.
#include "rodbox/pdf_export.h"
#include "rodbox/rod_pages.h"
#include "support/task_fixture.h"
#include "tasks/starter_tasks.h"
#include "tasks/task_folder.h"
#include "tasks/wr_ini.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {
bool come_nessuno()
{
    constexpr gid_t NESSUNO = 65534;
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(NESSUNO) == 0 && setuid(NESSUNO) == 0;
}

bool segna = false;

void segno()
{
    if (segna)
        std::raise(SIGUSR1);
}

void limita(rlim_t byte)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{byte, byte};
    setrlimit(RLIMIT_FSIZE, &limite);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arg = app.arguments().mid(1);
    bool attendi = false;
    std::optional<QByteArray> atteso;
    while (!arg.isEmpty() && arg.front().startsWith(QLatin1String("--"))) {
        const QString opzione = arg.takeFirst();
        if (opzione == QLatin1String("--nessuno") && !come_nessuno())
            return 2;
        if (opzione == QLatin1String("--limite") && !arg.isEmpty())
            limita(rlim_t(arg.takeFirst().toLongLong()));
        if (opzione == QLatin1String("--attendi"))
            attendi = true;
        if (opzione == QLatin1String("--atteso") && !arg.isEmpty())
            atteso = QByteArray::fromHex(arg.takeFirst().toLatin1());
        if (opzione == QLatin1String("--segna")) {
            segna = true;
            std::signal(SIGUSR1, SIG_IGN);
        }
    }
    if (attendi) {
        std::printf("pronto\n");
        std::fflush(stdout);
        std::string riga;
        std::getline(std::cin, riga);
    }

    const QString comando = arg.value(0);
    if (comando == QLatin1String("nuovi") && arg.size() == 4) {
        const QString cartella = arg[1];
        for (int i = 0, n = arg[2].toInt(); i < n; ++i) {
            const EsitoSalvataggio esito = Salva_Compito({}, cartella, Compito_Di_Prova(arg[3] + QStringLiteral(" %1").arg(i), 4));
            if (!esito.riuscito()) {
                std::printf("%d\n", esito.errore.numero);
                return 3;
            }
        }
        return 0;
    }
    if (comando == QLatin1String("sostituisci") && arg.size() == 4) {
        const QByteArray dati = Compito_Di_Prova(QStringLiteral("nuovo"), arg[3].toInt());
        segno();
        const EsitoSalvataggio esito = Salva_Compito(arg[1], arg[2], dati, atteso);
        segno();
        std::printf("%d\n", esito.errore.numero);
        std::fprintf(stderr, "%s\n", qPrintable(esito.errore.descrizione));
        return esito.conflitto ? 4 : esito.riuscito() ? 0 : 3;
    }
    if (comando == QLatin1String("elenca") && arg.size() == 2) {
        std::printf("%d\n", int(Elenca_Compiti(arg[1]).size()));
        return 0;
    }
    WRini ini(QStringLiteral("/nonexistent"));
    if (comando == QLatin1String("carica") && arg.size() == 2) {
        std::printf("%d\n", int(Carica_Compito(ini, arg[1]).bastelli.size()));
        return 0;
    }
    if (comando == QLatin1String("impronta") && arg.size() == 2) {
        std::printf("%s\n", Carica_File_Compito(ini, arg[1]).impronta.toHex().constData());
        return 0;
    }
    if (comando == QLatin1String("elimina") && arg.size() == 2)
        return Elimina_Compito(arg[1]) ? 0 : 3;
    if (comando == QLatin1String("iniziali") && arg.size() == 3) {
        Prepara_Cartella_Tipo(arg[1], arg[2].toInt());
        return 0;
    }
    if (comando == QLatin1String("ini") && arg.size() == 5) {
        ini.setIniPath(arg[1]);
        ini.setSezione(arg[2]);
        const bool scritto = ini.ScriviINI(arg[3], arg[4]) != 0;
        std::printf("%d\n", ini.UltimoErrore().numero);
        return scritto ? 0 : 3;
    }
    if (comando == QLatin1String("pdf") && arg.size() == 3) {
        ConteggiBastelli conteggi;
        conteggi.fill(arg[2].toInt());
        const ErroreFile errore =
            Salva_Pdf(arg[1], Pagine_Bastelli(Impagina_Bastelli(conteggi, 1, Area_Pdf()), Crea_Colori_Bastelli()));
        std::printf("%d\n", errore.numero);
        return errore.presente() ? 3 : 0;
    }
    return 2;
}
