#include "core/pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTime>

void PacingService::mostra()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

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
