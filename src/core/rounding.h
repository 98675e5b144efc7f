#pragma once

#include <cmath>

// Numbers turned into whole pixels are rounded half to even.
inline int Arrotonda(double v)
{
    return static_cast<int>(std::nearbyint(v));
}
