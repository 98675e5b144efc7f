#include "support/test_registry.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <memory>

std::vector<std::function<QObject*()>>& test_registry::classi()
{
    static std::vector<std::function<QObject*()>> elenco;
    return elenco;
}

namespace {
constexpr char OPZIONE_CLASSE[] = "--bastelli-classe";
}

// Each test class runs in a process of its own: a skip in one class's initTestCase, a crash or
// a stray global state can then never silence or spoil the classes after it.
int main(int argc, char* argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], OPZIONE_CLASSE) == 0) {
        QApplication app(argc, argv);
        const auto indice = static_cast<size_t>(std::atoi(argv[2]));
        if (indice >= test_registry::classi().size())
            return 2;
        std::unique_ptr<QObject> prova(test_registry::classi()[indice]());
        argv[2] = argv[0];
        return QTest::qExec(prova.get(), argc - 2, argv + 2);
    }

    QCoreApplication app(argc, argv);
    QStringList argomenti = app.arguments().mid(1);
    int fallite = 0;
    for (size_t i = 0; i < test_registry::classi().size(); ++i) {
        QProcess figlio;
        figlio.setProcessChannelMode(QProcess::ForwardedChannels);
        figlio.start(app.applicationFilePath(),
                     QStringList{QLatin1String(OPZIONE_CLASSE), QString::number(i)} + argomenti);
        if (!figlio.waitForFinished(-1) || figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0)
            ++fallite;
    }
    return fallite == 0 ? 0 : 1;
}
