#include "tasks/task_folder.h"

#include "core/safe_write.h"
#include "tasks/file_read.h"
#include "tasks/folder_scan.h"
#include "tasks/task_names.h"
#include "tasks/text_format.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>

namespace {
// Hidden and not ending in ".txt": a save in progress is never listed as a task.
QString nome_temporaneo()
{
    return QStringLiteral(".Fig_salvataggio_%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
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
        // On the disk before it takes a task's name, so that after a power cut the task is whole
        // or absent, never empty.
        if (file.write(dati) == dati.size() && file.flush() && Sul_Disco(file))
            return {};
        const ErroreFile errore = Errore_Scrittura(cartella, file, errno);
        file.close();
        QFile::remove(percorso);
        return errore;
    }
    return Crea_Errore(ERRORE_ACCESSO);
}

EsitoSalvataggio fallito(const ErroreFile& errore, const QString& percorso = {})
{
    EsitoSalvataggio esito;
    esito.percorso = percorso;
    esito.errore = errore;
    return esito;
}

EsitoSalvataggio in_conflitto(const QString& percorso)
{
    EsitoSalvataggio esito;
    esito.percorso = percorso;
    esito.conflitto = true;
    return esito;
}

EsitoSalvataggio scritto(const QString& percorso, const QByteArray& dati)
{
    EsitoSalvataggio esito;
    esito.percorso = percorso;
    esito.impronta = Impronta_Byte(dati);
    return esito;
}

// No file of the folder bears the name in any letter case.
bool nome_libero(const QString& cartella, const QString& nome, const QString& tranne = {})
{
    for (const QString& presente : Nomi_In_Cartella(cartella))
        if (presente != tranne && presente.compare(nome, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// Under `preferito` when that name is free, else under the first free Fig_ name.
EsitoSalvataggio salva_nuovo(const QString& cartella, const QByteArray& dati, const QString& preferito = {})
{
    if (!QFileInfo(cartella).isDir())
        return fallito(Crea_Errore(ERRORE_PERCORSO));
    QString temporaneo;
    if (const ErroreFile errore = scrivi_temporaneo(cartella, dati, temporaneo); errore.presente())
        return fallito(errore);
    // Another program may take the free name between the look and the rename; the rename then
    // refuses and the next look finds the next number.
    bool prima_il_preferito = !preferito.isEmpty() && nome_libero(cartella, preferito);
    for (int tentativo = 0; tentativo < 10000; ++tentativo) {
        const QString nome = prima_il_preferito ? cartella + preferito : Nuovo_Nome_Figura(cartella, ESTENSIONE_COMPITO);
        prima_il_preferito = false;
        int numero = 0;
        if (Rinomina_Senza_Sostituire(temporaneo, nome, numero))
            return scritto(nome, dati);
        if (numero != EEXIST) {
            QFile::remove(temporaneo);
            return fallito(Errore_Scrittura(cartella, QFile(temporaneo), numero));
        }
    }
    QFile::remove(temporaneo);
    return fallito(Crea_Errore(ERRORE_ACCESSO));
}

bool con_impronta(const FileLetto& file, const QByteArray& impronta)
{
    return file.stato == StatoLettura::LETTO && Impronta_Byte(file.byte) == impronta;
}

EsitoSalvataggio sostituisci(const QString& percorso, const QByteArray& dati, const std::optional<QByteArray>& atteso)
{
    const FileLetto vecchio = Leggi_File(percorso);
    // A file we may not read cannot be told unchanged, nor kept in its own format: left alone.
    if (vecchio.stato == StatoLettura::ILLEGGIBILE)
        return fallito(Crea_Errore(ERRORE_ACCESSO), percorso);
    if (atteso && !con_impronta(vecchio, *atteso))
        return in_conflitto(percorso);
    const QByteArray scritti = vecchio.stato == StatoLettura::LETTO ? Nel_Formato(dati, Rileva_Formato(vecchio.byte)) : dati;
    // Looked at again once the new file is whole: another machine may have saved meanwhile.
    const std::optional<ErroreFile> errore = Scrivi_Sostituendo_Se(
        percorso, scritti, [&] { return !atteso || con_impronta(Leggi_File(percorso), *atteso); });
    if (!errore)
        return in_conflitto(percorso);
    if (errore->presente())
        return fallito(*errore, percorso);
    return scritto(percorso, scritti);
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

EsitoSalvataggio Salva_Compito(const QString& percorso_attuale, const QString& cartella, const QByteArray& dati,
                               const std::optional<QByteArray>& atteso)
{
    if (!percorso_attuale.isEmpty() && (atteso || QFileInfo::exists(percorso_attuale)))
        return sostituisci(percorso_attuale, dati, atteso);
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
    if (!nuovo || *nuovo == nome_attuale || !nome_libero(cartella, *nuovo, nome_attuale))
        return false;
    int numero = 0;
    return Rinomina_Senza_Sostituire(cartella + nome_attuale, cartella + *nuovo, numero);
}

std::optional<CompitoEliminato> Elimina_Compito(const QString& percorso)
{
    CompitoEliminato eliminato{percorso, Leggi_File(percorso).byte};
    if (!QFile::remove(percorso))
        return std::nullopt;
    return eliminato;
}

EsitoSalvataggio Ripristina_Compito(const CompitoEliminato& eliminato)
{
    if (eliminato.byte.isEmpty())
        return fallito(Crea_Errore(ERRORE_ARGOMENTO));
    const QFileInfo info(eliminato.percorso);
    return salva_nuovo(info.absolutePath() + QLatin1Char('/'), eliminato.byte, info.fileName());
}
