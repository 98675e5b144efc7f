#include "tasks/task_folder.h"

#include "tasks/folder_scan.h"
#include "tasks/safe_write.h"
#include "tasks/task_names.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Hidden and not ending in ".txt": a save in progress is never listed as a task.
QString nome_temporaneo()
{
    return QStringLiteral(".Fig_salvataggio_%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

// On the disk before it takes a task's name, so that after a power cut the task is whole or
// absent, never empty; a network share also reports only here a write it could not keep.
bool sul_disco([[maybe_unused]] QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fdatasync(file.handle()) == 0;
#else
    return true;
#endif
}

// The temporary file, created new (so no other save can share it) and written whole.
ErroreFile scrivi_temporaneo(const QString& cartella, const QByteArray& dati, QString& percorso)
{
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        QFile file(cartella + nome_temporaneo());
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const int numero = errno;
            if (file.exists())
                continue;
            return Errore_Scrittura(cartella, file, numero);
        }
        percorso = file.fileName();
        if (file.write(dati) == dati.size() && file.flush() && sul_disco(file))
            return {};
        const ErroreFile errore = Errore_Scrittura(cartella, file, errno);
        file.close();
        QFile::remove(percorso);
        return errore;
    }
    return Crea_Errore(ERRORE_ACCESSO);
}

EsitoSalvataggio salva_nuovo(const QString& cartella, const QByteArray& dati)
{
    if (!QFileInfo(cartella).isDir())
        return {{}, Crea_Errore(ERRORE_PERCORSO)};
    QString temporaneo;
    if (const ErroreFile errore = scrivi_temporaneo(cartella, dati, temporaneo); errore.presente())
        return {{}, errore};
    // Another program may take the free name between the look and the rename; the rename then
    // refuses and the next look finds the next number.
    for (int tentativo = 0; tentativo < 10000; ++tentativo) {
        const QString nome = Nuovo_Nome_Figura(cartella, ESTENSIONE_COMPITO);
        int numero = 0;
        if (Rinomina_Senza_Sostituire(temporaneo, nome, numero))
            return {nome, {}};
        if (numero != EEXIST) {
            QFile::remove(temporaneo);
            return {{}, Errore_Scrittura(cartella, QFile(temporaneo), numero)};
        }
    }
    QFile::remove(temporaneo);
    return {{}, Crea_Errore(ERRORE_ACCESSO)};
}
}

QStringList Elenca_Compiti(const QString& cartella)
{
    // Hidden files are no tasks: a save of ours in progress is one.
    const QStringList trovati = File_In_Cartella(cartella, [](const QString& nome) {
        return E_Nome_Compito(nome) && !nome.startsWith(QLatin1Char('.'));
    });
    // Sorted on the folded names, made once rather than at every comparison.
    std::vector<std::pair<QString, QString>> chiavi;
    chiavi.reserve(size_t(trovati.size()));
    for (const QString& nome : trovati)
        chiavi.emplace_back(nome.toCaseFolded(), nome);
    std::sort(chiavi.begin(), chiavi.end());
    QStringList nomi;
    nomi.reserve(trovati.size());
    for (auto& [piegato, nome] : chiavi)
        nomi.append(std::move(nome));
    return nomi;
}

EsitoSalvataggio Salva_Compito(const QString& percorso_attuale, const QString& cartella, const QByteArray& dati)
{
    if (!percorso_attuale.isEmpty() && QFileInfo::exists(percorso_attuale))
        return {percorso_attuale, Scrivi_Sostituendo(percorso_attuale, dati)};
    return salva_nuovo(cartella, dati);
}

QString Messaggio_Salvataggio(const QString& cartella, const QString& percorso)
{
    return QStringLiteral("Figura salvata in : ") + cartella + QStringLiteral("\r\ncon nome : ")
           + percorso.mid(cartella.size());
}

bool Rinomina_Compito(const QString& cartella, const QString& nome_attuale, const QString& testo)
{
    const std::optional<QString> nuovo = Nome_Rinomina(testo);
    if (!nuovo || *nuovo == nome_attuale)
        return false;
    for (const QString& nome : Nomi_In_Cartella(cartella))
        if (nome != nome_attuale && nome.compare(*nuovo, Qt::CaseInsensitive) == 0)
            return false;
    int numero = 0;
    return Rinomina_Senza_Sostituire(cartella + nome_attuale, cartella + *nuovo, numero);
}

bool Elimina_Compito(const QString& percorso)
{
    QFile file(percorso);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    return file.remove();
}
