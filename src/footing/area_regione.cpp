// The region inside a control perimeter, whole or cut by a polygon (the base): its area
// and centroid by Green's theorem over its outline, in closed form on the straight pieces
// and the circular arcs. The outline of the region cut by the polygon is the perimeter's
// part inside the polygon and the polygon's part inside the perimeter, each run the way
// that keeps the region on its left.
#include "footing/tratti_perimetro.h"
#include "footing/integrali_green.h"
#include "footing/regioni_tratti.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
constexpr double pi = std::numbers::pi;
// A point nearer than this to an outline lies on it, mm.
constexpr double sulContorno = 1e-6;
// How far into the region a point beside a piece of outline the two share is taken, mm.
constexpr double passoInterno = 1e-3;

bool arco(const TrattoPerimetro& t)
{
    return t.r > 0;
}

Integrali sommaGreen(const Tratti& contorno)
{
    Integrali g;
    for (const TrattoPerimetro& t : contorno)
        g.aggiungi(green(t));
    return g;
}

int daIntegrali(const Integrali& g, double& area, double& xG, double& yG)
{
    if (!(std::fabs(g.a) > 2e-5))
        return 0;
    area = std::fabs(g.a) / 2;
    // To a nanometre: the sums' rounding, which differs between a footing and its mirror
    // image, leaves no trace, and a symmetric region has its centroid on its axis.
    xG = std::round(g.mx / g.a * 1e6) / 1e6 + 0.0;
    yG = std::round(g.my / g.a * 1e6) / 1e6 + 0.0;
    return 1;
}

// The closed polygon's sides as straight stretches.
Tratti lati(const Punti& p)
{
    Tratti l;
    for (int j = 0; j + 1 < p.n(); ++j)
        if (p.x[j] != p.x[j + 1] || p.y[j] != p.y[j + 1])
            l.push_back(TrattoPerimetro{p.x[j], p.y[j], p.x[j + 1], p.y[j + 1]});
    return l;
}

// Fractions of the straight stretch t where it crosses the circle.
void tagliCerchio(const TrattoPerimetro& t, double xc, double yc, double r,
                  std::vector<double>& s)
{
    const double dx = t.x2 - t.x1, dy = t.y2 - t.y1, ex = t.x1 - xc, ey = t.y1 - yc;
    const double a = dx * dx + dy * dy, b = dx * ex + dy * ey, c = ex * ex + ey * ey - r * r;
    const double delta = b * b - a * c;
    if (!(a > 0) || !(delta > 0))
        return;
    for (double f : {(-b - std::sqrt(delta)) / a, (-b + std::sqrt(delta)) / a})
        if (f > 0 && f < 1)
            s.push_back(f);
}

// Fractions of stretch t where it crosses the line or circle of stretch u; the polygon's
// sides are straight, so t is straight where u is an arc.
void tagli(const TrattoPerimetro& t, const TrattoPerimetro& u, std::vector<double>& s)
{
    if (arco(u))
        tagliCerchio(t, u.xc, u.yc, u.r, s);
    else
        tagliRetta(t, u.x1, u.y1, u.x2, u.y2, s);
}

