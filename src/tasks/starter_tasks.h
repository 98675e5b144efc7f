#pragma once

#include <QString>
#include <QStringList>

// The letter height the shipped tasks' text lines were laid out for.
constexpr double ALTEZZA_LETTERA_INIZIALI = 22;

// The tasks that ship with the program, by type: resource paths, in name order.
QStringList Compiti_Iniziali(int tipo);

// Creates a missing type folder (one level) and fills it with the type's starter tasks, so a new
// machine has tasks. An existing folder is left alone, so tasks a teacher deleted stay deleted.
// Each task is written as the editor would save it on this machine, for the height of the letter
// "A" in the sheet's font measured here, so a first save in the editor moves no line; each is
// written whole or not at all. True when it created the folder.
bool Prepara_Cartella_Tipo(const QString& cartella, int tipo, double altezza_lettera = ALTEZZA_LETTERA_INIZIALI);
