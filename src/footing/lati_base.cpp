#include "footing/lati_base.h"

#include <algorithm>
#include <cmath>

namespace {
// The sides' lines turned to point into the polygon, by its centroid.
std::vector<LatoBase> latiVersoDentro(const Punti& p, const std::vector<RettaTaglio>& rette)
{
    double xG = 0, yG = 0, area = 0;
    baricentroPoligono(p, xG, yG, area);
    std::vector<LatoBase> lati;
    lati.reserve(rette.size());
    for (const RettaTaglio& r : rette) {
        if (!r.valida)
            continue;
        LatoBase l{r.nx, r.ny, r.c};
        if (l.profondita(xG, yG) < 0)
            l = {-r.nx, -r.ny, -r.c};
        lati.push_back(l);
    }
    return lati;
}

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

Semipiano semipiano(double x1, double y1, double x2, double y2, double verso)
{
    const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    const double nx = -verso * dy / l, ny = verso * dx / l;
    return {rettaTaglio(x1, y1, x2, y2), nx, ny, nx * x1 + ny * y1};
}

// The half-planes of a convex polygon's sides of some length; false where it is not one
// (too few points, no area, or not convex).
bool semipiani(const Punti& p, std::vector<Semipiano>& h)
{
    const double doppia = doppiaArea(p);
    if (p.n() < 4 || doppia == 0)
        return false;
    const double verso = doppia > 0 ? 1 : -1;
    if (!convesso(p, verso))
        return false;
    h.reserve(static_cast<size_t>(p.n() - 1));
    for (int j = 0; j + 1 < p.n(); ++j) {
        const double x1 = p.x[j], y1 = p.y[j], x2 = p.x[j + 1], y2 = p.y[j + 1];
        if (x1 == x2 && y1 == y2)
            continue;
        h.push_back(semipiano(x1, y1, x2, y2, verso));
    }
    return true;
}
} // namespace

LatiBase latiBase(const Punti& poligono)
{
    LatiBase l;
    l.rette = retteLati(poligono);
    l.versoDentro = latiVersoDentro(poligono, l.rette);
    l.convesso = semipiani(poligono, l.semipiani);
    return l;
}
