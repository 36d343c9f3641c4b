// A control perimeter cut by a polygon, measured in closed form. Each stretch is split
// where it crosses the line of a polygon side and each part is kept or dropped by its
// midpoint: a crossing the splitting did not need only splits a part in two.
#include "footing/tratti_perimetro.h"

#include "foundation/geometria_piana.h"
#include "foundation/segmenti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

bool arco(const TrattoPerimetro& t)
{
    return t.r > 0;
}

TrattoPerimetro arcoDa(double xc, double yc, double r, double t1, double t2)
{
    TrattoPerimetro t;
    t.xc = xc, t.yc = yc, t.r = r, t.t1 = t1, t.t2 = t2;
    t.x1 = xc + r * std::cos(t1), t.y1 = yc + r * std::sin(t1);
    t.x2 = xc + r * std::cos(t2), t.y2 = yc + r * std::sin(t2);
    return t;
}

// Unit normal and offset of the line through two points: e = nx x + ny y - c.
bool retta(double x1, double y1, double x2, double y2, double& nx, double& ny, double& c)
{
    nx = y1 - y2, ny = x2 - x1;
    double m = std::hypot(nx, ny);
    if (!(m > 0))
        return false;
    nx /= m, ny /= m;
    c = nx * x1 + ny * y1;
    return true;
}

// Farther than the tolerance from every side. A side along an axis is tested as the plane
// geometry tests it, by the box round it; a side at a slant (a base turned in the column's
// frame) by the distance from the side itself, since the box round it takes in points far
// inside the base.
bool dentroPoligono(const Punti& p, double x, double y, double tolleranza)
{
    for (int j = 0; j + 1 < p.n(); ++j) {
        const double dx = p.x[j + 1] - p.x[j], dy = p.y[j + 1] - p.y[j], l2 = dx * dx + dy * dy;
        if (dx == 0 || dy == 0) {
            if (puntoSuSegmento(x, y, p.x[j], p.y[j], p.x[j + 1], p.y[j + 1], static_cast<float>(tolleranza)))
                return false;
            continue;
        }
        // Squared: no root for each of the many points tested, the tolerance being no
        // figure anyone reads to its last bit.
        const double s = std::clamp(((x - p.x[j]) * dx + (y - p.y[j]) * dy) / l2, 0.0, 1.0);
        const double ex = x - p.x[j] - s * dx, ey = y - p.y[j] - s * dy;
        if (ex * ex + ey * ey < tolleranza * tolleranza)
            return false;
    }
    return dentroPariDispari(x, y, p.x.data(), p.y.data(), p.n()) != 0;
}

void tagliPoligono(const TrattoPerimetro& t, const std::vector<RettaTaglio>& lati, std::vector<double>& s)
{
    s.clear();
    for (const RettaTaglio& l : lati)
        tagliRetta(t, l, s);
}

} // namespace

void puntoTratto(const TrattoPerimetro& t, double s, double& x, double& y)
{
    if (arco(t)) {
        double a = t.t1 + s * (t.t2 - t.t1);
        x = t.xc + t.r * std::cos(a), y = t.yc + t.r * std::sin(a);
    } else if (s == 1) {
        x = t.x2, y = t.y2;
    } else {
        x = t.x1 + s * (t.x2 - t.x1), y = t.y1 + s * (t.y2 - t.y1);
    }
}

TrattoPerimetro parteTratto(const TrattoPerimetro& t, double s1, double s2)
{
    if (arco(t))
        return arcoDa(t.xc, t.yc, t.r, t.t1 + s1 * (t.t2 - t.t1), t.t1 + s2 * (t.t2 - t.t1));
    double xa, ya, xb, yb;
    puntoTratto(t, s1, xa, ya);
    puntoTratto(t, s2, xb, yb);
    return trattoDiritto(xa, ya, xb, yb);
}

void angoloSullArco(const TrattoPerimetro& t, double theta, std::vector<double>& s)
{
    double lo = std::min(t.t1, t.t2), hi = std::max(t.t1, t.t2);
    theta -= 2 * pi * std::floor((theta - lo) / (2 * pi));
    if (theta > lo && theta < hi)
        s.push_back((theta - t.t1) / (t.t2 - t.t1));
}

