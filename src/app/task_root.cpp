#include "app/task_root.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
const QString FIGURE = QStringLiteral("Figure");

QString Con_Separatore(const QString& cartella)
{
    return cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
}

QString Assoluta(const QString& cartella, const QString& corrente)
{
    return Con_Separatore(QDir::cleanPath(QDir(corrente).absoluteFilePath(cartella)));
}

QString Figure_In(const QString& cartella)
{
    return Con_Separatore(QDir::cleanPath(cartella + QLatin1Char('/') + FIGURE));
}

// Named by a person, rather than a place of the program's own choosing.
bool Nominata(OrigineCompiti origine)
{
    return origine == OrigineCompiti::Opzione || origine == OrigineCompiti::Ambiente;
}
} // namespace

SceltaCompiti Scegli_Cartella_Compiti(const LuoghiCompiti& luoghi,
                                      const std::function<bool(const CandidatoCompiti&)>& utilizzabile)
{
    const CandidatoCompiti programma{Figure_In(luoghi.cartella_programma), OrigineCompiti::Programma};
    QList<CandidatoCompiti> candidati;
    if (!luoghi.opzione.isEmpty())
        candidati.append({Assoluta(luoghi.opzione, luoghi.cartella_corrente), OrigineCompiti::Opzione});
    if (!luoghi.ambiente.isEmpty())
        candidati.append({Assoluta(luoghi.ambiente, luoghi.cartella_corrente), OrigineCompiti::Ambiente});
    candidati.append(programma);
    if (!luoghi.cartella_utente.isEmpty())
        candidati.append({Figure_In(luoghi.cartella_utente), OrigineCompiti::Utente});

    SceltaCompiti esito{programma, {}};
    for (const CandidatoCompiti& candidato : candidati) {
        if (utilizzabile(candidato)) {
            esito.scelta = candidato;
            return esito;
        }
        if (Nominata(candidato.origine))
            esito.scartate.append(candidato.cartella);
    }
    return esito;
}

bool Prepara_Cartella_Compiti(const CandidatoCompiti& candidato)
{
    const QString& cartella = candidato.cartella;
    if (!QFileInfo(cartella).isDir()) {
        const bool fatta = candidato.origine == OrigineCompiti::Programma ? QDir().mkdir(cartella)
                                                                          : QDir().mkpath(cartella);
        if (!fatta)
            return false;
    }
    // A folder someone named is taken as it is, even read-only: a classroom may share its tasks
    // that way, and a save there says it failed.
    if (Nominata(candidato.origine))
        return true;
    // Permission bits do not tell: root ignores them, and a read-only mount or a network share
    // may refuse what they allow. A hidden name, so no task list ever shows it.
    QTemporaryFile prova(cartella + QStringLiteral(".scrittura-XXXXXX"));
    return prova.open();
}

QString Avviso_Cartella_Scartata(const QString& scartata, const QString& usata)
{
    return QStringLiteral("Bastelli: la cartella dei compiti \"%1\" non si può creare; uso \"%2\".")
        .arg(QDir::toNativeSeparators(scartata), QDir::toNativeSeparators(usata));
}
