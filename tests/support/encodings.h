#pragma once

#include <QByteArray>
#include <QString>

// A text as the bytes of a UTF-16 file with its mark, as an older Windows editor saves "Unicode".
inline QByteArray Utf16(const QString& testo, bool little_endian)
{
    QByteArray byte = little_endian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : testo) {
        const char alto = char(c.unicode() >> 8), basso = char(c.unicode() & 0xFF);
        byte.append(little_endian ? basso : alto).append(little_endian ? alto : basso);
    }
    return byte;
}
