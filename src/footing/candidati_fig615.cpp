#include "footing/candidati_fig615.h"

#include "footing/dati_perim_punz.h"
#include "footing/lati_base.h"
#include "footing/regioni_tratti.h"
#include "foundation/inviluppo_convesso.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The stretches inside the base in runs, each from the base outline back to it; a run
// that ends where the first one starts goes on into it (the outline is closed).
std::vector<Tratti> catene(const Tratti& tratti)
{
    constexpr double giunto = 1e-6;
    std::vector<Tratti> c;
    for (const TrattoPerimetro& t : tratti) {
        if (c.empty() || std::hypot(t.x1 - c.back().back().x2, t.y1 - c.back().back().y2) > giunto)
            c.emplace_back();
        c.back().push_back(t);
    }
    if (c.size() > 1 && std::hypot(c.front().front().x1 - c.back().back().x2,
                                   c.front().front().y1 - c.back().back().y2) <= giunto) {
        c.back().insert(c.back().end(), c.front().begin(), c.front().end());
        c.erase(c.begin());
    }
    return c;
}

// The base edge the point lies on (a run's end: where the base cut the outline, or where a
// stretch along an edge was left out), -1 none.
int latoDelPunto(const Punti& base, double x, double y)
{
    int lato = -1;
    double vicino = 2 * tolleranzaTratti;
    for (int j = 0; j + 1 < base.n(); ++j) {
        const double dx = base.x[j + 1] - base.x[j], dy = base.y[j + 1] - base.y[j], l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            continue;
        const double f = std::clamp(((x - base.x[j]) * dx + (y - base.y[j]) * dy) / l2, 0.0, 1.0);
        const double e = std::hypot(x - base.x[j] - f * dx, y - base.y[j] - f * dy);
        if (e < vicino)
            vicino = e, lato = j;
    }
    return lato;
}
} // namespace

// A control perimeter surrounds the column, or runs from one base edge to another round it
// (EN 1992-1-1 6.4.2, Fig. 6.13 and 6.15). A run of the outline from one base edge to the
// next that, with the two edges back to their common corner, closes a region without the
// column is a piece of it the base cuts off near that corner. Whether all that lies inside
// the base is such pieces: then there is no control perimeter at that distance, nor a
// length, beta or vEd an engineer could check.
bool soloPezziTagliati(const DatiPerimPunz& b, const Tratti& tratti)
{
    const int nLati = b.base.n() - 1;
    if (nLati < 3 || tratti.empty())
        return false;
    double xP, yP, areaP;
    baricentroPoligono(b.pilastro, xP, yP, areaP);
    for (const Tratti& c : catene(tratti)) {
        const TrattoPerimetro &primo = c.front(), &ultimo = c.back();
        const int l1 = latoDelPunto(b.base, primo.x1, primo.y1), l2 = latoDelPunto(b.base, ultimo.x2, ultimo.y2);
        int spigolo = -1;
        if (l1 >= 0 && l2 >= 0 && l1 != l2)
            spigolo = (l1 + 1) % nLati == l2 ? l2 : (l2 + 1) % nLati == l1 ? l1 : -1;
        if (spigolo < 0)
            return false;
        Tratti chiuso = c;
        const double xK = b.base.x[spigolo], yK = b.base.y[spigolo];
        for (TrattoPerimetro t : {TrattoPerimetro{ultimo.x2, ultimo.y2, xK, yK}, TrattoPerimetro{xK, yK, primo.x1, primo.y1}})
            if (t.lunghezza() > 0)
                chiuso.push_back(t);
        if (dentroRegione(chiuso, xP, yP))
            return false;
    }
    return true;
}

