// Baseline of the start-up benchmark: an empty frameless window shown the way the main window is
// shown (the work area's geometry, then maximised), timed by the same probe.
#include "core/first_paint_probe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFirstPaintProbe();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
