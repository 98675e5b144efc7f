#pragma once

#include "core/press_hold.h"

#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

// The hold's clock, run out by the test: no test waits for it.
struct TempoFinto final : TempoTenuta
{
    void avvia(int, std::function<void(double)> p, std::function<void()> f) override
    {
        passo = std::move(p);
        fine = std::move(f);
        attivo = true;
    }
    void ferma() override { attivo = false; }
    // The hold's time runs out: the ring full, then the right button. Nothing while none runs.
    void scade()
    {
        if (!attivo)
            return;
        attivo = false;
        passo(0.5);
        passo(1.0);
        fine();
    }

    std::function<void(double)> passo;
    std::function<void()> fine;
    bool attivo = false;
};

// A pen, a finger or a mouse as the window system hands its events to the program: to the window
// under it, which passes them to the control there (or to the one that took the press).
struct Puntatore
{
    explicit Puntatore(const QPointingDevice* d = QPointingDevice::primaryPointingDevice()) : dispositivo(d) {}

    void premi(QWidget* w, QPoint dove) { invia(w, dove, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress); }
    void muovi(QWidget* w, QPoint dove) { invia(w, dove, pulsanti, Qt::NoButton, QEvent::MouseMove); }
    void rilascia(QWidget* w, QPoint dove) { invia(w, dove, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease); }

    void invia(QWidget* w, QPoint dove, Qt::MouseButtons stato, Qt::MouseButton pulsante, QEvent::Type tipo)
    {
        pulsanti = stato;
        QWindow* finestra = w->window()->windowHandle();
        const QPoint globale = w->mapToGlobal(dove);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            finestra, ++tempo, dispositivo, finestra->mapFromGlobal(globale), globale, stato, pulsante, tipo);
    }

    const QPointingDevice* dispositivo;
    Qt::MouseButtons pulsanti;
    ulong tempo = 1000;
};

// A finger: touch points by id on a window, in that window's pixels.
inline QPointingDevice* Schermo_Tattile()
{
    static QPointingDevice* dito = QTest::createTouchDevice();
    return dito;
}

inline QPointingDevice* Penna()
{
    static QPointingDevice* penna = QTest::createTouchDevice(QInputDevice::DeviceType::Stylus);
    return penna;
}

// The system takes the touch away (another window, a gesture of the desktop).
inline void Annulla_Tocco(QWidget* w)
{
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(
        w->window()->windowHandle(), Schermo_Tattile());
}
