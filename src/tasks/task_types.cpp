/*
 * Maps a task type index to its shown name, its subfolder name and its folder path; an index
 * outside 0 to NUMERO_TIPI-1 gives an empty name but the first type's subfolder.
 */
#include "tasks/task_types.h"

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
    // Plain concatenation: "Compiti/" with type 2 gives "Compiti/RAree/".
    return cartella_compiti + Sottocartella_Tipo(tipo) + QLatin1Char('/');
}