RettaTaglio rettaTaglio(double x1, double y1, double x2, double y2)
{
    RettaTaglio l;
    l.valida = retta(x1, y1, x2, y2, l.nx, l.ny, l.c);
    if (l.valida)
        l.phi = std::atan2(l.ny, l.nx);
    return l;
}

void tagliRetta(const TrattoPerimetro& t, const RettaTaglio& l, std::vector<double>& s)
{
    if (!l.valida)
        return;
    const double nx = l.nx, ny = l.ny, c = l.c;
    if (!arco(t)) {
        double f1 = nx * t.x1 + ny * t.y1 - c, f2 = nx * t.x2 + ny * t.y2 - c;
        if ((f1 < 0 && f2 > 0) || (f1 > 0 && f2 < 0))
            s.push_back(f1 / (f1 - f2));
        return;
    }
    // nx x + ny y - c = k + r cos(theta - phi) on the arc.
    double q = -(nx * t.xc + ny * t.yc - c) / t.r;
    if (!(std::fabs(q) < 1))
        return;
    double delta = std::acos(q);
    angoloSullArco(t, l.phi + delta, s);
    angoloSullArco(t, l.phi - delta, s);
}

void tagliRetta(const TrattoPerimetro& t, double x1, double y1, double x2, double y2,
                std::vector<double>& s)
{
    tagliRetta(t, rettaTaglio(x1, y1, x2, y2), s);
}

std::vector<RettaTaglio> retteLati(const Punti& p)
{
    std::vector<RettaTaglio> l;
    l.reserve(static_cast<size_t>(std::max(p.n() - 1, 0)));
    for (int j = 0; j + 1 < p.n(); ++j)
        l.push_back(rettaTaglio(p.x[j], p.y[j], p.x[j + 1], p.y[j + 1]));
    return l;
}

TrattoPerimetro trattoDiritto(double x1, double y1, double x2, double y2)
{
    TrattoPerimetro t;
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2;
    return t;
}

double TrattoPerimetro::lunghezza() const
{
    return r > 0 ? r * std::fabs(t2 - t1) : std::hypot(x2 - x1, y2 - y1);
}

Tratti trattiContorno(const ContornoRaccordato& c)
{
    Tratti tr;
    // A straight part and an arc of a quarter turn or two round each vertex.
    tr.reserve(static_cast<size_t>(3 * c.nElementi()));
    for (int e = 0; e < c.nElementi(); ++e) {
        const SegmentoContorno& s = c.segmenti[e];
        if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) > 0)
            tr.push_back(trattoDiritto(s.x1, s.y1, s.x2, s.y2));
        const ArcoContorno& a = c.archi[e];
        bool fuoriCentro = std::fabs(a.xi - a.xc) > 1e-6 || std::fabs(a.yi - a.yc) > 1e-6;
        if (a.r == 0 || !fuoriCentro || a.r * a.ampiezza == 0)
            continue;
        double a0 = std::atan2(a.yi - a.yc, a.xi - a.xc);
        int parti = std::max(1, static_cast<int>(std::ceil(std::fabs(a.ampiezza) / (pi / 2) - 1e-9)));
        for (int j = 0; j < parti; ++j) {
            TrattoPerimetro t = arcoDa(a.xc, a.yc, std::fabs(a.r), a0 - j * a.ampiezza / parti,
                                       a0 - (j + 1) * a.ampiezza / parti);
            if (j == 0)
                t.x1 = a.xi, t.y1 = a.yi;
            tr.push_back(t);
        }
    }
    return tr;
}

