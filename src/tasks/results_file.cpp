/*
 * Writes the class record to disk: the results folder comes from the run's state, each child has a
 * subfolder and each computer a file inside it, and Aggiungi_Risultato appends one encoded line at
 * a time. A missing file is first built with the record's header under a hidden temporary name,
 * then moved into place by a rename that never replaces. So two computers that race to create the
 * same file both end up appending to one file.
 */
#include "tasks/results_file.h"

#include "core/state.h"
#include "core/file_errors.h"
#include "tasks/results_record.h"
#include "core/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

namespace {
// Owner and group get full rights and others none; execute is kept so that the folders can be
// entered.
constexpr auto SOLO_GRUPPO = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                             | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;

bool Crea_Cartella(const QString& cartella)
{
    if (QFileInfo(cartella).isDir())
        return true;
    if (!QDir().mkpath(cartella))
        return false;
    QFile::setPermissions(cartella, SOLO_GRUPPO);
    return true;
}

QString Motivo(const QString& cartella, const QFileDevice& file, int numero_sistema)
{
    return Errore_Scrittura(cartella, file, numero_sistema).descrizione;
}

// The new file with its header, given its name only when no other process gave it first.
std::optional<QString> Crea_File(const QString& cartella, const QString& percorso)
{
    // The folder ends in a separator, so the template's leading dot makes the temporary file
    // hidden while it is being written.
    QTemporaryFile nuovo(cartella + QStringLiteral(".nuovo-XXXXXX"));
    // Cleared so that a failure which sets no error number is not reported with a stale one.
    errno = 0;
    const QByteArray inizio = Inizio_File_Risultati();
    if (!nuovo.open() || nuovo.write(inizio) != inizio.size() || !nuovo.flush())
        return Motivo(cartella, nuovo, errno);
    nuovo.close();
    int numero = 0;
    if (Rinomina_Senza_Sostituire(nuovo.fileName(), percorso, numero)) {
        nuovo.setAutoRemove(false);
        QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::WriteGroup);
        return std::nullopt;
    }
    // Another process created the file first: the temporary file is removed when it goes out of
    // scope, and the caller appends to the other file.
    if (numero == EEXIST)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(numero));
}
} // namespace

QString Cartella_Dei_Risultati(const Stato& stato)
{
    const QString& base = stato.Cartella_Registro.isEmpty() ? stato.Cartella_Compiti : stato.Cartella_Registro;
    return base + CARTELLA_RISULTATI + QLatin1Char('/');
}

QString File_Risultati(const QString& cartella, const QString& nome, const QString& pc)
{
    return cartella + nome + QLatin1Char('/') + pc + QStringLiteral(".csv");
}

std::optional<QString> Aggiungi_Risultato(const QString& cartella, const QString& nome, const QString& pc,
                                          const QByteArray& riga)
{
    const QString alunno = cartella + nome + QLatin1Char('/');
    if (!Crea_Cartella(cartella) || !Crea_Cartella(alunno))
        return QStringLiteral("impossibile creare la cartella %1").arg(QDir::toNativeSeparators(alunno));
    const QString percorso = File_Risultati(cartella, nome, pc);
    if (!QFileInfo::exists(percorso))
        if (const auto errore = Crea_File(alunno, percorso))
            return errore;
    // Unbuffered: the line goes to the system in one write, appended at the end as it is then.
    QFile file(percorso);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Motivo(alunno, file, errno);
    errno = 0;
    if (file.write(riga) != riga.size())
        return Motivo(alunno, file, errno);
    return std::nullopt;
}
