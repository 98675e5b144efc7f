#pragma once

#include "tasks/task_record.h"

#include <vector>

// The corners of the outline of the squares the rods cover: every place where the outline turns,
// the inward corners included, and those of a frame's inside outline too. Where two squares
// touch only at a corner, the outline turns twice there. A figure whose outline is one closed
// line that never touches itself has as many sides as corners. 0 for no rods, and for rods
// spread wider than any sheet.
int Angoli_Contorno(const std::vector<RecordBastello>& bastelli);
