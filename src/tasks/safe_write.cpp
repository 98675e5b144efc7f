#include "tasks/safe_write.h"

#include <QFileInfo>
#include <QSaveFile>

ErroreFile Scrivi_Sostituendo(const QString& percorso, const QByteArray& dati)
{
    const QFileInfo bersaglio(percorso);
    const QString cartella = bersaglio.absolutePath();
    if (!QFileInfo(cartella).isDir())
        return Crea_Errore(ERRORE_PERCORSO);
    if (bersaglio.exists() && (!bersaglio.isFile() || !bersaglio.isWritable()))
        return Crea_Errore(bersaglio.isFile() ? ERRORE_PERMESSO : ERRORE_ACCESSO);

    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return Errore_Scrittura(cartella, file);
    if (file.write(dati) != dati.size()) {
        const ErroreFile errore = Errore_Scrittura(cartella, file);
        file.cancelWriting();
        return errore;
    }
    if (!file.commit())
        return Errore_Scrittura(cartella, file);
    return {};
}
