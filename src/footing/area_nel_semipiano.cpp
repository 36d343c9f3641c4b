// The region's part on one side of a line, by Green's theorem in the frame whose x axis is
// the line: along that axis y and dy vanish, so the integrals along the cut are nought and
// the part sums only its own outline's stretches on that side, whatever the region's shape.
// A stretch wholly on that side takes its integrals, worked once in the column's frame,
// moved into the line's by its ends alone: no stretch but the few the line cuts is worked
// again.
#include "footing/area_nel_semipiano.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The line g = 0: o its foot from the origin, u along it, n = (-uy, ux) where g grows.
struct Asse {
    double ox = 0, oy = 0, ux = 0, uy = 0;
    // The plane's slopes, whose angle is that of n: towards it a circle rises highest above
    // the line. Worked only for an arc the line crosses, which few cuts have.
    double gx = 0, gy = 0;

    double angoloNormale() const { return std::atan2(gy, gx); }

    double w(double x, double y) const { return (y - oy) * ux - (x - ox) * uy; }
};

// What the kept stretches sum in the column's frame: their integrals and how much each
// monomial up to the third degree changes from their starts to their ends, all the frame's
// turn and shift take to give the integrals in the line's frame.
struct Somme {
    Integrali g;
    double x = 0, y = 0, xx = 0, xy = 0, yy = 0, xxx = 0, xxy = 0, xyy = 0, yyy = 0;

    void aggiungi(const Integrali& i, const Monomi& m)
    {
        g.aggiungi(i);
        x += m.x, y += m.y;
        xx += m.xx, xy += m.xy, yy += m.yy;
        xxx += m.xxx, xxy += m.xxy, xyy += m.xyy, yyy += m.yyy;
    }
};

// The sums' integrals in the line's frame: those of x dy, x² dy and y² dx moved to o
// (X = x - ox, Y = y - oy), those of X² dX, XY dX, XY dY and Y² dY the turn mixes in by
// parts, then turned.
Integrali nelRiferimento(const Somme& s, const Asse& r)
{
    const double ox = r.ox, oy = r.oy, ux = r.ux, uy = r.uy;
    const double xdy = (s.g.a + s.xy) / 2, ydx = s.xy - xdy;   // A = ∫x dy - ∫y dx
    const double X2dY = s.g.mx - 2 * ox * xdy + ox * ox * s.y;
    const double Y2dX = -s.g.my - 2 * oy * ydx + oy * oy * s.x;
    // d(X²Y) = 2XY dX + X² dY, d(XY²) = Y² dX + 2XY dY.
    const double dX2Y = s.xxy - oy * s.xx - 2 * ox * s.xy + 2 * ox * oy * s.x + ox * ox * s.y;
    const double dXY2 = s.xyy - ox * s.yy - 2 * oy * s.xy + 2 * ox * oy * s.y + oy * oy * s.x;
    const double XYdX = (dX2Y - X2dY) / 2, XYdY = (dXY2 - Y2dX) / 2;
    const double X2dX = (s.xxx - 3 * ox * s.xx + 3 * ox * ox * s.x) / 3;
    const double Y2dY = (s.yyy - 3 * oy * s.yy + 3 * oy * oy * s.y) / 3;
    // s = X ux + Y uy, w = Y ux - X uy: ∫s² dw and -∫w² ds.
    Integrali n;
    n.a = s.g.a - (ox * s.y - oy * s.x);
    n.mx = ux * ux * (ux * X2dY - uy * X2dX) + 2 * ux * uy * (ux * XYdY - uy * XYdX) +
           uy * uy * (ux * Y2dY - uy * Y2dX);
    n.my = -(uy * uy * (ux * X2dX + uy * X2dY) - 2 * ux * uy * (ux * XYdX + uy * XYdY) +
             ux * ux * (ux * Y2dX + uy * Y2dY));
    return n;
}

void aggiungiParte(const TrattoPerimetro& p, Somme& somme)
{
    somme.aggiungi(green(p), Monomi::di(p));
}

// A straight stretch: its part where w > 0.
void rettaSopra(const TrattoIntegrato& s, const Asse& r, Somme& somme)
{
    const TrattoPerimetro& t = s.t;
    const double w1 = r.w(t.x1, t.y1), w2 = r.w(t.x2, t.y2);
    if (w1 >= 0 && w2 >= 0)
        somme.aggiungi(s.g, s.m);
    else if (w1 > 0 || w2 > 0) {
        const double f = w1 / (w1 - w2);
        aggiungiParte(w1 > 0 ? parteTratto(t, 0, f) : parteTratto(t, f, 1), somme);
    }
}

