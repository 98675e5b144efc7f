/*
 * Converts between Windows-1252 bytes and text through one 32-entry table for bytes 0x80 to 0x9F;
 * every other byte maps to the code point of the same value, both ways.
 */
#include "tasks/windows1252.h"

#include <QList>
#include <array>

namespace {
// 0x80 .. 0x9F; an unassigned byte stands for itself.
constexpr std::array<char16_t, 32> ALTI{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t carattere(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F ? ALTI[b - 0x80] : char16_t(b);
}

// The byte that stores the character, or -1.
int byte_di(char32_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the value is its own byte; anything else is searched in the
    // table, and an entry found at index i gives byte 0x80 + i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (size_t i = 0; i < ALTI.size(); ++i)
        if (ALTI[i] == c)
            return int(0x80 + i);
    return -1;
}
}

QString Da_Windows1252(QByteArrayView byte)
{
    QString testo(byte.size(), Qt::Uninitialized);
    QChar* scrivi = testo.data();
    for (const char b : byte)
        *scrivi++ = QChar(carattere(static_cast<unsigned char>(b)));
    return testo;
}

QByteArray In_Windows1252(const QString& testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    // toUcs4 joins surrogate pairs first, so a character beyond U+FFFF becomes one '?', not two.
    for (const char32_t c : testo.toUcs4()) {
        const int b = byte_di(c);
        byte.append(b < 0 ? '?' : char(b));
    }
    return byte;
}

bool Memorizzabile_Windows1252(char32_t carattere)
{
    return byte_di(carattere) >= 0;
}
