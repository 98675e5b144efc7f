#pragma once

#include "tasks/task_record.h"

#include <QtGlobal>
#include <vector>

// What a figure of rods measures, in squares and squares' sides.
struct MisuraFigura
{
    qint64 area = 0;       // squares inside the outer outline, holes included
    qint64 interno = 0;    // the holes: squares no rod covers inside the outer outline
    qint64 perimetro = 0;  // length of the outer outline
    bool sovrapposti = false; // two rods share a square

    friend bool operator==(const MisuraFigura&, const MisuraFigura&) = default;
};

// A frame of rods has the area it encloses, the inside it leaves free and the perimeter of its
// outside. Squares that touch only at a corner close an outline. Several separate figures add up.
MisuraFigura Misura_Figura(const std::vector<RecordBastello>& bastelli);
