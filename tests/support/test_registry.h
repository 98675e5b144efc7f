#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Lets every test file of a subsystem register its QtTest class, so one executable per
// subsystem runs them all.
namespace test_registry {
std::vector<std::function<QObject*()>>& classi();
struct Registra
{
    explicit Registra(std::function<QObject*()> crea) { classi().push_back(std::move(crea)); }
};
}

#define BASTELLI_TEST(Classe) static test_registry::Registra registra_##Classe([] { return new Classe; });
