// The region inside a control perimeter cut by a convex polygon (the base), clipped one
// side at a time: the outline cut by each side's line keeps its pieces on the polygon's
// side, and where it leaves the side's half-plane and comes back the line itself closes it
// (Sutherland and Hodgman, "Reentrant polygon clipping", 1974, with arcs as arcs). Each
// piece is sorted against one line only, by the point of it farthest from the line: no
// winding number is counted, no tolerance decides, and a piece that runs along the line or
// grazes it, whichever side it is put on, moves the region by no more than the rounding.
#include "footing/tratti_perimetro.h"

#include <cmath>
#include <vector>

namespace {
// Twice the signed area of the closed polygon, positive anticlockwise.
double doppiaArea(const Punti& p)
{
    double a = 0;
    for (int j = 0; j + 1 < p.n(); ++j)
        a += p.x[j] * p.y[j + 1] - p.x[j + 1] * p.y[j];
    return a;
}

// Whether every corner lies on the inner side of every side's line (or on it): the polygon
// is convex and runs the way verso gives.
bool convesso(const Punti& p, double verso)
{
    for (int j = 0; j + 1 < p.n(); ++j) {
        const double dx = p.x[j + 1] - p.x[j], dy = p.y[j + 1] - p.y[j];
        if (dx == 0 && dy == 0)
            continue;
        for (int k = 0; k + 1 < p.n(); ++k)
            if (verso * (dx * (p.y[k] - p.y[j]) - dy * (p.x[k] - p.x[j])) < 0)
                return false;
    }
    return true;
}

// A side's line, e(x, y) its distance from it, positive on the polygon's side.
struct Semipiano {
    RettaTaglio retta;
    double nx, ny, c;

    double e(double x, double y) const { return nx * x + ny * y - c; }
};

Semipiano semipiano(double x1, double y1, double x2, double y2, double verso)
{
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    const double nx = -verso * dy / l, ny = verso * dx / l;
    return {rettaTaglio(x1, y1, x2, y2), nx, ny, nx * x1 + ny * y1};
}

// Whether the whole outline lies on the polygon's side of the line (an arc by its whole
// circle): then the side cuts nothing.
bool tuttoDentro(const Tratti& contorno, const Semipiano& h)
{
    for (const TrattoPerimetro& t : contorno) {
        if (t.r > 0 ? h.e(t.xc, t.yc) - t.r < 0 : h.e(t.x1, t.y1) < 0 || h.e(t.x2, t.y2) < 0)
            return false;
    }
    return true;
}

// The distance from the line, of the piece's point farthest from it among its ends and
// (an arc) its middle: a piece between two crossings lies on one side, and that point
// tells which even where the piece touches the line.
double latoDelPezzo(const TrattoPerimetro& p, const Semipiano& h)
{
    double e = h.e(p.x1, p.y1);
    const double e2 = h.e(p.x2, p.y2);
    if (std::fabs(e2) > std::fabs(e))
        e = e2;
    if (p.r > 0) {
        double x, y;
        puntoTratto(p, 0.5, x, y);
        const double em = h.e(x, y);
        if (std::fabs(em) > std::fabs(e))
            e = em;
    }
    return e;
}

// The closed outline clipped by the half-plane: its pieces on the inner side in their
// order, each gap between two of them (where the outline left the half-plane and came
// back, both points on the line) closed along the line.
void ritaglia(const Tratti& contorno, const Semipiano& h, Tratti& tenuti, Tratti& chiuso,
              std::vector<double>& s)
{
    tenuti.clear();
    for (const TrattoPerimetro& t : contorno) {
        s.clear();
        tagliRetta(t, h.retta, s);
        perParti(t, s, [&](const TrattoPerimetro& p) {
            if (latoDelPezzo(p, h) >= 0)
                tenuti.push_back(p);
        });
    }
    chiuso.clear();
    for (size_t i = 0; i < tenuti.size(); ++i) {
        const TrattoPerimetro &t = tenuti[i], &dopo = tenuti[(i + 1) % tenuti.size()];
        chiuso.push_back(t);
        if (t.x2 != dopo.x1 || t.y2 != dopo.y1)
            chiuso.push_back(trattoDiritto(t.x2, t.y2, dopo.x1, dopo.y1));
    }
}
} // namespace

bool ritaglioConvesso(const Tratti& perimetro, const Punti& poligono, Tratti& contorno)
{
    contorno.clear();
    const double doppia = doppiaArea(poligono);
    if (poligono.n() < 4 || doppia == 0)
        return false;
    const double verso = doppia > 0 ? 1 : -1;
    if (!convesso(poligono, verso))
        return false;
    contorno = perimetro;
    // Room for each side to cut a few stretches and close one gap, grown once at most.
    Tratti tenuti, chiuso;
    tenuti.reserve(2 * perimetro.size() + 8);
    chiuso.reserve(2 * perimetro.size() + 8);
    std::vector<double> s;
    for (int j = 0; j + 1 < poligono.n() && !contorno.empty(); ++j) {
        const double x1 = poligono.x[j], y1 = poligono.y[j], x2 = poligono.x[j + 1], y2 = poligono.y[j + 1];
        if (x1 == x2 && y1 == y2)
            continue;
        const Semipiano h = semipiano(x1, y1, x2, y2, verso);
        if (tuttoDentro(contorno, h))
            continue;
        ritaglia(contorno, h, tenuti, chiuso, s);
        contorno.swap(chiuso);
    }
    return true;
}
