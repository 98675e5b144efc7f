#pragma once

#include "tasks/task_file.h"

// A complete task with the given text and number of rods, as the editor would save it.
inline QByteArray Compito_Di_Prova(const QString& testo, int bastelli)
{
    FiguraEditor figura;
    for (int i = 0; i < bastelli; ++i)
        figura.bastelli.push_back(QRect(25 * (i % 20), 25 * (i / 20 % 16), 50, 25));
    figura.linee.push_back({QRect(50, 400, 500, 25), testo});
    figura.soluzione = {QRect(250, 425, 75, 25), QStringLiteral("12")};
    return *Componi_Compito(figura, QSize(800, 540), 22);
}
