/*
 * Builds the teacher's view of the record from the results folder: each child's folder becomes one
 * entry. Its computer files are checked against the record's header, parsed line by line, counted
 * per activity and merged into one time-ordered list. Every problem, from an unreadable file to a
 * stray entry, is added to the shared warnings of the reading object instead of stopping the read.
 * Testo_Avvisi turns those warnings, and this run's count of unwritten answers, into the text
 * shown under the table.
 */
#include "tasks/results_summary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace {
// Made when first used: the record's header is itself a static of another file.
const QByteArray& Intestazione()
{
    // The header as it begins a file, but with LF line ends, so that a file saved back with either
    // ending compares equal.
    static const QByteArray intestazione = QByteArray(Inizio_File_Risultati()).replace("\r\n", "\n");
    return intestazione;
}

int Indice_Attivita(const QString& attivita)
{
    const auto trovata = std::find(ATTIVITA_REGISTRO.begin(), ATTIVITA_REGISTRO.end(), attivita);
    // Gives -1 for an activity outside ATTIVITA_REGISTRO, and the caller counts that line as
    // unreadable.
    return trovata == ATTIVITA_REGISTRO.end() ? -1 : static_cast<int>(trovata - ATTIVITA_REGISTRO.begin());
}

void Conta(RisultatiAlunno& alunno, const RigaRisultato& riga, int indice)
{
    TotaliAttivita& totali = alunno.attivita[indice];
    (riga.giusto ? totali.giuste : totali.sbagliate) += 1;
    const QDate giorno = riga.quando.date();
    // Keeps the latest day; a null day means no line of that activity has been counted yet.
    if (totali.ultimo_giorno.isNull() || giorno > totali.ultimo_giorno)
        totali.ultimo_giorno = giorno;
}

// One computer's file into the child's lines. A file that does not begin with the record's header
// is not ours, and none of its lines counts.
void Leggi_File(const QFileInfo& info, RisultatiAlunno& alunno, LetturaRisultati& lettura, qint64 limite)
{
    const QString dove = alunno.nome + QLatin1Char('/') + info.fileName();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        lettura.avvisi << QStringLiteral("%1: impossibile leggerlo (%2).").arg(dove, file.errorString());
        return;
    }
    // Reading one byte past the limit reveals an oversized file, which is then cut at the last
    // line end within the limit so that no half line is parsed. If there is no line end within the
    // limit, nothing is left and the header check below rejects the file.
    QByteArray dati = file.read(limite + 1);
    if (dati.size() > limite) {
        dati.truncate(dati.lastIndexOf('\n', limite - 1) + 1);
        lettura.avvisi << QStringLiteral("%1: troppo grande, letti solo i primi %2.")
                              .arg(dove, QLocale(QLocale::Italian).formattedDataSize(limite, 0, QLocale::DataSizeTraditionalFormat));
    }
    // A spreadsheet that saved the file again may have changed its line ends: the header still holds.
    const qsizetype fine_intestazione = dati.indexOf('\n') + 1;
    if (fine_intestazione == 0 || dati.first(fine_intestazione).replace("\r\n", "\n") != Intestazione()) {
        lettura.avvisi << QStringLiteral("%1: non è un file dei risultati, saltato.").arg(dove);
        return;
    }
    const QString pc = info.completeBaseName();
    int saltate = 0;
    const QString testo = QString::fromUtf8(dati.sliced(fine_intestazione));
    // Lines are split on LF with empty ones dropped; the CR of a CR LF ending is removed below,
    // and a line that held only a CR is then skipped.
    for (QStringView linea : QStringView(testo).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
        if (linea.isEmpty())
            continue;
        const auto riga = Leggi_Riga_Risultato(linea.toString());
        const int indice = riga ? Indice_Attivita(riga->attivita) : -1;
        if (indice < 0) {
            ++saltate;
            continue;
        }
        Conta(alunno, *riga, indice);
        // The file's base name, which names the computer, travels with each line.
        alunno.righe.append({*riga, pc});
    }
    if (saltate > 0) {
        lettura.righe_saltate += saltate;
        lettura.avvisi << (saltate == 1 ? QStringLiteral("%1: una riga illeggibile saltata.").arg(dove)
                                        : QStringLiteral("%1: %2 righe illeggibili saltate.").arg(dove).arg(saltate));
    }
}

RisultatiAlunno Leggi_Alunno(const QFileInfo& cartella, LetturaRisultati& lettura, qint64 limite)
{
    RisultatiAlunno alunno;
    alunno.nome = cartella.fileName();
    // Hidden files are the new files another computer is still making.
    const QFileInfoList files = QDir(cartella.filePath()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        if (info.suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
            Leggi_File(info, alunno, lettura, limite);
        else
            lettura.avvisi << QStringLiteral("%1/%2: non è un file dei risultati, saltato.").arg(alunno.nome, info.fileName());
    }
    // The sort is stable, so lines with the same time keep the order of their files by name and,
    // within a file, the order in which they were written.
    std::stable_sort(alunno.righe.begin(), alunno.righe.end(),
                     [](const RigaAlunno& a, const RigaAlunno& b) { return a.riga.quando < b.riga.quando; });
    return alunno;
}
} // namespace

LetturaRisultati Leggi_Risultati(const QString& cartella, qint64 limite_file)
{
    LetturaRisultati lettura;
    const QFileInfoList voci = QDir(cartella).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& voce : voci) {
        if (voce.isDir())
            lettura.alunni.append(Leggi_Alunno(voce, lettura, limite_file));
        else
            lettura.avvisi << QStringLiteral("%1: non è la cartella di un alunno, saltato.").arg(voce.fileName());
    }
    std::sort(lettura.alunni.begin(), lettura.alunni.end(), [](const RisultatiAlunno& a, const RisultatiAlunno& b) {
        return a.nome.compare(b.nome, Qt::CaseInsensitive) < 0;
    });
    return lettura;
}

QString Testo_Avvisi(const LetturaRisultati& lettura, int non_scritte, const QString& motivo)
{
    // A reading with no child at all also gets the no-results sentence, because all_of is true on
    // an empty list.
    QStringList testo;
    // The class's children are listed before any of them has answered.
    if (std::all_of(lettura.alunni.begin(), lettura.alunni.end(), [](const RisultatiAlunno& a) { return a.righe.isEmpty(); }))
        testo << QStringLiteral("Nessun risultato registrato.");
    if (!lettura.avvisi.isEmpty())
        testo << QStringLiteral("Saltato nella lettura:") << lettura.avvisi;
    // The count and the reason come from the caller and concern writes that failed in this run.
    if (non_scritte > 0)
        testo << (non_scritte == 1 ? QStringLiteral("In questa sessione una risposta non è stata registrata: %1").arg(motivo)
                                   : QStringLiteral("In questa sessione %1 risposte non sono state registrate: %2")
                                         .arg(non_scritte)
                                         .arg(motivo));
    return testo.join(QLatin1Char('\n'));
}
