#include "tasks/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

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

bool Rinomina_Senza_Sostituire(const QString& vecchio, const QString& nuovo, int& numero_sistema)
{
#ifdef Q_OS_LINUX
    const QByteArray da = QFile::encodeName(vecchio), a = QFile::encodeName(nuovo);
    if (::renameat2(AT_FDCWD, da.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
        return true;
    numero_sistema = errno;
    if (numero_sistema != EINVAL && numero_sistema != ENOSYS)
        return false;
    // A file system that cannot refuse in the rename itself (some network shares): a second
    // link is refused just as surely when the name is taken.
    if (::link(da.constData(), a.constData()) != 0) {
        numero_sistema = errno;
        return false;
    }
    ::unlink(da.constData());
    return true;
#else
    // No atomic refusal here: the look and the rename are two steps.
    numero_sistema = EEXIST;
    if (QFileInfo::exists(nuovo))
        return false;
    numero_sistema = 0;
    return QFile(vecchio).rename(nuovo);
#endif
}
