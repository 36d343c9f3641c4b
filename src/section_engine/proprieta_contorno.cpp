// Area, centroid and second moments of an outline, the turning of points into another
// frame and the line of two points in space.
#include "section_engine/proprieta_contorno.h"

#include <cmath>

// Sums the signed triangles between the origin and each edge. The last point must repeat the
// first, since no edge is added to close the outline. The square (0,0), (0,2), (2,2), (2,0), (0,0)
// gives 2 + 2 = 4 and xg = 4 / 4 = 1.
int calcAreaBaricentro(const Punto2D* const* v, int n, double* xg, double* yg, double* area)
{
    double a = 0, sx = 0, sy = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double e = (v[i + 1]->x * v[i]->y - v[i]->x * v[i + 1]->y) / 2;
        if (std::fabs(e) < 1e-5)
            continue;
        a += e;
        sx += e * (v[i]->x + v[i + 1]->x) / 3;
        sy += e * (v[i]->y + v[i + 1]->y) / 3;
    }
    *area = a;
    // The tiny area is still handed back; only the centroid is set to zero, which avoids the
    // division.
    if (std::fabs(a) < 1e-5) {
        *xg = *yg = 0;
        return 0;
    }
    *xg = sx / a;
    *yg = sy / a;
    return 1;
}

// Uses the same triangles with their apex at (xg, yg), so the signs follow the outline's direction
// as the area does. A clockwise 2 by 2 square about its centre gives ix = 0.5 + 0.5 + 1/6 + 1/6 =
// 1.333.
void calcMomentiInerzia(const Punto2D* const* v, int n, double xg, double yg, double* ix,
                        double* iy, double* ixy)
{
    *ix = *iy = *ixy = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double ui = v[i]->x - xg, vi = v[i]->y - yg;
        double uj = v[i + 1]->x - xg, vj = v[i + 1]->y - yg;
        double e = (uj * vi - ui * vj) / 2;
        if (std::fabs(e) < 1e-5)
            continue;
        *ix += e * (vi * vi + vj * vj + vi * vj) / 6;
        *iy += e * (ui * ui + uj * uj + ui * uj) / 6;
        *ixy += e * (ui * vi + ui * vj / 2 + uj * vi / 2 + uj * vj) / 6;
    }
}

namespace {
void ruota(int n, const Punto2D* const* p, double x0, double y0, double c, double s, Punto2D* const* out)
{
    for (int i = 0; i < n; ++i) {
        // The axes turn, not the points: at 90 degrees (1, 0) becomes (0, -1). Both differences
        // are taken before the write, so out may be the same points as p.
        double dx = p[i]->x - x0, dy = p[i]->y - y0;
        *out[i] = {dx * c + dy * s, -dx * s + dy * c};
    }
}

// No turn about the origin copies the points as they are (a coordinate of -0 stays one).
bool comeSono(double x0, double y0, double a)
{
    // The comparison is exact on purpose: even a tiny angle or shift must go through the full
    // turn.
    return a == 0 && x0 == 0 && y0 == 0;
}
}  // namespace

int ruotaPunti(int n, const Punto2D* const* p, double x0, double y0, double a, Punto2D* const* out)
{
    if (comeSono(x0, y0, a)) {
        for (int i = 0; i < n; ++i)
            *out[i] = *p[i];
        return n;
    }
    if (n <= 0)
        return 0;
    ruota(n, p, x0, y0, std::cos(a), std::sin(a), out);
    return n;
}

void ruotaPunti(int n, const Punto2D* const* p, int m, const Punto2D* const* altri, double x0, double y0,
                double a, Punto2D* const* out, Punto2D* const* altriOut)
{
    // An unmoved frame goes through the single-list version, which copies the points untouched.
    if (comeSono(x0, y0, a) || (n <= 0 && m <= 0)) {
        ruotaPunti(n, p, x0, y0, a, out);
        ruotaPunti(m, altri, x0, y0, a, altriOut);
        return;
    }
    const double c = std::cos(a), s = std::sin(a);
    ruota(n, p, x0, y0, c, s, out);
    ruota(m, altri, x0, y0, c, s, altriOut);
}

// Collects candidate planes and hands back the first two. There are always at least two: three
// coordinates that change give three, two give one fixed plane and one slanted, a single one gives
// two fixed planes.
int calcPianiRetta(double x1, double y1, double z1, double x2, double y2, double z2, double* a1,
                   double* b1, double* c1, double* d1, double* a2, double* b2, double* c2,
                   double* d2)
{
    const double toll = 1e-5;
    double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < toll)
        return 0;
    double piani[6][4];
    int n = 0;
    auto piano = [&](double a, double b, double c, double d) {
        piani[n][0] = a, piani[n][1] = b, piani[n][2] = c, piani[n][3] = d;
        ++n;
    };
    // From (0,0,0) to (1,2,0) z does not change, so the planes are z = 0 and 2x - y = 0.
    bool sx = std::fabs(dx) >= toll, sy = std::fabs(dy) >= toll, sz = std::fabs(dz) >= toll;
    if (!sx) piano(1, 0, 0, -x1);
    if (!sy) piano(0, 1, 0, -y1);
    if (!sz) piano(0, 0, 1, -z1);
    if (sx && sy) piano(dy, -dx, 0, -x1 * dy + y1 * dx);
    if (sx && sz) piano(-dz, 0, dx, -z1 * dx + x1 * dz);
    if (sy && sz) piano(0, -dz, dy, z1 * dy - y1 * dz);
    *a1 = piani[0][0], *b1 = piani[0][1], *c1 = piani[0][2], *d1 = piani[0][3];
    *a2 = piani[1][0], *b2 = piani[1][1], *c2 = piani[1][2], *d2 = piani[1][3];
    return 1;
}
