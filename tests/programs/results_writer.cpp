// Records answers for one child as a process of its own, for the test of many computers writing
// into one shared results folder at once.
//
//   results_writer CARTELLA NOME PC N    N answers of the child NOME from the computer PC
// Exit status: 0 all written, 3 some were skipped, 2 bad arguments.
#include "tasks/class_record.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5)
        return 2;
    RegistroClasse registro(a[1], a[3]);
    registro.Imposta_Alunno(a[2]);
    const int n = a[4].toInt();
    for (int i = 0; i < n; ++i)
        registro.Registra(QStringLiteral("Compiti"), QStringLiteral("Perimetri/Fig_%1.txt").arg(i), QString::number(i),
                          i % 3 != 0);
    return registro.Saltati() == 0 ? 0 : 3;
}
