/*
 * Names of task files: what counts as one, the numbered Fig_ names and the first of them free in a
 * folder, and the checks a rename's text must pass before it becomes a file name.
 */
#include "tasks/task_names.h"

#include "tasks/folder_scan.h"

#include <QSet>

namespace {
const QString PREFISSO = QStringLiteral("Fig_");
const QString VIETATI_WINDOWS = QStringLiteral("<>:\"/\\|?*");
// A name longer than this many bytes no common file system stores.
constexpr int BYTE_NOME_MAX = 255;
}

bool E_Nome_Compito(const QString& nome)
{
    return nome.endsWith(ESTENSIONE_COMPITO, Qt::CaseInsensitive);
}

QString Nome_Figura(int numero, const QString& estensione)
{
    return PREFISSO + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) + estensione;
}

QString Nuovo_Nome_Figura(const QString& cartella, const QString& estensione)
{
    // Names are compared case-folded, so Fig_001.TXT already takes Fig_001.txt.
    QSet<QString> presi;
    for (const QString& nome : Nomi_In_Cartella(cartella))
        presi.insert(nome.toCaseFolded());
    int numero = 1;
    // The loop ends because the folder's names are finite; the number grows past three digits if
    // it must.
    while (presi.contains(Nome_Figura(numero, estensione).toCaseFolded()))
        ++numero;
    return cartella + Nome_Figura(numero, estensione);
}

std::optional<QString> Nome_Rinomina(const QString& testo)
{
    // A name beginning with a dot would hide the task from every list.
    if (testo.trimmed().isEmpty() || testo.contains(QLatin1String("..")) || testo.startsWith(QLatin1Char('.'))
        || testo.endsWith(QLatin1Char(' ')) || testo.endsWith(QLatin1Char('.')))
        return std::nullopt;
    for (const QChar c : testo)
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || VIETATI_WINDOWS.contains(c))
            return std::nullopt;
    // A name that already has a dot keeps its own extension: "a.b" stays "a.b".
    const QString nome = testo.contains(QLatin1Char('.')) ? testo : testo + ESTENSIONE_COMPITO;
    // The limit is checked in UTF-8 bytes, not characters, so accented letters count double.
    if (nome.toUtf8().size() > BYTE_NOME_MAX)
        return std::nullopt;
    return nome;
}
