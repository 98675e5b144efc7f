#include "app/run.h"

#include "app/command_line.h"
#include "app/generate_command.h"
#include "app/qt_language.h"
#include "app/startup.h"
#include "app/task_root.h"
#include "core/program_info.h"

#include <QApplication>
#include <cstdio>

int Esegui_Programma()
{
    // The desktop entry's name: the desktop shows the installed icon for our windows.
    QGuiApplication::setDesktopFileName(ID_APPLICAZIONE);
    // Qt's Italian texts wait for the first screen, unless options may end in Qt's own help text.
    if (QCoreApplication::arguments().size() > 1)
        Usa_Testi_Qt_Italiani();

    RigaComando riga = Leggi_Riga_Comando(QCoreApplication::arguments());
    if (riga.uscita) {
        std::fputs(riga.testo.toLocal8Bit().constData(), riga.su_errori ? stderr : stdout);
        return *riga.uscita;
    }
    if (riga.genera) {
        const EsitoGenera esito = Esegui_Genera(*riga.genera);
        std::fputs(esito.testo.toLocal8Bit().constData(), esito.su_errori ? stderr : stdout);
        return esito.uscita;
    }
    riga.opzioni.compiti_ambiente = qEnvironmentVariable(VARIABILE_COMPITI);
    if (!riga.opzioni.lavagna) {
        const QString lavagna = qEnvironmentVariable(VARIABILE_LAVAGNA);
        riga.opzioni.lavagna = !lavagna.isEmpty() && lavagna != QLatin1String("0");
    }
    if (riga.opzioni.risultati.isEmpty())
        riga.opzioni.risultati = qEnvironmentVariable(VARIABILE_RISULTATI);

    Programma programma;
    if (!programma.Avvio(riga.opzioni))
        return 1;
    return QApplication::exec();
}
