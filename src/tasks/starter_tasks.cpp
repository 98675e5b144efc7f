#include "tasks/starter_tasks.h"

#include "core/routines.h"
#include "tasks/safe_write.h"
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

bool Prepara_Cartella_Tipo(const QString& cartella, int tipo)
{
    if (Esiste_File(cartella) || !QDir().mkdir(cartella))
        return false;
    const QString destinazione = cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
    // Written rather than copied: a copy would keep the resources' read-only mark.
    for (const QString& risorsa : Compiti_Iniziali(tipo)) {
        QFile sorgente(risorsa);
        if (sorgente.open(QIODevice::ReadOnly))
            Scrivi_Sostituendo(destinazione + QFileInfo(risorsa).fileName(), sorgente.readAll());
    }
    return true;
}
