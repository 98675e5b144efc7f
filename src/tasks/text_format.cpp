/*
 * Detects how a task file's bytes are encoded and how its lines end, turns them into text and
 * back, and rewrites a whole file into a chosen format. Rileva_Formato settles the code first and
 * then the line end. Decodifica and Codifica_Testo dispatch on the code, doing UTF-16 by hand and
 * handing Windows-1252 to its own converter. Nel_Formato chains detection, decoding, line-end
 * rewriting and encoding.
 */
#include "tasks/text_format.h"

#include "tasks/windows1252.h"

#include <QStringDecoder>

namespace {
constexpr QByteArrayView MARCA_UTF8("\xEF\xBB\xBF");
constexpr QByteArrayView MARCA_UTF16_LE("\xFF\xFE");
constexpr QByteArrayView MARCA_UTF16_BE("\xFE\xFF");

bool e_utf16(Codifica c)
{
    return c == Codifica::UTF16_LE || c == Codifica::UTF16_BE;
}

// Builds the 16-bit unit at byte i in the given order: bytes 0x41 0x00 give 0x0041 little-endian,
// 0x4100 big-endian.
char16_t unita(QByteArrayView byte, qsizetype i, bool le)
{
    const auto b = [&](qsizetype k) { return char16_t(static_cast<unsigned char>(byte[k])); };
    return le ? char16_t(b(i) | b(i + 1) << 8) : char16_t(b(i) << 8 | b(i + 1));
}

// Whole UTF-16 after the mark: an even count of bytes, every surrogate in its pair. Only then is
// the file read as UTF-16, so that it is written back byte for byte.
bool utf16_valido(QByteArrayView byte, bool le)
{
    if (byte.size() % 2 != 0)
        return false;
    // Starts at 2 to skip the mark; a low surrogate met here has no high one before it, and a high
    // one must have a low one right after, which the loop then steps over.
    for (qsizetype i = 2; i < byte.size(); i += 2) {
        const char16_t u = unita(byte, i, le);
        if (QChar::isLowSurrogate(u))
            return false;
        if (QChar::isHighSurrogate(u)) {
            if (i + 2 >= byte.size() || !QChar::isLowSurrogate(unita(byte, i + 2, le)))
                return false;
            i += 2;
        }
    }
    return true;
}

QString da_utf16(QByteArrayView byte, bool le)
{
    QString testo;
    testo.reserve(byte.size() / 2);
    for (qsizetype i = 2; i + 1 < byte.size(); i += 2)
        testo.append(QChar(unita(byte, i, le)));
    return testo;
}

QByteArray in_utf16(const QString& testo, bool le)
{
    QByteArray byte = (le ? MARCA_UTF16_LE : MARCA_UTF16_BE).toByteArray();
    byte.reserve(2 + 2 * testo.size());
    for (const QChar c : testo) {
        const char alto = char(c.unicode() >> 8), basso = char(c.unicode() & 0xFF);
        byte.append(le ? basso : alto).append(le ? alto : basso);
    }
    return byte;
}

// Reports the first line end met, a CR counting as CR LF only when LF follows at once; a text with
// no line end yields CRLF. It runs on raw bytes for the single-byte and UTF-8 codes and on decoded
// text for UTF-16, whose line ends take two bytes each.
template<typename Testo>
FineRiga prima_fine(const Testo& testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\n')
            return FineRiga::LF;
        if (testo[i] == '\r')
            return i + 1 < testo.size() && testo[i + 1] == '\n' ? FineRiga::CRLF : FineRiga::CR;
    }
    return FineRiga::CRLF;
}

bool ha_non_ascii(QByteArrayView byte)
{
    for (const char b : byte)
        if (static_cast<unsigned char>(b) >= 0x80)
            return true;
    return false;
}

// Windows-1252 counts one byte even for a character it turns into '?'; UTF-16 counts four for a
// pair; UTF-8 goes by range, so U+00E8 takes 2.
qsizetype byte_del_carattere(char32_t c, Codifica codifica)
{
    if (codifica == Codifica::WINDOWS_1252)
        return 1;
    if (e_utf16(codifica))
        return c > 0xFFFF ? 4 : 2;
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}
}

