#include "tasks/safe_write.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

ErroreFile Scrivi_Sostituendo(const QString& percorso, const QByteArray& dati)
{
    const QFileInfo bersaglio(percorso);
    const QString cartella = bersaglio.absolutePath();
    if (!QFileInfo(cartella).isDir())
        return Crea_Errore(ERRORE_PERCORSO);
    if (bersaglio.exists() && (!bersaglio.isFile() || !bersaglio.isWritable()))
        return Crea_Errore(bersaglio.isFile() ? ERRORE_PERMESSO : ERRORE_ACCESSO);

    QSaveFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Errore_Scrittura(cartella, file, errno);
    if (file.write(dati) != dati.size()) {
        const ErroreFile errore = Errore_Scrittura(cartella, file, errno);
        file.cancelWriting();
        return errore;
    }
    if (!file.commit())
        return Errore_Scrittura(cartella, file, errno);
    return {};
}
