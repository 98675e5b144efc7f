#pragma once

#include "tasks/task_record.h"

#include <QString>
#include <optional>
#include <vector>

// The question asked before a task is saved whose solution the figure seems to contradict: for
// perimeters (type 0) and areas of squares or rectangles (types 1 and 2) with a whole-number
// solution, when the figure's perimeter or area is another number (for an area, the inside a
// frame leaves free counts as well as the whole), or when rods overlap (a child cannot count them). Nothing for shapes, for a solution that is blank or not a whole number, or
// when all agrees. The solution is compared without blanks at either end, and shown so.
std::optional<QString> Domanda_Soluzione(int tipo, const std::vector<RecordBastello>& bastelli, const QString& soluzione);