double distanza(const TrattoPerimetro& t, double px, double py)
{
    if (arco(t)) {
        double q = std::atan2(py - t.yc, px - t.xc);
        double lo = std::min(t.t1, t.t2), hi = std::max(t.t1, t.t2);
        q -= 2 * pi * std::floor((q - lo) / (2 * pi));
        if (q <= hi)
            return std::fabs(std::hypot(px - t.xc, py - t.yc) - t.r);
        return std::min(std::hypot(px - t.x1, py - t.y1), std::hypot(px - t.x2, py - t.y2));
    }
    const double dx = t.x2 - t.x1, dy = t.y2 - t.y1;
    const double f = std::clamp(((px - t.x1) * dx + (py - t.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - t.x1 - f * dx, py - t.y1 - f * dy);
}

// Angle the stretch sweeps round the point, positive anticlockwise. From outside its
// circle an arc sweeps less than half a turn, as its chord does; from inside, it turns
// the way it runs round its centre.
double angoloVisto(const TrattoPerimetro& t, double px, double py)
{
    const double ax = t.x1 - px, ay = t.y1 - py, bx = t.x2 - px, by = t.y2 - py;
    double q = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    if (!arco(t) || !(std::hypot(px - t.xc, py - t.yc) < t.r))
        return q;
    if (t.t2 > t.t1 && q < 0)
        return q + 2 * pi;
    if (t.t2 < t.t1 && q > 0)
        return q - 2 * pi;
    return q;
}

enum class Dove { fuori, sulContorno, dentro };

// Where the point lies against the closed outline: inside when the outline winds round it.
Dove dove(const Tratti& contorno, double px, double py)
{
    double giro = 0;
    for (const TrattoPerimetro& t : contorno) {
        if (distanza(t, px, py) < sulContorno)
            return Dove::sulContorno;
        giro += angoloVisto(t, px, py);
    }
    return std::fabs(giro) > pi ? Dove::dentro : Dove::fuori;
}

// A point passoInterno from the middle of t on the side of the region it bounds, the
// region on the left of t run in the sense verso (1: anticlockwise).
void puntoAccanto(const TrattoPerimetro& t, double verso, double& x, double& y)
{
    double tx = t.x2 - t.x1, ty = t.y2 - t.y1;
    puntoTratto(t, 0.5, x, y);
    if (arco(t)) {
        const double q = (t.t1 + t.t2) / 2, senso = t.t2 > t.t1 ? 1 : -1;
        tx = -senso * std::sin(q), ty = senso * std::cos(q);
    }
    const double l = std::hypot(tx, ty);
    x -= verso * passoInterno * ty / l;
    y += verso * passoInterno * tx / l;
}

// Adds the Green integrals of the parts of contorno lying inside the region bounded by
// altro, each run the region's way (verso: 1 when contorno runs anticlockwise, else -1). A
// part along altro counts when condivise is set and its own region lies inside altro's
// beside it: the two regions' shared outline is then counted once, from one of them.
template <class F>
void partiDentro(const Tratti& contorno, double verso, const Tratti& altro, bool condivise,
                 F&& tieni)
{
    std::vector<double> s;
    for (const TrattoPerimetro& t : contorno) {
        s.clear();
        for (const TrattoPerimetro& u : altro)
            tagli(t, u, s);
        perParti(t, s, [&](const TrattoPerimetro& p) {
            double x, y;
            puntoTratto(p, 0.5, x, y);
            Dove d = dove(altro, x, y);
            if (d == Dove::sulContorno && condivise) {
                puntoAccanto(p, verso, x, y);
                d = dove(altro, x, y);
            }
            if (d == Dove::dentro)
                tieni(p, verso);
        });
    }
}

double versoDi(const Tratti& contorno)
{
    return sommaGreen(contorno).a < 0 ? -1 : 1;
}

// Whether the arc and the base side's line come within margine of touching without a clean
// crossing: the circle's distance from the line within margine of its radius.
bool quasiTangente(const TrattoPerimetro& arc, const TrattoPerimetro& lato, double margine)
{
    const double dx = lato.x2 - lato.x1, dy = lato.y2 - lato.y1, l = std::hypot(dx, dy);
    if (!(l > 0))
        return true;
    const double e = std::fabs((arc.xc - lato.x1) * dy - (arc.yc - lato.y1) * dx) / l;
    return std::fabs(e - arc.r) <= margine;
}

// Whether two straight stretches cross, or nearly, at so small an angle that the crossing
// is ill defined.
bool quasiParalleli(const TrattoPerimetro& t, const TrattoPerimetro& lato, double margine)
{
    const double ax = t.x2 - t.x1, ay = t.y2 - t.y1, bx = lato.x2 - lato.x1, by = lato.y2 - lato.y1;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (!(la > 0) || !(lb > 0))
        return true;
    if (std::fabs(ax * by - ay * bx) > 1e-3 * la * lb)
        return false;
    // Nearly parallel: ill defined only where the two come near each other.
    const double vicino = std::min({distanza(lato, t.x1, t.y1), distanza(lato, t.x2, t.y2),
                                    distanza(t, lato.x1, lato.y1), distanza(t, lato.x2, lato.y2)});
    return vicino <= margine + 1e-3 * std::max(la, lb);
}
// The stretch run the other way.
TrattoPerimetro rovescio(TrattoPerimetro t)
{
    std::swap(t.x1, t.x2), std::swap(t.y1, t.y2), std::swap(t.t1, t.t2);
    return t;
}

} // namespace

int areaRegione(const Tratti& perimetro, double& area, double& xG, double& yG)
{
    area = xG = yG = 0;
    return daIntegrali(sommaGreen(perimetro), area, xG, yG);
}

bool dentroRegione(const Tratti& contorno, double x, double y)
{
    return dove(contorno, x, y) == Dove::dentro;
}

int areaComuneEsatta(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
                     double& yG)
{
    area = xG = yG = 0;
    const Tratti base = lati(poligono);
    if (perimetro.empty() || base.size() < 3)
        return 0;
    Integrali g;
    auto somma = [&](const TrattoPerimetro& p, double verso) { g.aggiungi(green(p), verso); };
    partiDentro(perimetro, versoDi(perimetro), base, true, somma);
    partiDentro(base, versoDi(base), perimetro, false, somma);
    if (!daIntegrali(g, area, xG, yG))
        return 0;
    // To a square micrometre, for the reason the centroid is rounded.
    area = std::round(area * 1e6) / 1e6;
    return 1;
}

bool contorniNetti(const Tratti& perimetro, const Punti& poligono, double margine)
{
    const Tratti base = lati(poligono);
    for (const TrattoPerimetro& lato : base) {
        for (const TrattoPerimetro& t : perimetro) {
            if (distanza(t, lato.x1, lato.y1) <= margine || distanza(lato, t.x1, t.y1) <= margine)
                return false;
            if (arco(t) ? quasiTangente(t, lato, margine) : quasiParalleli(t, lato, margine))
                return false;
        }
    }
    return true;
}

Tratti contornoComune(const Tratti& perimetro, const Punti& poligono)
{
    Tratti c;
    if (ritaglioConvesso(perimetro, poligono, c)) {
        if (versoDi(c) < 0) {
            std::reverse(c.begin(), c.end());
            for (TrattoPerimetro& t : c)
                t = rovescio(t);
        }
        return c;
    }
    const Tratti base = lati(poligono);
    if (perimetro.empty() || base.size() < 3)
        return c;
    auto tieni = [&](const TrattoPerimetro& p, double verso) { c.push_back(verso > 0 ? p : rovescio(p)); };
    partiDentro(perimetro, versoDi(perimetro), base, true, tieni);
    partiDentro(base, versoDi(base), perimetro, false, tieni);
    return c;
}
