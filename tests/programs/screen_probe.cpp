// Prints the primary screen as the bare X connection reads it and as Qt's own platform sees it,
// then the factor each gives: "x W H DENSITA FATTORE", "qt W H DENSITA FATTORE".
#include "app/scale_factor.h"
#include "app/screen_scale.h"
#include "app/x_screen.h"

#include <QGuiApplication>
#include <cstdio>

namespace {
void stampa(const char* chi, QSize pixel, qreal densita)
{
    std::printf("%s %d %d %g %g\n", chi, pixel.width(), pixel.height(), densita, Scala_Automatica(pixel));
}
}

int main(int argc, char* argv[])
{
    if (const auto x = Leggi_Schermo_X(qgetenv("DISPLAY")))
        stampa("x", x->pixel, Densita_Da_Dpi(x->dpi));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const Schermo qt = Misura_Con_Qt(argc, argv);
    stampa("qt", qt.pixel, qt.densita);
    return 0;
}
