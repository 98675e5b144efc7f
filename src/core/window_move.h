#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame is `cornice` comes to lie when it must stay wholly inside `schermo`:
// moved in by the least amount; one larger than the screen keeps its top-left corner on it.
QPoint Dentro_Schermo(const QRect& cornice, const QRect& schermo);

// Moves a shown window back wholly onto the work area of its screen, if any part of it lies off.
void Tieni_Sullo_Schermo(QWidget& finestra);

// Moves a window with the pointer, as a drag on its caption would: the window manager moves it
// where one runs; where none does (Xvfb, kiosk sessions) the window follows the pointer itself,
// never past the edges of the work area, so it cannot be lost off the screen.
// The window hands its own mouse events on.
class SpostamentoFinestra
{
public:
    explicit SpostamentoFinestra(QWidget& finestra) : m_finestra(finestra) {}

    // A press on the part of the window that moves it.
    void Premi(QPoint globale);
    // A pointer move with `pulsanti` held (button codes): only the left button moves the window.
    void Segui(int pulsanti, QPoint globale);
    void Rilascia();

private:
    QWidget& m_finestra;
    QPoint m_presa; // where the window lay under the pointer at the press
    bool m_manuale = false;
    bool m_di_sistema = false;
};
