/*
 * Encodes and decodes single lines of the class record as semicolon-separated UTF-8 with CR LF
 * endings, and names the activity, the exercise and the computer as the record stores them.
 * Writing goes from Riga_Risultato through Linea to Campo. Reading goes from Leggi_Riga_Risultato
 * through Campi_Csv, which undoes Campo's quoting.
 */
#include "tasks/results_record.h"

#include "core/activity_kinds.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QChar SEPARATORE = QLatin1Char(';');
const QChar VIRGOLETTE = QLatin1Char('"');
const QString FORMATO_DATA = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QStringList INTESTAZIONE{
    QStringLiteral("Data e ora"), QStringLiteral("Attività"),     QStringLiteral("Esercizio"), QStringLiteral("Risposta"),
    QStringLiteral("Esito"),      QStringLiteral("Errori prima"), QStringLiteral("Secondi")};
constexpr int LUNGHEZZA_PC_MAX = 63;

QString Campo(const QString& testo)
{
    // Only a field that holds the separator, a quote or a line end is quoted, with its quotes
    // doubled: a"b becomes "a""b".
    if (!testo.contains(SEPARATORE) && !testo.contains(VIRGOLETTE) && !testo.contains(QLatin1Char('\n'))
        && !testo.contains(QLatin1Char('\r')))
        return testo;
    QString doppie = testo;
    doppie.replace(VIRGOLETTE, QStringLiteral("\"\""));
    return VIRGOLETTE + doppie + VIRGOLETTE;
}

QByteArray Linea(const QStringList& campi)
{
    QStringList fuori;
    for (const QString& c : campi)
        fuori.append(Campo(c));
    return fuori.join(SEPARATORE).toUtf8() + "\r\n";
}

std::optional<int> Numero(const QString& testo)
{
    bool ok = false;
    const int n = testo.toInt(&ok);
    // A negative or non-numeric count makes the whole line unreadable.
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}
} // namespace

QString Nome_Attivita_Registro(int tipo)
{
    switch (tipo) {
    case QUADRATI_1:
        return QStringLiteral("Quadrati 1");
    case QUADRATI_2:
        return QStringLiteral("Quadrati 2");
    case COMPITI:
        return QStringLiteral("Compiti");
    default:
        return {};
    }
}

QString Esercizio_Compito(const QString& percorso)
{
    const QFileInfo file(percorso);
    return file.dir().dirName() + QLatin1Char('/') + file.fileName();
}

QByteArray Inizio_File_Risultati()
{
    // The UTF-8 byte-order mark, then the header line with the same quoting and CR LF ending as
    // every data line.
    return QByteArray("\xEF\xBB\xBF") + Linea(INTESTAZIONE);
}

QByteArray Riga_Risultato(const RigaRisultato& riga)
{
    return Linea({riga.quando.toString(FORMATO_DATA), riga.attivita, riga.esercizio, riga.risposta,
                  riga.giusto ? ESITO_GIUSTO : ESITO_SBAGLIATO, QString::number(riga.errori_prima),
                  QString::number(riga.secondi)});
}

std::optional<QStringList> Campi_Csv(const QString& riga)
{
    QStringList campi;
    QString campo;
    bool tra_virgolette = false;
    // A quote opens quoting anywhere in a field, and a doubled quote inside quoting stands for one
    // quote: a;"b;""c""" gives a and b;"c". An empty line gives one empty field.
    for (qsizetype i = 0; i < riga.size(); ++i) {
        const QChar c = riga[i];
        if (tra_virgolette) {
            if (c != VIRGOLETTE)
                campo += c;
            else if (i + 1 < riga.size() && riga[i + 1] == VIRGOLETTE)
                campo += riga[++i];
            else
                tra_virgolette = false;
        } else if (c == VIRGOLETTE) {
            tra_virgolette = true;
        } else if (c == SEPARATORE) {
            campi.append(campo);
            campo.clear();
        } else {
            campo += c;
        }
    }
    if (tra_virgolette)
        return std::nullopt;
    campi.append(campo);
    return campi;
}

std::optional<RigaRisultato> Leggi_Riga_Risultato(const QString& riga)
{
    const auto campi = Campi_Csv(riga);
    // The line must have seven fields, as the header does. The header line itself is rejected
    // below, because its first field is not 19 characters long and so gives no date.
    if (!campi || campi->size() != INTESTAZIONE.size())
        return std::nullopt;
    const QStringList& c = *campi;
    // The ISO parser is many times faster than a format's, which the teacher's view feels over a
    // class's lines; the length keeps it to the one form the record writes.
    const QDateTime quando = c[0].size() == FORMATO_DATA.size() ? QDateTime::fromString(c[0], Qt::ISODate) : QDateTime();
    RigaRisultato letta{quando, c[1], c[2], c[3], c[4] == ESITO_GIUSTO, 0, 0};
    const auto errori = Numero(c[5]);
    const auto secondi = Numero(c[6]);
    // The outcome must be exactly one of the two words, both counts must be non-negative whole
    // numbers, and the activity must not be empty.
    if (!letta.quando.isValid() || (c[4] != ESITO_GIUSTO && c[4] != ESITO_SBAGLIATO) || !errori || !secondi
        || letta.attivita.isEmpty())
        return std::nullopt;
    letta.errori_prima = *errori;
    letta.secondi = *secondi;
    return letta;
}

QString Nome_File_PC(const QString& host)
{
    QString nome;
    for (const QChar c : host.left(LUNGHEZZA_PC_MAX))
        nome += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('-') ? c : QLatin1Char('-');
    return nome.isEmpty() ? QStringLiteral("PC") : nome;
}
