#include "core/pacing.h"

#include <QCoreApplication>
#include <QThread>
#include <QTime>

void RealPacing::attendi(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void RealPacing::lascia_scorrere()
{
    QCoreApplication::processEvents();
}

int RealPacing::secondi() const
{
    return QTime::currentTime().second();
}