namespace {
// The convex outline round the points, clockwise and closed; the points to a nanometre, so
// that a point and its projection that meet do not leave a side of no length.
Punti involucroConvesso(std::vector<Punto2D> q)
{
    for (Punto2D& v : q)
        v = {std::round(v.x * 1e6) / 1e6 + 0.0, std::round(v.y * 1e6) / 1e6 + 0.0};
    const std::vector<Punto2D> h = inviluppoConvesso(std::move(q));
    Punti p;
    p.x.reserve(h.size() + 1);
    p.y.reserve(h.size() + 1);
    if (h.size() < 3) {
        for (const Punto2D& v : h)
            p.aggiungi(v.x, v.y);
    } else {
        // Anticlockwise as built: read backwards.
        for (auto it = h.rbegin(); it != h.rend(); ++it)
            p.aggiungi(it->x, it->y);
    }
    p.chiudi();
    return p;
}

// What the control perimeter of EN 1992-1-1 Fig. 6.15 towards the given edges of the base
// (one, or two that meet) runs round, and how far from it: straight from the column's sides
// to each edge, round the column at a (6.4.2(4)), it is the outline at a round the column
// taken out to those edges, and to their corner; a circular column's is the outline at its
// radius plus a round its centre taken out alike.
struct NucleoFig615 {
    Punti involucro;
    double r = 0;
};

// None where an edge has no length.
std::optional<NucleoFig615> nucleoVersoIBordi(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    std::vector<Punto2D> q;
    // The column's points, their feet on each of two edges and the corner.
    q.reserve(3 * static_cast<size_t>(std::max(b.pilastro.n(), 1)) + 1);
    double r = a;
    if (b.pilastroCircolare()) {
        double xc, yc, area;
        baricentroPoligono(b.pilastro, xc, yc, area);
        q.push_back({xc, yc});
        r += b.raggioPilastro;
    } else {
        for (int k = 0; k + 1 < b.pilastro.n(); ++k)
            q.push_back({b.pilastro.x[k], b.pilastro.y[k]});
    }
    const size_t nPilastro = q.size();
    for (int j : {verso.primo, verso.secondo}) {
        if (j < 0)
            continue;
        const double x1 = b.base.x[j], y1 = b.base.y[j], dx = b.base.x[j + 1] - x1, dy = b.base.y[j + 1] - y1;
        const double l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            return std::nullopt;
        for (size_t k = 0; k < nPilastro; ++k) {
            const double f = ((q[k].x - x1) * dx + (q[k].y - y1) * dy) / l2;
            q.push_back({x1 + f * dx, y1 + f * dy});
        }
    }
    // Two edges: their common corner, where the second begins.
    if (verso.secondo >= 0)
        q.push_back({b.base.x[verso.secondo], b.base.y[verso.secondo]});
    return NucleoFig615{involucroConvesso(std::move(q)), r};
}

// That perimeter; none where an edge has no length.
Tratti trattiVersoIBordi(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    const std::optional<NucleoFig615> n = nucleoVersoIBordi(a, b, verso);
    return n ? trattiAttornoConvesso(n->involucro, n->r) : Tratti{};
}

// How much longer than the shortest a perimeter may be and still be as short: to the
// millimetre the outline is measured to (tolleranzaTratti).
double fasciaPari(double minimo)
{
    return std::max(1e-9 * minimo, tolleranzaTratti);
}

// The candidates of one perimeter asked for so far: the outlines they run round, and the
// shortest length (not positive: none yet).
struct CandidatiChiesti {
    std::vector<Punti> involucri;
    double minimo = 0;
};

// The perimeter of Fig. 6.15 towards the given edges, where it goes round the column.
// One round the same outline as a candidate before it, to the last bit, is that candidate
// again (a column on an edge: towards that edge and the next the outline is the one towards
// the next edge alone): as short, it is neither kept before it nor a twin of its own, being
// the one kept or its twin already. One longer than the shortest so far by more than the
// band is longer still than the shortest of all (the band does not widen as the shortest
// falls): it is neither kept nor a twin, and whether it goes round the column at all (the
// costly test of its pieces) is not asked.
void aggiungiFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, VersoCandidato verso,
                    std::vector<CandidatoFig615>& candidati, CandidatiChiesti& chiesti)
{
    std::optional<NucleoFig615> nucleo = nucleoVersoIBordi(a, b, verso);
    if (!nucleo)
        return;
    for (const Punti& p : chiesti.involucri)
        if (stessiBit(p, nucleo->involucro))
            return;
    CandidatoFig615 c;
    c.verso = verso;
    c.tutto = trattiAttornoConvesso(nucleo->involucro, nucleo->r);
    chiesti.involucri.push_back(std::move(nucleo->involucro));
    double& minimo = chiesti.minimo;
    bool tutti;
    c.interni = trattiInterni(c.tutto, b.base, lati.rette, tutti);
    const double u = lunghezzaTratti(c.interni);
    if (minimo > 0 && u - minimo > fasciaPari(minimo))
        return;
    c.u = soloPezziTagliati(b, c.interni) ? 0 : u;
    if (!(c.u > 0))
        return;
    if (!(minimo > 0) || c.u < minimo)
        minimo = c.u;
    candidati.push_back(std::move(c));
}

