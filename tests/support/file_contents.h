#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes, or a marker no task file holds when it is absent, so a comparison fails loudly.
inline QByteArray Contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
