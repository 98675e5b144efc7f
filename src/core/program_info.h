#pragma once

#include <QString>

// The caption of every message box of the program.
inline const QString TITOLO_PROGRAMMA = QStringLiteral("Bastelli");
