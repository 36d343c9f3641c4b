#include "footing/regione_al_bordo.h"

#include "footing/lati_base.h"

#include <cmath>

namespace {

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
    return regioneFinoAlBordo(tutto, latiBase(base));
}

Tratti regioneFinoAlBordo(const Tratti& tutto, const LatiBase& latiBase)
{
    const std::vector<LatoBase>& lati = latiBase.versoDentro;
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
