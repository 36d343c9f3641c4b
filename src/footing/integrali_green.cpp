/*
 * Integrates an outline stretch in closed form, straight or arc, for callers to sum round a
 * region.
 */
#include "footing/integrali_green.h"

#include <cmath>

Integrali green(const TrattoPerimetro& t)
{
    Integrali g;
    // A radius of zero, negative or NaN means a straight stretch: from (1,0) to (1,1) it gives a =
    // 1 and mx = 1.
    if (!(t.r > 0)) {
        g.a = t.x1 * t.y2 - t.x2 * t.y1;
        g.mx = (t.y2 - t.y1) * (t.x1 * t.x1 + t.x1 * t.x2 + t.x2 * t.x2) / 3;
        g.my = -(t.x2 - t.x1) * (t.y1 * t.y1 + t.y1 * t.y2 + t.y2 * t.y2) / 3;
        return g;
    }
    // x = xc + r cos, y = yc + r sin.
    const double xc = t.xc, yc = t.yc, r = t.r;
    // Primitives in the angle q, in radians: t2 below t1 turns the sign, and a full circle gives a
    // = 2πr².
    auto fa = [&](double q) { return r * xc * std::sin(q) - r * yc * std::cos(q) + r * r * q; };
    auto fx = [&](double q) {
        double s = std::sin(q);
        return r * (xc * xc * s + 2 * xc * r * (q / 2 + std::sin(2 * q) / 4) + r * r * (s - s * s * s / 3));
    };
    auto fy = [&](double q) {
        double c = std::cos(q);
        return -r * (-yc * yc * c + 2 * yc * r * (q / 2 - std::sin(2 * q) / 4) + r * r * (c * c * c / 3 - c));
    };
    g.a = fa(t.t2) - fa(t.t1);
    g.mx = fx(t.t2) - fx(t.t1);
    g.my = -(fy(t.t2) - fy(t.t1));
    return g;
}
