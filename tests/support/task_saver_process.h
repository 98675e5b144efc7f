#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

// The task_saver helper (tests/programs/task_saver.cpp), built beside the test executables.
inline QString Aiutante()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/task_saver");
}

struct EsitoAiutante
{
    int stato = -1; // -1: it did not end by itself within a minute
    QByteArray uscita; // its standard output, without blanks at either end
};

inline EsitoAiutante Esegui_Aiutante(const QStringList& argomenti)
{
    QProcess p;
    p.start(Aiutante(), argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), p.readAllStandardOutput().trimmed()};
}
