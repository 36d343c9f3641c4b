// A load spread along a line with no tension: see blocco_lineare.h.
#include "footing/blocco_lineare.h"

#include <algorithm>
#include <cmath>

double BloccoLineare::valore(double x) const
{
    if (x < x0 || x > x1)
        return 0;
    return x1 > x0 ? p0 + (p1 - p0) * (x - x0) / (x1 - x0) : p0;
}

double BloccoLineare::forza(double u, double v) const
{
    const double a = std::max(u, x0), b = std::min(v, x1);
    return b > a ? (valore(a) + valore(b)) / 2 * (b - a) : 0;
}

double BloccoLineare::momento(double u, double v) const
{
    // p x is of the second degree: Simpson's rule is exact on it.
    const double a = std::max(u, x0), b = std::min(v, x1);
    if (!(b > a))
        return 0;
    const double pa = valore(a), pb = valore(b);
    return (b - a) / 6 * ((2 * pa + pb) * a + (pa + 2 * pb) * b);
}

double BloccoLineare::taglioDaFine(double F) const
{
    // Over [x1 - t, x1]: F = p1 t - g t² / 2, g the slope; the root that starts from x1.
    if (!(F > 0))
        return x1;
    const double g = x1 > x0 ? (p1 - p0) / (x1 - x0) : 0;
    const double radice = std::sqrt(std::max(p1 * p1 - 2 * g * F, 0.0));
    const double t = p1 + radice > 0 ? 2 * F / (p1 + radice) : x1 - x0;
    return std::clamp(x1 - t, x0, x1);
}

std::optional<BloccoLineare> bloccoSenzaTrazione(double N, double e, double a, double b)
{
    const double l = b - a, m = (a + b) / 2, f = e - m;
    if (!(N > 0) || !(l > 0) || !(std::fabs(f) < l / 2))
        return std::nullopt;
    if (std::fabs(f) <= l / 6) {
        // N / l (1 + 12 f (x - m) / l²) at the two ends.
        return BloccoLineare{a, b, N / l * (1 - 6 * f / l), N / l * (1 + 6 * f / l)};
    }
    const double lunghezza = 3 * (l / 2 - std::fabs(f)), picco = 2 * N / lunghezza;
    return f > 0 ? BloccoLineare{b - lunghezza, b, 0, picco} : BloccoLineare{a, a + lunghezza, picco, 0};
}
