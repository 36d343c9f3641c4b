/*
 * Sums signed triangles fanned out from one point, so whatever a side adds outside the outline
 * another side takes away again. Sides run from i to i + 1 only, so the caller must repeat the
 * first vertex at the end.
 */
#include "sections/geometria_poligono.h"

#include "foundation/testi.h"

#include <cmath>

namespace {
constexpr double trascurabile = 0.00001;

// Twice the signed area of the triangle (origin, a, b) halved: positive clockwise.
double areaTriangolo(double x1, double y1, double x2, double y2)
{
    // The step from (0, 2) to (2, 0), clockwise about the origin, gives (2 * 2 - 0 * 0) / 2 = 2.
    return (x2 * y1 - x1 * y2) / 2;
}
}

int calcAreaBaricentro(const Vertice* v, int n, double& x, double& y, double& area)
{
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double d = areaTriangolo(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
        if (std::fabs(d) < trascurabile)
            continue;
        a += d;
        sx += d * (v[i].x + v[i + 1].x) / 3;
        sy += d * (v[i].y + v[i + 1].y) / 3;
    }
    area = a;
    if (std::fabs(a) < trascurabile) {
        x = y = 0;
        return 0;
    }
    x = sx / a;
    y = sy / a;
    return 1;
}

void calcMomentiInerzia(const Vertice* v, int n, double x0, double y0,
                        double& ix, double& iy, double& ixy)
{
    ix = iy = ixy = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double x1 = v[i].x - x0, y1 = v[i].y - y0;
        double x2 = v[i + 1].x - x0, y2 = v[i + 1].y - y0;
        double d = areaTriangolo(x1, y1, x2, y2);
        if (std::fabs(d) < trascurabile)
            continue;
        // With the triangle's apex moved to (x0, y0) its third corner adds nothing, which leaves
        // only terms in the side's two ends.
        ix += d * (y1 * y1 + y1 * y2 + y2 * y2) / 6;
        iy += d * (x1 * x1 + x1 * x2 + x2 * x2) / 6;
        ixy += d * (2 * x1 * y1 + x1 * y2 + x2 * y1 + 2 * x2 * y2) / 12;
    }
}

double quadratoControllato(double v)
{
    // A NaN fails this comparison too and is reported.
    if (std::fabs(v) <= 1e12)
        return v * v;
    segnalaErrore(0, " base > 1e12 sub quadrato, Matemat.CPP");
    return 0;
}
