#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Programma programma;
    if (!programma.Avvio())
        return 1;
    return app.exec();
}
