// The INI reader and writer on any bytes: parse, read every key, write one, parse again. Every
// key not written reads as before (a key absent before stays absent), the written one reads back
// what was written, and a parse gives back the very bytes it was given.
//
// Input: a first line "section TAB key TAB value" saying what to write, then the file.
#include "tasks/ini_file.h"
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

QByteArrayView senza_vuoti(QByteArrayView t)
{
    while (!t.isEmpty() && (t.front() == ' ' || t.front() == '\t'))
        t = t.sliced(1);
    while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\t'))
        t.chop(1);
    return t;
}

QString nome(QByteArrayView byte)
{
    return Da_Windows1252(senza_vuoti(byte));
}

// Each name before an "=" with the heading above it: every key a read can find is among them,
// since a read finds a key only on such a line.
void raccogli(QByteArrayView byte, QSet<Coppia>& coppie)
{
    QString sopra;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i <= byte.size(); ++i) {
        if (i < byte.size() && byte[i] != '\r' && byte[i] != '\n')
            continue;
        const QByteArrayView riga = byte.sliced(inizio, i - inizio);
        inizio = i + 1;
        const QByteArrayView netta = senza_vuoti(riga);
        const qsizetype chiusa = netta.indexOf(']');
        if (netta.startsWith('[') && chiusa > 0)
            sopra = nome(netta.sliced(1, chiusa - 1));
        if (const qsizetype uguale = riga.indexOf('='); uguale >= 0)
            coppie.insert({sopra, nome(riga.first(uguale))});
    }
}

// The value as it lands in the file: line breaks as blanks, the code page's characters only.
QString come_scritto(QString valore)
{
    valore.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Da_Windows1252(In_Windows1252(valore));
}

// A value a read gives back character for character.
bool valore_semplice(const QString& v)
{
    if (v.size() > VALORE_MAX || v.contains(QChar(0)))
        return false;
    const auto vuoto = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (!v.isEmpty() && (vuoto(v.front()) || vuoto(v.back())))
        return false;
    return !(v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"'));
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
        if (!e_la_scritta && letto != prima.leggi(s, k, assente))
            fallisci("a key that was not written reads differently");
        // The document written reads as its bytes do, before any new parse.
        if (dopo.leggi(s, k, assente) != letto)
            fallisci("the written document and its bytes read differently");
    }
    if (scritto) {
        const QString letto = riletto.leggi(sezione, chiave, assente);
        if (letto == assente)
            fallisci("the written key is not found");
        if (valore_semplice(come_scritto(valore)) && letto != come_scritto(valore))
            fallisci("the written key does not read back its value");
    }
    return 0;
}