// The edges of the base towards which Fig. 6.15's perimeter at a is asked for: those the
// column stands on or near, and every edge near in EN 1992-1-1 6.4.2(1) and (4): one the
// basic control perimeter at 2d crosses, or, for a perimeter farther out, its own outline
// at a. Every such edge, whatever lies across the base from it: of two candidates the
// shorter is taken, and a footing and its mirror image have the same candidates. Gaps to
// the micrometre; an edge at a or 2d off touches the outline, not crosses it.
std::vector<uint8_t> bordiAttraversati(double a, const DatiPerimPunz& b)
{
    const int nLati = b.base.n() - 1;
    std::vector<uint8_t> bordi(static_cast<size_t>(std::max(nLati, 0)), 0);
    const double limite = std::round(std::max(2 * b.d, a) * 1e3);
    for (int j = 0; j < nLati; ++j) {
        const bool vicino = j < static_cast<int>(b.bordiToccati.size()) && b.bordiToccati[j];
        bordi[static_cast<size_t>(j)] = vicino || std::round(luceDalBordo(b.pilastro, b.base, j) * 1e3) < limite;
    }
    return bordi;
}

} // namespace

double lunghezzaCandidatoFig615(double a, const DatiPerimPunz& b, VersoCandidato verso)
{
    CandidatoFig615 c;
    c.verso = verso;
    c.tutto = trattiVersoIBordi(a, b, verso);
    bool tutti;
    c.interni = trattiInterni(c.tutto, b.base, tutti);
    c.u = soloPezziTagliati(b, c.interni) ? 0 : lunghezzaTratti(c.interni);
    return c.u;
}

// EN 1992-1-1 6.4.2(4) takes Fig. 6.15's perimeter for a column near an edge or a corner
// where it is the shorter: the candidates are the basic outline cut by the base (of length
// uBase), Fig. 6.15's towards each near edge and towards each corner whose two edges are
// both near. The shortest is kept; those as short as it, to the millimetre the outline is
// measured to (tolleranzaTratti), are its twins: no footing tells them apart, and a hair
// off a footing's symmetry does not drop the worse of a mirrored pair. The basic outline
// among them is the one kept (on an edge the perimeter towards it is the outline itself,
// and the closed form stays).
PiuCortiFig615 piuCortiFig615(double a, const DatiPerimPunz& b, const LatiBase& lati, double uBase)
{
    PiuCortiFig615 esito;
    const int nLati = b.base.n() - 1;
    const std::vector<uint8_t> vicini = bordiAttraversati(a, b);
    auto vicino = [&](int j) { return vicini[static_cast<size_t>(j)] != 0; };
    std::vector<CandidatoFig615> candidati;
    CandidatiChiesti chiesti;
    chiesti.minimo = uBase;
    for (int j = 0; j < nLati; ++j) {
        const int k = (j + 1) % nLati;
        if (vicino(j))
            aggiungiFig615(a, b, lati, {j, -1}, candidati, chiesti);
        if (vicino(j) && vicino(k))
            aggiungiFig615(a, b, lati, {j, k}, candidati, chiesti);
    }
    double minimo = uBase;
    CandidatoFig615* corto = nullptr;
    for (CandidatoFig615& c : candidati)
        if (!(minimo > 0) || c.u < minimo)
            minimo = c.u, corto = &c;
    if (!(minimo > 0))
        return esito;
    auto pari = [&](double u) { return u > 0 && u - minimo <= fasciaPari(minimo); };
    // The basic outline among the shortest: kept, Fig. 6.15's as short are its twins.
    if (!pari(uBase) && corto) {
        esito.preso = std::move(*corto);
        corto->u = 0;
    }
    for (CandidatoFig615& c : candidati)
        if (pari(c.u))
            esito.gemelli.push_back(std::move(c));
    return esito;
}
