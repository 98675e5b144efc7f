#include "core/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

bool Sul_Disco([[maybe_unused]] QFileDevice& file)
{
#ifdef Q_OS_UNIX
    return ::fdatasync(file.handle()) == 0;
#else
    return true;
#endif
}

std::optional<ErroreFile> Scrivi_Sostituendo_Se(const QString& percorso, const QByteArray& dati,
                                                const std::function<bool()>& ancora_valido)
{
    const QFileInfo bersaglio(percorso);
    const QString cartella = bersaglio.absolutePath();
    if (!QFileInfo(cartella).isDir())
        return Crea_Errore(ERRORE_PERCORSO);
    if (bersaglio.exists()) {
        if (!bersaglio.isFile())
            return Crea_Errore(ERRORE_ACCESSO);
        // isWritable() says yes to root whatever the mode.
        constexpr auto SCRITTURA = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!(bersaglio.permissions() & SCRITTURA) || !bersaglio.isWritable())
            return Crea_Errore(ERRORE_PERMESSO);
    }

    QSaveFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Errore_Scrittura(cartella, file, errno);
    // Qt 6.4's commit() puts the new file in place even when writing it failed (a full disk gave
    // an empty task): every step is checked before it.
    if (file.write(dati) != dati.size() || !file.flush() || !Sul_Disco(file)) {
        const ErroreFile errore = Errore_Scrittura(cartella, file, errno);
        file.cancelWriting();
        return errore;
    }
    if (ancora_valido && !ancora_valido()) {
        file.cancelWriting();
        return std::nullopt;
    }
    errno = 0;
    if (!file.commit())
        return Errore_Scrittura(cartella, file, errno);
    return ErroreFile{};
}

ErroreFile Scrivi_Sostituendo(const QString& percorso, const QByteArray& dati)
{
    return Scrivi_Sostituendo_Se(percorso, dati, {}).value_or(ErroreFile{});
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