Tratti trattiAttornoConvesso(const Punti& p, double r)
{
    Tratti tr;
    const int m = p.n() - 1;
    if (m < 1 || !(r > 0))
        return tr;
    // A side and at most two quarter arcs round each vertex (half a turn on a convex outline).
    tr.reserve(static_cast<size_t>(3 * m + 4));
    // Outward normal of each side of a clockwise outline (to the left of its direction) and
    // its angle, worked once: each side's is asked again by the arc before it.
    std::vector<std::array<double, 3>> normali;
    if (m > 1) {
        normali.reserve(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i) {
            const int k = (i + 1) % m;
            const double dx = p.x[k] - p.x[i], dy = p.y[k] - p.y[i], l = std::hypot(dx, dy);
            const double nx = -dy / l, ny = dx / l;
            normali.push_back({nx, ny, std::atan2(ny, nx)});
        }
    }
    for (int i = 0; i < m; ++i) {
        const int k = (i + 1) % m;
        double t1 = 0, svolta = 2 * pi;
        if (m > 1) {
            const auto& n = normali[static_cast<size_t>(i)];
            tr.push_back(trattoDiritto(p.x[i] + r * n[0], p.y[i] + r * n[1], p.x[k] + r * n[0], p.y[k] + r * n[1]));
            // Round vertex k from this side's normal to the next one's, clockwise: at most
            // half a turn on a convex outline.
            t1 = n[2];
            svolta = t1 - normali[static_cast<size_t>(k)][2];
            svolta -= 2 * pi * std::floor(svolta / (2 * pi));
        }
        const int parti = static_cast<int>(std::ceil(svolta / (pi / 2) - 1e-9));
        for (int j = 0; j < parti; ++j)
            tr.push_back(arcoDa(p.x[k], p.y[k], r, t1 - j * svolta / parti, t1 - (j + 1) * svolta / parti));
    }
    return tr;
}

Tratti trattiInterni(const Tratti& perimetro, const Punti& poligono, bool& tutti,
                     double tolleranza)
{
    return trattiInterni(perimetro, poligono, retteLati(poligono), tutti, tolleranza);
}

Tratti trattiInterni(const Tratti& perimetro, const Punti& poligono, const std::vector<RettaTaglio>& lati,
                     bool& tutti, double tolleranza)
{
    Tratti dentro;
    // Room for every stretch cut once: the perimeters are built by the thousand a run.
    dentro.reserve(2 * perimetro.size());
    tutti = !perimetro.empty();
    std::vector<double> s;
    for (const TrattoPerimetro& t : perimetro) {
        tagliPoligono(t, lati, s);
        perParti(t, s, [&](const TrattoPerimetro& p) {
            double x, y;
            puntoTratto(p, 0.5, x, y);
            if (dentroPoligono(poligono, x, y, tolleranza))
                dentro.push_back(p);
            else
                tutti = false;
        });
    }
    return dentro;
}

double lunghezzaTratti(const Tratti& t)
{
    double l = 0;
    for (const TrattoPerimetro& p : t)
        l += p.lunghezza();
    return l;
}

double integraleWTratti(const Tratti& tr, double x1, double y1, double x2, double y2)
{
    double nx, ny, c;
    if (!retta(x1, y1, x2, y2, nx, ny, c))
        return 0;
    double w = 0;
    std::vector<double> s;
    for (const TrattoPerimetro& t : tr) {
        if (!arco(t)) {
            // |e| linear along the stretch: the mean of its ends, or the two triangles
            // either side of the axis.
            double e1 = nx * t.x1 + ny * t.y1 - c, e2 = nx * t.x2 + ny * t.y2 - c;
            double l = t.lunghezza();
            if (e1 * e2 >= 0)
                w += l * std::fabs(e1 + e2) / 2;
            else
                w += l * (e1 * e1 + e2 * e2) / (2 * (std::fabs(e1) + std::fabs(e2)));
            continue;
        }
        // e = k + r (nx cos + ny sin): its integral r (k q + r (nx sin - ny cos)) over
        // each part where it keeps its sign.
        double k = nx * t.xc + ny * t.yc - c;
        auto f = [&](double q) { return t.r * (k * q + t.r * (nx * std::sin(q) - ny * std::cos(q))); };
        s.clear();
        tagliRetta(t, x1, y1, x2, y2, s);
        s.push_back(0);
        s.push_back(1);
        std::sort(s.begin(), s.end());
        for (size_t i = 0; i + 1 < s.size(); ++i)
            w += std::fabs(f(t.t1 + s[i + 1] * (t.t2 - t.t1)) - f(t.t1 + s[i] * (t.t2 - t.t1)));
    }
    return w;
}
