#include "app/heartbeat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <cstdio>

void installHeartbeat()
{
    const QString file = qEnvironmentVariable("BASTELLI_HEARTBEAT");
    if (file.isEmpty() || !QCoreApplication::instance())
        return;
    const QByteArray nome = QFile::encodeName(file);
    const QByteArray accanto = nome + ".nuovo";
    const auto beat = [nome, accanto] {
        // Written whole and renamed into place, so the watcher never reads half a number; never
        // synced to the disk (as QSaveFile would be), which on a busy disk can hold the event loop
        // for seconds and would then be measured as the program's own stall.
        QFile out(QFile::decodeName(accanto));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && out.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch())) > 0) {
            out.close();
            std::rename(accanto.constData(), nome.constData());
        }
    };
    beat();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, beat);
    timer->start(HEARTBEAT_MS);
}
