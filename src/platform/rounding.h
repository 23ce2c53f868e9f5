#pragma once

#include <cmath>

// Rounding to the nearest whole number with halves going to the even neighbour (2.5 gives 2,
// 3.5 gives 4), as the program rounds everywhere.
inline double roundHalfEven(double value)
{
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(value);
}
