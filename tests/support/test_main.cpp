#include "support/test_registry.h"

#include <QApplication>
#include <QFont>
#include <QTest>
#include <memory>

std::vector<std::function<QObject*()>>& test_registry::classi()
{
    static std::vector<std::function<QObject*()>> elenco;
    return elenco;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int fallite = 0;
    for (const auto& crea : test_registry::classi()) {
        std::unique_ptr<QObject> prova(crea());
        fallite += QTest::qExec(prova.get(), argc, argv);
    }
    return fallite == 0 ? 0 : 1;
}
