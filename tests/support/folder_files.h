#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// Every name in a folder, hidden ones included, in name order: what a save may have left behind.
inline QStringList Tutto(const QString& cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The file made (or emptied) and given the bytes, all of them.
inline void Scrivi_File(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(percorso));
    QCOMPARE(f.write(byte), byte.size());
}
