// The region inside a control perimeter cut by the base as the clipping library sees it:
// its outline sampled into a polygon and intersected with the base, the area and centroid
// summed over every polygon of the result. It checks the closed form (area_comune.cpp).
#include "footing/tratti_perimetro.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdint>

namespace {
// Integer units of the clipping library: micrometres.
constexpr double scalaClipper = 1000.0;
// Angular step of the sampled arcs, at most.
constexpr double passoArco = 0.02;

// Rounded to the nearest unit, halves away from zero: a footing and its mirror image map
// to the same integers, signs apart.
ClipperLib::IntPoint intero(double x, double y)
{
    return {static_cast<ClipperLib::cInt>(std::llround(x * scalaClipper)),
            static_cast<ClipperLib::cInt>(std::llround(y * scalaClipper))};
}

// Radius of an arc's inner sample points, n steps of angle q from end to end, so that the
// fan of the polygon round the arc's centre has the sector's area r² n q / 2: the two end
// triangles r r' sin(q) / 2 and the n - 2 inner ones r'² sin(q) / 2. The chords at r lose
// a share q² / 6 of the area; at r' an arc not cut loses nothing and a cut one at most a
// part of one step, some 1e-7 of the region at q = 0.02; the centroid moves by some
// 1e-4 mm.
double raggioCampioni(double r, int n, double q)
{
    const double s = std::sin(q);
    if (n < 2 || !(s > 0))
        return r;
    if (n == 2)
        return r * q / s;
    const double a = (n - 2) * s, b = 2 * s, c = -n * q;
    return r * (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

// The outline as a polygon: each stretch's start point, and along an arc the points a
// whole number of equal steps apart, the first half counted from its start and the second
// from its end, so that the arc run either way (in the mirror image) gives the same points.
ClipperLib::Path campiona(const Tratti& perimetro)
{
    ClipperLib::Path p;
    for (const TrattoPerimetro& t : perimetro) {
        p.push_back(intero(t.x1, t.y1));
        if (!(t.r > 0))
            continue;
        const double ampiezza = t.t2 - t.t1;
        const int n = static_cast<int>(std::ceil(std::fabs(ampiezza) / passoArco));
        const double r = raggioCampioni(t.r, n, std::fabs(ampiezza) / n);
        for (int j = 1; j < n; ++j) {
            double q = 2 * j <= n ? t.t1 + ampiezza * j / n : t.t2 - ampiezza * (n - j) / n;
            p.push_back(intero(t.xc + r * std::cos(q), t.yc + r * std::sin(q)));
        }
    }
    return p;
}

ClipperLib::Path poligonoIntero(const Punti& poligono)
{
    ClipperLib::Path p;
    for (int i = 0; i + 1 < poligono.n(); ++i)
        p.push_back(intero(poligono.x[i], poligono.y[i]));
    return p;
}
} // namespace

int areaComuneCampionata(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
               double& yG)
{
    area = xG = yG = 0;
    if (perimetro.empty() || poligono.n() < 4)
        return 0;
    ClipperLib::Clipper c;
    c.ReverseSolution(true);
    c.AddPath(campiona(perimetro), ClipperLib::ptSubject, true);
    c.AddPath(poligonoIntero(poligono), ClipperLib::ptClip, true);
    ClipperLib::Paths risultato;
    if (!c.Execute(ClipperLib::ctIntersection, risultato, ClipperLib::pftNonZero,
                   ClipperLib::pftNonZero))
        return 0;
    // Every polygon of the result counts: a base that splits the region leaves more than
    // one, and a hole, run the other way, takes its own area off. Twice the area is summed
    // in integers, exactly; the moments in doubles.
    std::int64_t doppia = 0;
    double mx = 0, my = 0;
    for (const ClipperLib::Path& q : risultato) {
        for (size_t i = 0; i < q.size(); ++i) {
            const ClipperLib::IntPoint& a = q[i];
            const ClipperLib::IntPoint& b = q[(i + 1) % q.size()];
            std::int64_t croce = a.X * b.Y - b.X * a.Y;
            doppia += croce;
            mx += static_cast<double>(croce) * static_cast<double>(a.X + b.X);
            my += static_cast<double>(croce) * static_cast<double>(a.Y + b.Y);
        }
    }
    if (doppia == 0)
        return 0;
    const double s = scalaClipper;
    area = std::fabs(static_cast<double>(doppia)) / (2 * s * s);
    if (!(area > 1e-5))
        return area = 0, 0;
    // Centroid = moments / (3 x twice the area). To a nanometre: the moments' sums, run in
    // another order for a footing's mirror image, leave no trace, and a symmetric region
    // has its centroid on its axis.
    xG = std::round(mx / (3 * static_cast<double>(doppia) * s) * 1e6) / 1e6 + 0.0;
    yG = std::round(my / (3 * static_cast<double>(doppia) * s) * 1e6) / 1e6 + 0.0;
    return 1;
}
