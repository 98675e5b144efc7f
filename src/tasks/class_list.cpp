/*
 * Checks a child's name against the rules for a folder name and against the other names, and turns
 * the bytes of a class list file into names and back. Nomi_Classe passes each trimmed line to
 * Errore_Nome_Alunno together with the names already kept, so a later line equal to an earlier one
 * in any letter case is dropped. Carica_Classe and Salva_Classe join FILE_CLASSE to the given
 * folder and use these two conversions to read and write the list.
 */
#include "tasks/class_list.h"

#include "tasks/file_read.h"
#include "core/safe_write.h"

#include <QRegularExpression>

namespace {
// Windows gives these names to devices, whatever follows a dot.
const QRegularExpression NOME_DISPOSITIVO(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                          QRegularExpression::CaseInsensitiveOption);

// Letters and digits of any script pass, and so do non-spacing marks, so a letter typed as a base
// letter plus a combining accent is accepted.
bool Carattere_Nome(QChar c)
{
    return c.isLetter() || c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char('.')
           || c == QLatin1Char('-') || c.category() == QChar::Mark_NonSpacing;
}
} // namespace

std::optional<QString> Errore_Nome_Alunno(const QString& nome, const QStringList& altri)
{
    if (nome.isEmpty())
        return QStringLiteral("Scrivere un nome.");
    // size() counts UTF-16 units, so a character outside the basic plane uses two of the
    // LUNGHEZZA_NOME_MAX.
    if (nome.size() > LUNGHEZZA_NOME_MAX)
        return QStringLiteral("Il nome è troppo lungo: al massimo %1 caratteri.").arg(LUNGHEZZA_NOME_MAX);
    for (const QChar c : nome)
        if (!Carattere_Nome(c))
            return QStringLiteral("Il nome può contenere solo lettere, cifre, spazi, apostrofi, punti e trattini.");
    // front() and back() are safe here because the empty name has already returned.
    const auto bordo = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    if (bordo(nome.front()) || bordo(nome.back()))
        return QStringLiteral("Il nome non può cominciare o finire con un punto o uno spazio.");
    // The pattern ignores letter case and anything after a dot, so for example "com1.txt" is
    // refused.
    if (nome.contains(QLatin1String("..")) || NOME_DISPOSITIVO.match(nome).hasMatch())
        return QStringLiteral("Questo nome non si può usare come nome di una cartella.");
    // The message quotes the name as it already stands in the list, not as it was typed.
    for (const QString& altro : altri)
        if (altro.compare(nome, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Il nome \"%1\" è già nella classe.").arg(altro);
    return std::nullopt;
}

QStringList Nomi_Classe(const QByteArray& byte)
{
    QString testo = QString::fromUtf8(byte);
    // A byte-order mark decodes to U+FEFF at the start; left in place, it would make the first
    // name fail the character check.
    if (testo.startsWith(QChar(0xFEFF)))
        testo.remove(0, 1);
    QStringList nomi;
    // Trimming each line also drops the '\r' of Windows line ends, and a blank line becomes empty
    // and is refused by the first check.
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        const QString nome = riga.trimmed();
        if (!Errore_Nome_Alunno(nome, nomi))
            nomi.append(nome);
    }
    return nomi;
}

QByteArray Byte_Classe(const QStringList& nomi)
{
    QByteArray byte;
    // Every name, the last one included, ends with '\n'; an empty list gives no bytes at all.
    for (const QString& nome : nomi)
        byte += nome.toUtf8() + '\n';
    return byte;
}

QStringList Carica_Classe(const QString& cartella)
{
    const FileLetto file = Leggi_File(cartella + FILE_CLASSE);
    // Any read state other than LETTO gives an empty list.
    return file.stato == StatoLettura::LETTO ? Nomi_Classe(file.byte) : QStringList();
}

ErroreFile Salva_Classe(const QString& cartella, const QStringList& nomi)
{
    return Scrivi_Sostituendo(cartella + FILE_CLASSE, Byte_Classe(nomi));
}
