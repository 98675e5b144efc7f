#include "core/pacing.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>

void RealPacing::dormi(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void RealPacing::scorri()
{
    QCoreApplication::processEvents();
}

int RealPacing::secondi() const
{
    return QTime::currentTime().second();
}
