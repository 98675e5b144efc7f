#pragma once

#include <QByteArray>
#include <QString>

// Task files are Windows-1252 text. Bytes 0x80 to 0x9F follow the code page's own table; its five
// unassigned bytes come back as the C1 code points of the same value, so no byte is ever lost.
QString Da_Windows1252(QByteArrayView byte);

// Characters the code page cannot store become '?'.
QByteArray In_Windows1252(const QString& testo);

// The character survives a write and a read unchanged.
bool Memorizzabile_Windows1252(char32_t carattere);
