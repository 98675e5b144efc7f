#include "tasks/task_types.h"

#include <QDir>
#include <array>

QString Nome_Tipo(int tipo)
{
    static const std::array<QString, NUMERO_TIPI> nomi{QStringLiteral("Perimetri"), QStringLiteral("Aree quadrati"),
                                                       QStringLiteral("Aree rettangoli"), QStringLiteral("Forme")};
    return tipo >= 0 && tipo < NUMERO_TIPI ? nomi[static_cast<size_t>(tipo)] : QString();
}

QString Sottocartella_Tipo(int tipo)
{
    static const std::array<QString, NUMERO_TIPI> sottocartelle{
        QStringLiteral("Perimetri"), QStringLiteral("QAree"), QStringLiteral("RAree"), QStringLiteral("Forme")};
    return tipo >= 0 && tipo < NUMERO_TIPI ? sottocartelle[static_cast<size_t>(tipo)] : sottocartelle[0];
}

QString Cartella_Tipo(const QString& cartella_compiti, int tipo)
{
    return cartella_compiti + Sottocartella_Tipo(tipo) + QLatin1Char('/');
}

int Tipo_Cartella(const QString& cartella_compiti, const QString& cartella)
{
    const QString pulita = QDir::cleanPath(cartella);
    for (int tipo = 0; tipo < NUMERO_TIPI; ++tipo)
        if (QDir::cleanPath(Cartella_Tipo(cartella_compiti, tipo)) == pulita)
            return tipo;
    return -1;
}
