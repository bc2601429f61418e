// Rounding of real values to integers with halves going to the even neighbour (12.5 -> 12, 37.5 -> 38).
#pragma once

#include <cmath>

namespace platform {

inline int RoundHalfEven(double v)
{
    const double floor = std::floor(v);
    const double diff = v - floor;
    if (diff > 0.5)
        return static_cast<int>(floor) + 1;
    if (diff < 0.5)
        return static_cast<int>(floor);
    const int f = static_cast<int>(floor);
    return (f % 2 == 0) ? f : f + 1;
}

} // namespace platform
