/*
 * Qt forms of the pacing steps: the base class pumps a fixed count of passes, while RealPacing
 * sleeps the thread, runs pending events and waits on a real deadline.
 */
#include "core/pacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>

void PacingService::mostra()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void PacingService::scorri_fino_a(const std::function<bool()>& pronto, int)
{
    // At most 20 passes, whatever massimo_ms says.
    for (int passo = 0; passo < 20 && !pronto(); ++passo)
        scorri();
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

void RealPacing::scorri_fino_a(const std::function<bool()>& pronto, int massimo_ms)
{
    // The deadline is a timer's, so the wait also wakes at it when no other event comes.
    QTimer scadenza;
    scadenza.setSingleShot(true);
    scadenza.start(massimo_ms);
    // Stops once pronto holds or the single-shot timer has fired; user input stays queued
    // meanwhile.
    while (!pronto() && scadenza.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

int RealPacing::secondi() const
{
    return QTime::currentTime().second();
}
