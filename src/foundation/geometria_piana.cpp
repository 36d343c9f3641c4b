/*
 * Computes lengths, signed areas and table lookups. The length functions test each component
 * before squaring it; one past the bound is reported by guardiaModulo and gives 0, which the
 * caller cannot tell from a true zero length by the value alone.
 */
#include "foundation/geometria_piana.h"

#include "foundation/testi.h"

#include <cmath>
#include <utility>

namespace {

// Differences this large come from unset or corrupted coordinates, never from a real
// structure: they are reported instead of giving a meaningless length.
constexpr double limiteComponente = 1e12;

bool fuoriLimite(double v) { return std::fabs(v) > limiteComponente; }

double guardiaModulo(const std::string& messaggio)
{
    segnalaErroreTesto(1, messaggio);
    messaggioDebug(1, "calcolo modulo");
    return 0.0;
}

} // namespace

double modulo2D(double dx, double dy)
{
    if (fuoriLimite(dx) || fuoriLimite(dy))
        return guardiaModulo(formatta("Si e' cercato di calcolare il modulo di DX=%g, DY=%g.", dx, dy));
    return std::sqrt(dx * dx + dy * dy);
}

double modulo3D(double dx, double dy, double dz)
{
    if (fuoriLimite(dx) || fuoriLimite(dy) || fuoriLimite(dz))
        return guardiaModulo(
            formatta("Si e' cercato di calcolare il modulo di DX=%g, DY=%g, DZ=%g.", dx, dy, dz));
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double distanza2D(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (fuoriLimite(dx) || fuoriLimite(dy))
        return guardiaModulo(formatta("Si e' cercato di calcolare il modulo di DX=%g, DY=%g", dx, dy));
    return std::sqrt(dx * dx + dy * dy);
}

double distanza3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    if (fuoriLimite(dx) || fuoriLimite(dy) || fuoriLimite(dz))
        return guardiaModulo(
            formatta("Si e' cercato di calcolare il modulo di DX=%g, DY=%g, DZ=%g.", dx, dy, dz));
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Adds half a cross product per edge. The edge from last vertex to first is not added, hence the
// repeated vertex. The clockwise square (0,0), (0,1), (1,1), (1,0), (0,0) gives 0 + 0.5 + 0.5 + 0
// = 1.
double areaPoligono(int n, const double* x, const double* y)
{
    double area = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        area += 0.5 * (x[i + 1] * y[i] - x[i] * y[i + 1]);
    return area;
}

double orientaPoligono(int n, double* x, double* y)
{
    double area = areaPoligono(n, x, y);
    if (area >= 0.0)
        return area;
    // Swapping from both ends keeps a closed polygon closed, since its equal first and last
    // vertices trade places.
    for (int i = 0; i < n / 2; ++i) {
        std::swap(x[i], x[n - 1 - i]);
        std::swap(y[i], y[n - 1 - i]);
    }
    return -area;
}

double interpolaLineare(const double* xt, const double* yt, int n, double x)
{
    // A point shared by two intervals is answered by the earlier one. Between (0, 10) and (10,
    // 20), x = 5 gives 10 + 5 * 10 / 10 = 15.
    for (int i = 0; i + 1 < n; ++i)
        if (xt[i] <= x && x <= xt[i + 1])
            return yt[i] + (x - xt[i]) * (yt[i + 1] - yt[i]) / (xt[i + 1] - xt[i]);
    return fuoriTabella;
}
