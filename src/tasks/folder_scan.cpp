/*
 * Lists a folder's names, on Unix through readdir so that an entry is looked at with stat only
 * when its type is not given, elsewhere through QDir; File_In_Cartella keeps only regular files
 * whose names pass the filter.
 */
#include "tasks/folder_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>

namespace {
template<typename F>
void per_ogni_voce(const QString& cartella, F&& voce)
{
    DIR* d = ::opendir(QFile::encodeName(cartella).constData());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        if (qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0)
            continue;
        // The type readdir reports is passed on unchecked; names are decoded with the file-name
        // encoding.
        voce(QFile::decodeName(e->d_name), e->d_type);
    }
    ::closedir(d);
}
}

QStringList Nomi_In_Cartella(const QString& cartella)
{
    QStringList nomi;
    per_ogni_voce(cartella, [&](const QString& nome, unsigned char) { nomi.append(nome); });
    return nomi;
}

QStringList File_In_Cartella(const QString& cartella, bool (*filtro)(const QString& nome))
{
    const QString base = cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
    QStringList nomi;
    per_ogni_voce(cartella, [&](const QString& nome, unsigned char tipo) {
        if (!filtro(nome))
            return;
        // Some filesystems leave the type unknown, and a link's type is its own: stat follows the
        // link, so a link to a regular file is kept and a broken one dropped; the filter runs
        // first, so few names need stat.
        if (tipo == DT_UNKNOWN || tipo == DT_LNK) {
            struct stat st;
            if (::stat(QFile::encodeName(base + nome).constData(), &st) != 0 || !S_ISREG(st.st_mode))
                return;
        } else if (tipo != DT_REG) {
            return;
        }
        nomi.append(nome);
    });
    return nomi;
}
#else
QStringList Nomi_In_Cartella(const QString& cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList File_In_Cartella(const QString& cartella, bool (*filtro)(const QString& nome))
{
    QStringList nomi;
    for (const QString& nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (filtro(nome))
            nomi.append(nome);
    return nomi;
}
#endif
