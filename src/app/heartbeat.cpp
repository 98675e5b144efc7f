#include "app/heartbeat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>
#include <QTimer>

void installHeartbeat()
{
    const QString file = qEnvironmentVariable("BASTELLI_HEARTBEAT");
    if (file.isEmpty() || !QCoreApplication::instance())
        return;
    const auto beat = [file] {
        // Written whole and renamed into place: the watcher never reads half a number.
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
            out.commit();
        }
    };
    beat();
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, beat);
    timer->start(HEARTBEAT_MS);
}
