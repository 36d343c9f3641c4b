#include "footing/regione_al_bordo.h"

#include <cmath>

namespace {

// A base side's line with its normal pointing into the base: e = nx x + ny y - c is the
// depth inside the base.
struct LatoBase {
    double nx = 0, ny = 0, c = 0;
    double profondita(double x, double y) const { return nx * x + ny * y - c; }
};

std::vector<LatoBase> latiVersoDentro(const Punti& base)
{
    double xG = 0, yG = 0, area = 0;
    baricentroPoligono(base, xG, yG, area);
    std::vector<LatoBase> lati;
    for (int j = 0; j + 1 < base.n(); ++j) {
        const RettaTaglio r = rettaTaglio(base.x[j], base.y[j], base.x[j + 1], base.y[j + 1]);
        if (!r.valida)
            continue;
        LatoBase l{r.nx, r.ny, r.c};
        if (l.profondita(xG, yG) < 0)
            l = {-r.nx, -r.ny, -r.c};
        lati.push_back(l);
    }
    return lati;
}

// The side a straight run lies along, within the tolerance of its line at both ends; none
// for an arc or a run that leaves the strip. A run on the edge itself, or just outside it,
// is taken too: moved out it bounds the same region, and the base's cut then never meets a
// run lying on its side, whose rounding (a footing or its mirror image) would keep or drop it.
const LatoBase* latoLungo(const TrattoPerimetro& t, const std::vector<LatoBase>& lati)
{
    if (t.r > 0)
        return nullptr;
    for (const LatoBase& l : lati) {
        const double e1 = l.profondita(t.x1, t.y1), e2 = l.profondita(t.x2, t.y2);
        if (std::fabs(e1) < tolleranzaTratti && std::fabs(e2) < tolleranzaTratti)
            return &l;
    }
    return nullptr;
}

} // namespace

Tratti regioneFinoAlBordo(const Tratti& tutto, const Punti& base)
{
    const std::vector<LatoBase> lati = latiVersoDentro(base);
    Tratti r;
    r.reserve(tutto.size());
    for (const TrattoPerimetro& t : tutto) {
        const LatoBase* l = latoLungo(t, lati);
        if (!l) {
            r.push_back(t);
            continue;
        }
        // Out beyond the edge by the tolerance: the base's cut then closes the region along
        // the edge, and the runs across it cross the edge squarely.
        const double s1 = l->profondita(t.x1, t.y1) + tolleranzaTratti;
        const double s2 = l->profondita(t.x2, t.y2) + tolleranzaTratti;
        const double x1 = t.x1 - s1 * l->nx, y1 = t.y1 - s1 * l->ny;
        const double x2 = t.x2 - s2 * l->nx, y2 = t.y2 - s2 * l->ny;
        r.push_back(trattoDiritto(t.x1, t.y1, x1, y1));
        r.push_back(trattoDiritto(x1, y1, x2, y2));
        r.push_back(trattoDiritto(x2, y2, t.x2, t.y2));
    }
    return r;
}
