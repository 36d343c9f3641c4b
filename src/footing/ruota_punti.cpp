/*
 * Rotates point lists about an origin and undoes it; a null rotation takes a plain copy, so
 * coordinates come through without rounding.
 */
#include "footing/ruota_punti.h"

#include <algorithm>
#include <cmath>

namespace {
int copia(int n, const double* x, const double* y, double* xOut, double* yOut)
{
    if (xOut != x)
        std::copy(x, x + n, xOut);
    if (yOut != y)
        std::copy(y, y + n, yOut);
    return n;
}
} // namespace

int ruotaPuntiDiretta(int n, const double* x, const double* y, double x0, double y0,
                      double theta, double* xOut, double* yOut)
{
    // Exact zeros only: the smallest angle or shift takes the full formula.
    if (theta == 0 && x0 == 0 && y0 == 0)
        return copia(n, x, y, xOut, yOut);
    double c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < n; ++i) {
        // Both coordinates are read before either is written, otherwise an in-place call would
        // compute y from the new x.
        double xi = x[i], yi = y[i];
        xOut[i] = x0 + xi * c - yi * s;
        yOut[i] = y0 + xi * s + yi * c;
    }
    return n;
}

int ruotaPuntiInversa(int n, const double* x, const double* y, double x0, double y0,
                      double theta, double* xOut, double* yOut)
{
    if (theta == 0 && x0 == 0 && y0 == 0)
        return copia(n, x, y, xOut, yOut);
    double c = std::cos(theta), s = std::sin(theta);
    for (int i = 0; i < n; ++i) {
        // With origin (2, 3) and a quarter turn, (2, 4) returns to (1, 0).
        double dx = x[i] - x0, dy = y[i] - y0;
        xOut[i] = dx * c + dy * s;
        yOut[i] = -dx * s + dy * c;
    }
    return n;
}