bool Utf8_Valido(QByteArrayView byte)
{
    const qsizetype n = byte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(byte[i]);
        if (b < 0x80)
            continue;
        int seguono = 0;
        char32_t c = 0, minimo = 0;
        // The lead byte sets how many continuation bytes follow and the least value that form may
        // hold: 0xC0 0x80 decodes to 0, below minimo 0x80, so it is rejected as overlong.
        if ((b & 0xE0) == 0xC0) {
            seguono = 1, c = b & 0x1F, minimo = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            seguono = 2, c = b & 0x0F, minimo = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            seguono = 3, c = b & 0x07, minimo = 0x10000;
        } else {
            return false;
        }
        if (i + seguono >= n)
            return false;
        for (int k = 1; k <= seguono; ++k) {
            const auto s = static_cast<unsigned char>(byte[i + k]);
            if ((s & 0xC0) != 0x80)
                return false;
            c = c << 6 | (s & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += seguono;
    }
    return true;
}

FormatoTesto Rileva_Formato(QByteArrayView byte)
{
    FormatoTesto formato;
    // Order matters: a UTF-16 mark counts only when the rest is whole UTF-16; otherwise the bytes
    // fall through to the UTF-8 test or to Windows-1252. Pure ASCII stays Windows-1252.
    if (byte.startsWith(MARCA_UTF8))
        formato.codifica = Codifica::UTF8_BOM;
    else if (byte.startsWith(MARCA_UTF16_LE) && utf16_valido(byte, true))
        formato.codifica = Codifica::UTF16_LE;
    else if (byte.startsWith(MARCA_UTF16_BE) && utf16_valido(byte, false))
        formato.codifica = Codifica::UTF16_BE;
    else if (ha_non_ascii(byte) && Utf8_Valido(byte))
        formato.codifica = Codifica::UTF8;
    formato.fine = e_utf16(formato.codifica) ? prima_fine(Decodifica(byte, formato.codifica)) : prima_fine(byte);
    return formato;
}

QString Da_Utf8(QByteArrayView byte)
{
    QStringDecoder decodifica(QStringConverter::Utf8,
                              QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decodifica(byte);
}

QString Decodifica(QByteArrayView byte, Codifica codifica)
{
    switch (codifica) {
    case Codifica::WINDOWS_1252:
        return Da_Windows1252(byte);
    case Codifica::UTF8:
        return Da_Utf8(byte);
    case Codifica::UTF8_BOM:
        return Da_Utf8(byte.startsWith(MARCA_UTF8) ? byte.sliced(MARCA_UTF8.size()) : byte);
    case Codifica::UTF16_LE:
    case Codifica::UTF16_BE:
        return da_utf16(byte, codifica == Codifica::UTF16_LE);
    }
    return {};
}

QByteArray Codifica_Testo(const QString& testo, Codifica codifica)
{
    switch (codifica) {
    case Codifica::WINDOWS_1252:
        return In_Windows1252(testo);
    case Codifica::UTF8:
        return testo.toUtf8();
    case Codifica::UTF8_BOM:
        return MARCA_UTF8.toByteArray() + testo.toUtf8();
    case Codifica::UTF16_LE:
    case Codifica::UTF16_BE:
        return in_utf16(testo, codifica == Codifica::UTF16_LE);
    }
    return {};
}

QByteArray Nel_Formato(const QByteArray& byte, FormatoTesto formato)
{
    const FormatoTesto attuale = Rileva_Formato(byte);
    if (attuale == formato)
        return byte;
    QString testo = Decodifica(byte, attuale.codifica);
    // CR LF must become LF before any lone CR does, or each CR LF would turn into two line ends.
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (formato.fine != FineRiga::LF)
        testo.replace(QLatin1Char('\n'), formato.fine == FineRiga::CR ? QLatin1String("\r") : QLatin1String("\r\n"));
    const QByteArray scritto = Codifica_Testo(testo, formato.codifica);
    // The output is detected again: Windows-1252 bytes that happen to be valid UTF-8 beyond ASCII
    // would be read back as UTF-8, so UTF-8 is written instead.
    if (formato.codifica == Codifica::WINDOWS_1252 && Rileva_Formato(scritto).codifica != Codifica::WINDOWS_1252)
        return Codifica_Testo(testo, Codifica::UTF8);
    return scritto;
}

qsizetype Byte_Del_Testo(const QString& testo, Codifica codifica)
{
    // Subtracting the encoding of empty text removes the mark: in UTF16_LE, "ab" gives 6 bytes
    // minus 2.
    return Codifica_Testo(testo, codifica).size() - Codifica_Testo({}, codifica).size();
}

QString Taglia_A_Byte(const QString& testo, Codifica codifica, qsizetype massimo)
{
    qsizetype usati = 0, i = 0;
    while (i < testo.size()) {
        // A surrogate pair is measured and kept or cut as one character; the loop stops before the
        // character that would pass massimo, so "aè" in UTF-8 with massimo 2 gives "a".
        const bool coppia = i + 1 < testo.size() && testo[i].isHighSurrogate() && testo[i + 1].isLowSurrogate();
        const char32_t c = coppia ? QChar::surrogateToUcs4(testo[i], testo[i + 1]) : testo[i].unicode();
        usati += byte_del_carattere(c, codifica);
        if (usati > massimo)
            break;
        i += coppia ? 2 : 1;
    }
    return testo.first(i);
}

QString Senza_A_Capo(QString testo)
{
    return testo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
