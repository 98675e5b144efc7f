/*
 * Prepares the scale environment from the arguments before QApplication is built, restores it
 * right after, then runs the program.
 */
#include "app/run.h"
#include "app/screen_scale.h"
#include "core/startup_trace.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Segna_Passo("main");
    const AmbienteScala ambiente = Prepara_Scala(argc, argv);
    Segna_Passo("scale-probe");
    QApplication app(argc, argv);
    Segna_Passo("qapplication");
    ambiente.ripristina();
    return Esegui_Programma();
}
