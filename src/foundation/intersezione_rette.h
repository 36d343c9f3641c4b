#pragma once
// The crossing of two infinite lines, each given by two of its points, as the hatching,
// the polygon cut and the segment intersection find it: lines A x + B y + C = 0 with
// A = y1 - y2, B = x2 - x1, C = x1 y2 - x2 y1.
#include <cmath>

// Lines whose determinant is below this in magnitude count as parallel.
constexpr double tolleranzaParallele = 0.0001;

// false when the lines are parallel (the outs are left alone).
inline bool intersecaRette(double xa, double ya, double xb, double yb,
                           double xc, double yc, double xd, double yd,
                           double& x, double& y)
{
    double a1 = ya - yb, b1 = xb - xa, c1 = xa * yb - xb * ya;
    double a2 = yc - yd, b2 = xd - xc, c2 = xc * yd - xd * yc;
    double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < tolleranzaParallele)
        return false;
    x = (b1 * c2 - b2 * c1) / det;
    y = (a2 * c1 - a1 * c2) / det;
    return true;
}
