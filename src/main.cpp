#include "app/run.h"
#include "app/screen_scale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const AmbienteScala ambiente = Prepara_Scala(argc, argv);
    QApplication app(argc, argv);
    ambiente.ripristina();
    return Esegui_Programma();
}
