/*
 * Turns the four corners of a 30 x 30 square about the origin and takes the extremes of the
 * results as its box.
 */
#include "data/sezioni_colonna.h"

#include <algorithm>
#include <cmath>

IngombroSezione ingombroQuadrato30(double angolo)
{
    double c = std::cos(angolo), s = std::sin(angolo);
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (auto [x, y] : {std::pair{-15.0, -15.0}, {-15.0, 15.0}, {15.0, 15.0}, {15.0, -15.0}}) {
        double xr = x * c - y * s, yr = x * s + y * c;
        xMin = std::min(xMin, xr);
        xMax = std::max(xMax, xr);
        yMin = std::min(yMin, yr);
        yMax = std::max(yMax, yr);
    }
    // At pi/4 the corners reach about 21.21 from the centre, so both widths come to about 42.43.
    IngombroSezione i;
    i.larghezza = xMax - xMin;
    i.altezza = yMax - yMin;
    i.xCentro = xMin + i.larghezza / 2;
    i.yCentro = yMin + i.altezza / 2;
    return i;
}
