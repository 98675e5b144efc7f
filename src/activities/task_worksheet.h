#pragma once

#include "rodbox/worksheet_layout.h"

#include <optional>

class WRini;

// The task file at that path as its worksheet shows it, read from disk now with the task rules:
// its rods, its text lines, an answer box when the sheet shows one, and its file name; never its
// solution. Nothing when the path is empty or names no task.
std::optional<SchedaCompito> Scheda_Del_Compito(WRini& ini, const QString& percorso);
