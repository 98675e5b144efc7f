#include "tasks/text_line_rules.h"

#include "tasks/ini_file.h"
#include "tasks/windows1252.h"

#include <QList>
#include <algorithm>

QString Righe_In_Blank(const QString& testo)
{
    QString risultato = testo;
    risultato.replace(QLatin1String("\r\n"), QLatin1String(" "));
    risultato.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return risultato;
}

bool Carattere_Ammesso(char32_t carattere)
{
    const bool controllo = carattere < 0x20 || (carattere >= 0x7F && carattere <= 0x9F);
    // The record's own separator: a reader keeps only what comes before a second one in the text.
    const bool separatore = carattere == U'|';
    return !controllo && !separatore && Memorizzabile_Windows1252(carattere);
}

QString Testo_Ammesso(const QString& testo)
{
    QString risultato;
    for (const char32_t c : Righe_In_Blank(testo).toUcs4()) {
        if (c == U'\t')
            risultato.append(QLatin1Char(' '));
        else if (Carattere_Ammesso(c))
            risultato.append(QChar(char16_t(c)));
    }
    return risultato;
}

int Lunghezza_Massima_Testo(const RecordLinea& record)
{
    RecordLinea vuoto = record;
    vuoto.testo.clear();
    return std::max(0, int(VALORE_MAX - Testo_Record(vuoto).size()));
}

int Lunghezza_Massima_Sul_Foglio(QSize foglio)
{
    const int lungo = std::max(foglio.width(), foglio.height()) + LATO;
    return Lunghezza_Massima_Testo(RecordLinea{-lungo, -lungo, -lungo, {}});
}

QString Limita_Testo(const QString& testo, const RecordLinea& record)
{
    return testo.left(Lunghezza_Massima_Testo(record));
}
