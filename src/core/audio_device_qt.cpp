/*
 * Counts the machine's audio outputs through Qt Multimedia; a WAVE play always reports failure, a
 * tone only holds the caller for its length, and stopping does nothing.
 */
#include "core/audio_device_qt.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>

QtAudioDevice::QtAudioDevice() = default;
QtAudioDevice::~QtAudioDevice() = default;

int QtAudioDevice::dispositivi_uscita()
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool QtAudioDevice::riproduci(const QByteArray&, bool)
{
    return false;
}

void QtAudioDevice::bip(int, int millisecondi)
{
    QThread::msleep(static_cast<unsigned long>(millisecondi));
}

void QtAudioDevice::ferma() {}
