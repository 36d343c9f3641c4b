// The region inside a control perimeter cut by a convex polygon (the base), clipped one
// side at a time: the outline cut by each side's line keeps its pieces on the polygon's
// side, and where it leaves the side's half-plane and comes back the line itself closes it
// (Sutherland and Hodgman, "Reentrant polygon clipping", 1974, with arcs as arcs). Each
// piece is sorted against one line only, by the point of it farthest from the line: no
// winding number is counted, no tolerance decides, and a piece that runs along the line or
// grazes it, whichever side it is put on, moves the region by no more than the rounding.
#include "footing/lati_base.h"

#include <cmath>
#include <vector>

namespace {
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

bool ritaglioConvesso(const Tratti& perimetro, const LatiBase& lati, Tratti& contorno)
{
    contorno.clear();
    if (!lati.convesso)
        return false;
    contorno = perimetro;
    // Room for each side to cut a few stretches and close one gap, grown once at most.
    Tratti tenuti, chiuso;
    tenuti.reserve(2 * perimetro.size() + 8);
    chiuso.reserve(2 * perimetro.size() + 8);
    std::vector<double> s;
    for (const Semipiano& h : lati.semipiani) {
        if (contorno.empty())
            break;
        if (tuttoDentro(contorno, h))
            continue;
        ritaglia(contorno, h, tenuti, chiuso, s);
        contorno.swap(chiuso);
    }
    return true;
}

bool ritaglioConvesso(const Tratti& perimetro, const Punti& poligono, Tratti& contorno)
{
    return ritaglioConvesso(perimetro, latiBase(poligono), contorno);
}
