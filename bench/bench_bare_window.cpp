// Baseline of the start-up benchmark: an empty frameless window shown the way the main window is
// shown (the work area's geometry, then maximised), timed by the same probe.
#include "core/first_paint_probe.h"
#include "core/startup_trace.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    // The same steps as the program's, where it has them.
    Segna_Passo("main");
    QApplication app(argc, argv);
    Segna_Passo("qapplication");
    installFirstPaintProbe();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
