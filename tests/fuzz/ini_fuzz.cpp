// The INI reader and writer on any bytes: parse, read every key, write one, parse again. Every
// key not written reads as before (a key absent before stays absent), the written one reads back
// what was written, and a parse gives back the very bytes it was given, in any code. A
// Windows-1252 file that a write turns into UTF-8 (its text would read as UTF-8 otherwise) keeps
// every character; a value longer than a read gives back may then come back shorter.
//
// Input: a first line "section TAB key TAB value" saying what to write, then the file.
#include "tasks/ini_file.h"
#include "tasks/text_format.h"
#include "tasks/windows1252.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
using Coppia = std::pair<QString, QString>; // section, key

void fallisci(const char* perche)
{
    std::fprintf(stderr, "ini_fuzz: %s\n", perche);
    std::abort();
}

QString senza_vuoti(QString t)
{
    while (!t.isEmpty() && (t.front() == QLatin1Char(' ') || t.front() == QLatin1Char('\t')))
        t.remove(0, 1);
    while (!t.isEmpty() && (t.back() == QLatin1Char(' ') || t.back() == QLatin1Char('\t')))
        t.chop(1);
    return t;
}

// Each name before an "=" with the heading above it, in the file's own code: every key a read can
// find is among them, since a read finds a key only on such a line.
void raccogli(const QByteArray& byte, QSet<Coppia>& coppie)
{
    const QString testo = Decodifica(byte, Rileva_Formato(byte).codifica);
    QString sopra;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i <= testo.size(); ++i) {
        if (i < testo.size() && testo[i] != QLatin1Char('\r') && testo[i] != QLatin1Char('\n'))
            continue;
        const QString riga = testo.sliced(inizio, i - inizio);
        inizio = i + 1;
        const QString netta = senza_vuoti(riga);
        const qsizetype chiusa = netta.indexOf(QLatin1Char(']'));
        if (netta.startsWith(QLatin1Char('[')) && chiusa > 0)
            sopra = senza_vuoti(netta.sliced(1, chiusa - 1));
        if (const qsizetype uguale = riga.indexOf(QLatin1Char('=')); uguale >= 0)
            coppie.insert({sopra, senza_vuoti(riga.first(uguale))});
    }
}

// The value as it lands in the file: line breaks as blanks, the characters the code holds.
QString come_scritto(QString valore, Codifica codifica)
{
    valore.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return codifica == Codifica::WINDOWS_1252 ? Da_Windows1252(In_Windows1252(valore)) : Da_Utf8(valore.toUtf8());
}

// A value a read gives back character for character.
bool valore_semplice(const QString& v, Codifica codifica)
{
    if (Byte_Del_Testo(v, codifica) > VALORE_MAX || v.contains(QChar(0)))
        return false;
    const auto vuoto = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (!v.isEmpty() && (vuoto(v.front()) || vuoto(v.back())))
        return false;
    // A whole value in quotes of either kind loses them.
    const auto virgoletta = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
    return !(v.size() >= 2 && virgoletta(v.front()) && v.back() == v.front());
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView tutto(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype fine_comando = tutto.indexOf('\n');
    const QByteArrayView comando = fine_comando < 0 ? tutto : tutto.first(fine_comando);
    const QByteArray file = fine_comando < 0 ? QByteArray() : tutto.sliced(fine_comando + 1).toByteArray();
    const QList<QByteArray> parti = comando.toByteArray().split('\t');
    const QString sezione = Da_Windows1252(parti.value(0));
    const QString chiave = Da_Windows1252(parti.value(1));
    const QString valore = Da_Windows1252(parti.value(2));

    const IniDocumento prima(file);
    if (prima.byte() != file)
        fallisci("a parse does not give back its bytes");

    IniDocumento dopo = prima;
    const bool scritto = dopo.scrivi(sezione, chiave, valore);
    const QByteArray byte_dopo = dopo.byte();
    const IniDocumento riletto(byte_dopo);
    if (riletto.byte() != byte_dopo)
        fallisci("a parse of a written file does not give back its bytes");
    if (!scritto && byte_dopo != file)
        fallisci("a refused write changed the file");

    // Every key either file holds: a key that comes, goes or changes is among them.
    QSet<Coppia> coppie{{sezione, chiave}};
    raccogli(file, coppie);
    raccogli(byte_dopo, coppie);

    const QString assente = QStringLiteral("\x01assente");
    const QString sezione_scritta = sezione.toCaseFolded();
    const QString chiave_scritta = chiave.toCaseFolded();
    for (const auto& [s, k] : coppie) {
        const QString letto = riletto.leggi(s, k, assente);
        const bool e_la_scritta = scritto && s.toCaseFolded() == sezione_scritta && k.toCaseFolded() == chiave_scritta;
        const QString prima_letto = prima.leggi(s, k, assente);
        const bool altro_codice = riletto.formato().codifica != prima.formato().codifica;
        if (!e_la_scritta && (altro_codice ? !prima_letto.startsWith(letto) : letto != prima_letto))
            fallisci("a key that was not written reads differently");
        // The document written reads as its bytes do, before any new parse.
        if (dopo.leggi(s, k, assente) != letto)
            fallisci("the written document and its bytes read differently");
    }
    if (scritto) {
        const QString letto = riletto.leggi(sezione, chiave, assente);
        if (letto == assente)
            fallisci("the written key is not found");
        const QString atteso = come_scritto(valore, prima.formato().codifica);
        if (valore_semplice(atteso, riletto.formato().codifica) && letto != atteso)
            fallisci("the written key does not read back its value");
    }
    return 0;
}
