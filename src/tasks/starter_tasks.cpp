/*
 * Finds the starter tasks stored in the program's resources and writes them into a new type
 * folder. Each task is read from its resource, turned into the editor's figure and composed again
 * for this machine's letter height.
 */
#include "tasks/starter_tasks.h"

#include "core/routines.h"
#include "core/safe_write.h"
#include "tasks/task_file.h"
#include "tasks/task_types.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList Compiti_Iniziali(int tipo)
{
    const QString risorse = QStringLiteral(":/tasks/") + Sottocartella_Tipo(tipo) + QLatin1Char('/');
    QStringList percorsi;
    for (const QString& nome : QDir(risorse).entryList(QDir::Files, QDir::Name))
        percorsi.append(risorse + nome);
    return percorsi;
}

bool Prepara_Cartella_Tipo(const QString& cartella, int tipo, double altezza_lettera)
{
    // Fails without touching anything when the path already exists or the single-level mkdir
    // fails.
    if (Esiste_File(cartella) || !QDir().mkdir(cartella))
        return false;
    const QString destinazione = cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
    // A sheet that holds every rod a task may hold.
    const QSize foglio(PIXEL_MAX, PIXEL_MAX);
    // Written rather than copied: a copy would keep the resources' read-only mark.
    for (const QString& risorsa : Compiti_Iniziali(tipo)) {
        QFile sorgente(risorsa);
        if (!sorgente.open(QIODevice::ReadOnly))
            continue;
        const FiguraEditor figura = Figura_In_Editor(Leggi_Compito_Da_Byte(sorgente.readAll()));
        // A resource that cannot be opened or composed is skipped, and the folder still counts as
        // created.
        if (const std::optional<QByteArray> dati = Componi_Compito(figura, foglio, altezza_lettera))
            Scrivi_Sostituendo(destinazione + QFileInfo(risorsa).fileName(), *dati);
    }
    return true;
}
