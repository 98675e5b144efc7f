#pragma once

#include <QByteArray>
#include <QString>

// How a task file's text is stored. The old program wrote Windows-1252 with CR LF; teachers' own
// editors save UTF-8 (with or without a byte-order mark) or "Unicode" (UTF-16 with its mark), with
// CR LF or LF.
enum class Codifica : quint8 { WINDOWS_1252, UTF8, UTF8_BOM, UTF16_LE, UTF16_BE };
enum class FineRiga : quint8 { CRLF, LF, CR };

struct FormatoTesto
{
    Codifica codifica = Codifica::WINDOWS_1252;
    FineRiga fine = FineRiga::CRLF;

    friend bool operator==(const FormatoTesto&, const FormatoTesto&) = default;
};

// A new task's: what the old program reads.
constexpr FormatoTesto FORMATO_NUOVO{};

// The mark tells UTF-8 with a BOM and UTF-16 (only when what follows is whole UTF-16); else a file
// that is valid UTF-8 and holds a byte beyond ASCII is UTF-8; anything else is Windows-1252. The
// line end is the first one met (CR LF when there is none).
FormatoTesto Rileva_Formato(QByteArrayView byte);

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool Utf8_Valido(QByteArrayView byte);

// UTF-8 to text, a leading U+FEFF kept as a character (Qt's own conversion drops it).
QString Da_Utf8(QByteArrayView byte);

// The file's text, its mark left out; and the text as the file's bytes, mark included.
QString Decodifica(QByteArrayView byte, Codifica codifica);
QByteArray Codifica_Testo(const QString& testo, Codifica codifica);

// A whole file's bytes (in any format) rewritten in the given one, line ends included. Windows-1252
// text that would read back as UTF-8 (letter pairs such as "Ã¨") is written as UTF-8 instead, so
// that it reads back as written.
QByteArray Nel_Formato(const QByteArray& byte, FormatoTesto formato);

// How many bytes the text takes in that code (its mark not counted).
qsizetype Byte_Del_Testo(const QString& testo, Codifica codifica);

// The longest start of the text that takes at most that many bytes, never cutting a character.
QString Taglia_A_Byte(const QString& testo, Codifica codifica, qsizetype massimo);

// Every CR and every LF a blank: a value or a line's text stays on its one line of the file.
QString Senza_A_Capo(QString testo);
