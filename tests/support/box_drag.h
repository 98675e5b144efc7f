#pragma once

#include "activities/main_window.h"
#include "rodbox/rod_box.h"
#include "sheet/rod.h"
#include "sheet/sheet.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include "sheet/rod_drag.h"
#include <QGuiApplication>
#include <QTest>
#include <deque>
#include <functional>

// Rods carried from the rod box to the sheet as the window system carries them, since the
// offscreen platform cannot run a real drag: the press makes the box the active window, and the
// drag hands the rod to the sheet's drop handler and returns. A drag started while another one
// has not returned yet is refused, as Qt's drag manager refuses it.
struct TrascinamentoDalBox
{
    explicit TrascinamentoDalBox(Form1& form) : f(form)
    {
        f.box()->Esegui_Trascinamento = [this](QDrag* trascinamento) { return esegui(trascinamento); };
    }

    // The child presses rod `indice` (0 to 9) of the box and lets it go over the sheet at `caduta`,
    // in sheet pixels.
    void trascina(int indice, QPoint caduta, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        f.box()->activateWindow();
        QCoreApplication::processEvents();
        cadute.push_back(caduta);
        QTest::mousePress(f.box()->Label1(indice), pulsante, {}, QPoint(5, 5));
        QTest::mouseRelease(f.box()->Label1(indice), pulsante, {}, QPoint(5, 5));
    }

    // The same press, handled when the events waiting before it have been.
    void trascina_dopo(int indice, QPoint caduta)
    {
        cadute.push_back(caduta);
        QCoreApplication::postEvent(f.box()->Label1(indice),
                                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(), Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    }

    Qt::DropAction esegui(QDrag* trascinamento)
    {
        if (in_corso) {
            ++rifiutati;
            cadute.pop_front();
            return Qt::IgnoreAction;
        }
        in_corso = true;
        if (durante)
            std::exchange(durante, {})();
        const QPoint punto = cadute.front();
        cadute.pop_front();
        const Qt::DropAction azione = consegna(f.foglio()->mapTo(&f, punto), trascinamento->mimeData());
        in_corso = false;
        return azione;
    }

    // What the window hands on as the pointer arrives and lets go at `punto` (main-window pixels):
    // enter, move and drop to the control under the pointer, which passes them to its parents
    // until one takes them.
    Qt::DropAction consegna(QPoint punto, const QMimeData* dati)
    {
        QWidget* sotto = f.childAt(punto);
        if (!sotto)
            return Qt::IgnoreAction;
        const QPointF qui(sotto->mapFrom(&f, punto));
        QDragEnterEvent entra(qui.toPoint(), Qt::CopyAction, dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(sotto, &entra);
        if (!entra.isAccepted())
            return Qt::IgnoreAction;
        QDragMoveEvent muovi(qui.toPoint(), Qt::CopyAction, dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(sotto, &muovi);
        if (!muovi.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent caduta(qui, Qt::CopyAction, dati, Qt::LeftButton, {});
        QCoreApplication::sendEvent(sotto, &caduta);
        return caduta.isAccepted() ? Qt::CopyAction : Qt::IgnoreAction;
    }

    Form1& f;
    std::deque<QPoint> cadute;
    bool in_corso = false;
    int rifiutati = 0;              // drags refused because one was still under way
    std::function<void()> durante; // runs once, inside the next drag, before its drop
};
