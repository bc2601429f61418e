// Rounding of real values to integers with halves going to the even neighbour (12.5 -> 12, 37.5 -> 38).
#pragma once

#include <cmath>

namespace platform {

/// The program never changes the floating-point rounding mode, so nearbyint rounds to nearest,
/// halves to even.
inline int RoundHalfEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace platform