// An arc: its part where w > 0. It lies within its sagitta of its chord; else the circle
// meets the line where cos(q - angoloNormale) = -wc / r.
void arcoSopra(const TrattoIntegrato& s, const Asse& r, Somme& somme)
{
    const TrattoPerimetro& t = s.t;
    const double w1 = r.w(t.x1, t.y1), w2 = r.w(t.x2, t.y2);
    if (std::max(w1, w2) + s.freccia <= 0)
        return;
    if (std::min(w1, w2) - s.freccia >= 0)
        return somme.aggiungi(s.g, s.m);
    const double wc = r.w(t.xc, t.yc);
    std::vector<double> f;
    if (std::fabs(wc) < t.r) {
        const double delta = std::acos(-wc / t.r), normale = r.angoloNormale();
        angoloSullArco(t, normale + delta, f);
        angoloSullArco(t, normale - delta, f);
    }
    if (f.empty()) {
        // Wholly on one side: the side of the end farther from the line, or of its middle.
        double w = std::fabs(w1) > std::fabs(w2) ? w1 : w2;
        if (!(std::fabs(w) > 1e-9)) {
            double x, y;
            puntoTratto(t, 0.5, x, y);
            w = r.w(x, y);
        }
        if (w > 0)
            somme.aggiungi(s.g, s.m);
        return;
    }
    perParti(t, f, [&](const TrattoPerimetro& p) {
        double x, y;
        puntoTratto(p, 0.5, x, y);
        if (r.w(x, y) > 0)
            aggiungiParte(p, somme);
    });
}
} // namespace

Monomi Monomi::di(const TrattoPerimetro& t)
{
    const double x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
    Monomi m;
    m.x = x2 - x1, m.y = y2 - y1;
    m.xx = x2 * x2 - x1 * x1, m.xy = x2 * y2 - x1 * y1, m.yy = y2 * y2 - y1 * y1;
    m.xxx = x2 * x2 * x2 - x1 * x1 * x1, m.xxy = x2 * x2 * y2 - x1 * x1 * y1;
    m.xyy = x2 * y2 * y2 - x1 * y1 * y1, m.yyy = y2 * y2 * y2 - y1 * y1 * y1;
    return m;
}

ContornoIntegrato integra(const Tratti& contorno)
{
    ContornoIntegrato c;
    c.reserve(contorno.size());
    for (const TrattoPerimetro& t : contorno) {
        // An arc of more than half a turn reaches farther than its sagitta from its chord.
        const double mezzo = std::fabs(t.t2 - t.t1) / 2;
        const double freccia = !(t.r > 0) ? 0 : mezzo < std::numbers::pi / 2 ? t.r * (1 - std::cos(mezzo)) : 2 * t.r;
        c.push_back({t, green(t), freccia, Monomi::di(t)});
    }
    return c;
}

int areaNelSemipiano(const ContornoIntegrato& contorno, double g0, double gx, double gy,
                     double& area, double& xG, double& yG)
{
    area = xG = yG = 0;
    const double m = std::hypot(gx, gy);
    if (!(m > 0))
        return 0;
    Asse r;
    r.ux = gy / m, r.uy = -gx / m;
    r.ox = -g0 * gx / (m * m), r.oy = -g0 * gy / (m * m);
    r.gx = gx, r.gy = gy;
    Somme somme;
    for (const TrattoIntegrato& s : contorno)
        (s.t.r > 0 ? arcoSopra : rettaSopra)(s, r, somme);
    const Integrali g = nelRiferimento(somme, r);
    if (!(std::fabs(g.a) > 2e-5))
        return 0;
    // Rounded as the region's own figures (areaComuneEsatta), for the same reason.
    const double sG = g.mx / g.a, wG = g.my / g.a;
    area = std::round(std::fabs(g.a) / 2 * 1e6) / 1e6;
    xG = std::round((r.ox + sG * r.ux - wG * r.uy) * 1e6) / 1e6 + 0.0;
    yG = std::round((r.oy + sG * r.uy + wG * r.ux) * 1e6) / 1e6 + 0.0;
    return 1;
}
