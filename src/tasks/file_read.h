#pragma once

#include <QByteArray>
#include <QString>

// Larger than any task (the most rods and lines a task holds take a few hundred kilobytes) and
// than any settings file of ours: such a file is no task, and none of it is read.
constexpr qint64 DIMENSIONE_MAX = 1024 * 1024;

enum class StatoLettura : quint8 { LETTO, ASSENTE, TROPPO_GRANDE, ILLEGGIBILE };

struct FileLetto
{
    StatoLettura stato = StatoLettura::ASSENTE;
    QByteArray byte;
};

// The whole file, when it is a regular one (a pipe or a device under a task's name would block a
// read or never end it) of at most DIMENSIONE_MAX bytes: the size is looked at before any read.
FileLetto Leggi_File(const QString& percorso);

// What tells the bytes of a file from any other bytes (SHA-256).
QByteArray Impronta_Byte(const QByteArray& byte);
