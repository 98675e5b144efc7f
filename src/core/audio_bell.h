#pragma once

#include <QApplication>
#include <QThread>

// A tone that cannot be played: the system bell instead. The bell returns at once, but a beep holds
// the program for its whole length.
inline void Suona_Campanello(int millisecondi)
{
    if (millisecondi <= 0)
        return;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    QThread::msleep(static_cast<unsigned long>(millisecondi));
}
