#pragma once
// The area of one bar.
#include <cmath>

// The area (cm²) of one bar of diameter d (mm).
inline double areaBarra(double d)
{
    return M_PI * d * d / 400;
}
