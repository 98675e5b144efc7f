/*
 * Reads a file whole only after its metadata shows a regular file within DIMENSIONE_MAX: guarda
 * classifies the path, Leggi_File reads only when that gives LETTO and checks the size again on
 * the bytes read, and Impronta_Byte hashes them.
 */
#include "tasks/file_read.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {
StatoLettura guarda(const QString& percorso)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (percorso.isEmpty() || ::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return percorso.isEmpty() || errno == ENOENT || errno == ENOTDIR ? StatoLettura::ASSENTE : StatoLettura::ILLEGGIBILE;
    if (!S_ISREG(st.st_mode))
        return StatoLettura::ILLEGGIBILE;
    return st.st_size > DIMENSIONE_MAX ? StatoLettura::TROPPO_GRANDE : StatoLettura::LETTO;
#else
    const QFileInfo info(percorso);
    if (percorso.isEmpty() || !info.exists())
        return StatoLettura::ASSENTE;
    if (!info.isFile())
        return StatoLettura::ILLEGGIBILE;
    return info.size() > DIMENSIONE_MAX ? StatoLettura::TROPPO_GRANDE : StatoLettura::LETTO;
#endif
}
}

FileLetto Leggi_File(const QString& percorso)
{
    FileLetto letto{guarda(percorso), {}};
    if (letto.stato != StatoLettura::LETTO)
        return letto;
    QFile file(percorso);
    // Opening can still fail after the size check succeeded; any failure from here on gives no
    // bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {StatoLettura::ILLEGGIBILE, {}};
    // One byte more than allowed tells a file that grew after its size was taken.
    letto.byte = file.read(DIMENSIONE_MAX + 1);
    if (file.error() != QFileDevice::NoError)
        return {StatoLettura::ILLEGGIBILE, {}};
    if (letto.byte.size() > DIMENSIONE_MAX)
        return {StatoLettura::TROPPO_GRANDE, {}};
    return letto;
}

QByteArray Impronta_Byte(const QByteArray& byte)
{
    return QCryptographicHash::hash(byte, QCryptographicHash::Sha256);
}
