#include "plinti_casuali_perimetri.h"

#include "footing/perimetro_punzonamento.h"
#include "footing/risul_quz.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
// The sampling step along an outline, and how far inside the base a point must lie to
// count, mm; a straight run of the outline along a base edge, within a millimetre of it,
// is the edge (EN 1992-1-1 6.4.2(4): the unsupported edges are left out).
constexpr double passo = 0.5;
constexpr double dentro = 0.01;
constexpr double sulBordo = 1;

// A rectangle with its sides along the axes, mm: x from x0 to x1, y from y0 to y1.
struct Riquadro {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The base edges in the order of the column's gaps: left, right, top, bottom.
enum { sinistro, destro, alto, basso };

// A sampled point: x, y, and 1 where it lies on a straight run along a base edge.
using Punto = std::array<double, 3>;

// Points every passo along the outline at a round the rectangle, clockwise; those of a
// straight run within sulBordo of the line of a base edge parallel to it flagged, when
// lungoIBordi is given (the base), as the program leaves them out.
std::vector<Punto> campiona(const Riquadro& r, double a, const Riquadro* lungoIBordi = nullptr)
{
    std::vector<Punto> v;
    auto lato = [&](double xa, double ya, double xb, double yb) {
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(xb - xa, yb - ya) / passo)));
        double lungo = 0;
        if (const Riquadro* b = lungoIBordi) {
            const bool verticale = xa == xb;
            const double c = verticale ? xa : ya, e0 = verticale ? b->x0 : b->y0, e1 = verticale ? b->x1 : b->y1;
            lungo = std::fabs(c - e0) < sulBordo || std::fabs(c - e1) < sulBordo ? 1 : 0;
        }
        for (int i = 0; i < n; ++i)
            v.push_back({xa + (xb - xa) * i / n, ya + (yb - ya) * i / n, lungo});
    };
    auto arco = [&](double xc, double yc, double t1) {
        const int n = std::max(1, static_cast<int>(std::ceil(a * pi / 2 / passo)));
        for (int i = 0; i < n; ++i) {
            const double t = t1 - pi / 2 * i / n;
            v.push_back({xc + a * std::cos(t), yc + a * std::sin(t), 0});
        }
    };
    lato(r.x0 - a, r.y0, r.x0 - a, r.y1);
    arco(r.x0, r.y1, pi);
    lato(r.x0, r.y1 + a, r.x1, r.y1 + a);
    arco(r.x1, r.y1, pi / 2);
    lato(r.x1 + a, r.y1, r.x1 + a, r.y0);
    arco(r.x1, r.y0, 0);
    lato(r.x1, r.y0 - a, r.x0, r.y0 - a);
    arco(r.x0, r.y0, -pi / 2);
    return v;
}

bool interno(const Riquadro& b, const Punto& q)
{
    return q[2] == 0 && q[0] > b.x0 + dentro && q[0] < b.x1 - dentro && q[1] > b.y0 + dentro && q[1] < b.y1 - dentro;
}

// The base edge a point just outside the base lies beyond: the one it is farthest past.
int bordoOltre(const Riquadro& b, const Punto& q)
{
    const double e[4] = {b.x0 + dentro - q[0], q[0] - (b.x1 - dentro), q[1] - (b.y1 - dentro), b.y0 + dentro - q[1]};
    int j = 0;
    for (int k = 1; k < 4; ++k)
        if (e[k] > e[j])
            j = k;
    return j;
}

// A run of the sampled outline inside the base: its length, the base edges it starts and
// ends on (-1: the whole outline lies inside), and the angle it sweeps seen from the
// column's axis.
struct Tratto {
    double lunghezza = 0, angolo = 0;
    int da = -1, a = -1;
};

std::vector<Tratto> dentroBase(const std::vector<Punto>& v, const Riquadro& b)
{
    const size_t n = v.size();
    size_t inizio = 0;
    while (inizio < n && interno(b, v[inizio]))
        ++inizio;
    if (inizio == n) {
        Tratto chiuso;
        for (size_t i = 0; i < n; ++i)
            chiuso.lunghezza += std::hypot(v[(i + 1) % n][0] - v[i][0], v[(i + 1) % n][1] - v[i][1]);
        chiuso.angolo = 2 * pi;
        return {chiuso};
    }
    // From the first point outside, once round.
    std::vector<Tratto> t;
    for (size_t k = 1; k <= n; ++k) {
        const Punto& q = v[(inizio + k) % n];
        if (!interno(b, q))
            continue;
        const Punto &prima = v[(inizio + k - 1) % n], &dopo = v[(inizio + k + 1) % n];
        if (!interno(b, prima)) {
            t.emplace_back();
            t.back().da = bordoOltre(b, prima);
        } else {
            t.back().lunghezza += std::hypot(q[0] - prima[0], q[1] - prima[1]);
            t.back().angolo += std::atan2(prima[0] * q[1] - prima[1] * q[0], prima[0] * q[0] + prima[1] * q[1]);
        }
        if (!interno(b, dopo))
            t.back().a = bordoOltre(b, dopo);
    }
    return t;
}

// A run from one base edge to the next, short of their corner, that turns round the
// column by less than a quarter: a piece of the outline the base cuts off near that corner.
bool pezzo(const Tratto& t, const Riquadro& b, const Riquadro& pilastro, double a)
{
    if (t.da < 0)
        return false;
    const unsigned lati = (1u << t.da) | (1u << t.a);
    const bool contigui = t.da != t.a && lati != 3u && lati != 12u;
    if (!contigui || !(std::fabs(t.angolo) < pi / 2))
        return false;
    const double xK = (lati & (1u << sinistro)) ? b.x0 : b.x1, yK = (lati & (1u << alto)) ? b.y1 : b.y0;
    const double ex = std::max({pilastro.x0 - xK, 0.0, xK - pilastro.x1});
    const double ey = std::max({pilastro.y0 - yK, 0.0, yK - pilastro.y1});
    return std::hypot(ex, ey) > a;
}

std::string numero(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.1f", x);
    return t;
}
} // namespace

std::vector<std::string> perimetriViolati(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const RisulQuz& r = e.lavoro.risul;
    if (!e.lavoro.risultati || r.punzU.comb == 0 || !(r.dPunz > 0) || p.tronco)
        return v;
    // The footing's frame, the column axis at the origin.
    const Riquadro base{-10 * p.As, 10 * p.Ad, -10 * p.Bg, 10 * p.Bs};
    const double cx = 10 * p.pilX, cy = 10 * p.pilY, d = r.dPunz;
    const Riquadro pilastro{-cx / 2, cx / 2, -cy / 2, cy / 2};
    const std::array<double, 4> luci = {pilastro.x0 - base.x0, base.x1 - pilastro.x1, base.y1 - pilastro.y1,
                                        pilastro.y0 - base.y0};
    constexpr int opposto[4] = {destro, sinistro, basso, alto};
    // The edges the column stands on or near, as its class counts them: a column between
    // two opposite ones has every perimeter run across the base.
    unsigned vicini = 0;
    for (int j = 0; j < 4; ++j)
        if (luci[j] < 1e-3 || bordoVicino(luci[j], luci[opposto[j]], d))
            vicini |= 1u << j;
    if ((vicini & 3u) == 3u || (vicini & 12u) == 12u)
        return v;
    const std::array<double, 4> larghezza = {cy, cy, cx, cx};
    const double bordi[4] = {base.x0, base.x1, base.y1, base.y0};
    // The column taken out to the edges of the set, and to their corner.
    auto estesoVerso = [&](unsigned insieme, bool& staccato) {
        Riquadro esteso = pilastro;
        double* lati[4] = {&esteso.x0, &esteso.x1, &esteso.y1, &esteso.y0};
        staccato = false;
        for (int j = 0; j < 4; ++j)
            if (insieme & (1u << j)) {
                *lati[j] = bordi[j];
                staccato = staccato || luci[j] > dentro;
            }
        return esteso;
    };
    const std::pair<const char*, const RisulPunz*> perimetri[] = {
        {"u", &r.punzU}, {"u_out", &r.punzUout}, {"u con Asw massima", &r.punzUAsw}};
    for (const auto& [nome, q] : perimetri) {
        if (q->comb == 0 || !(q->u > 0) || !(q->aSuD > 0))
            continue;
        const double a = q->aSuD * d;
        // The clause's candidates (EN 1992-1-1 6.4.2(1), (4)): the basic outline at a cut by
        // the base, Fig. 6.15's towards every near edge (one the basic outline at 2d crosses,
        // or the outline at a, farther out; or one the column stands near) and towards the
        // corner of two near edges, each where the column stands off the edges it runs to
        // (on them it is the outline itself). To the micrometre: an edge at 2d or at a
        // touches the outline, not crosses it.
        unsigned attraversati = vicini;
        for (int j = 0; j < 4; ++j)
            if (std::round(luci[j] * 1e3) < std::round(std::max(2 * d, a) * 1e3))
                attraversati |= 1u << j;
        std::vector<unsigned> candidati = {0u};
        for (int j = 0; j < 4; ++j) {
            if (!(attraversati & (1u << j)))
                continue;
            candidati.push_back(1u << j);
            for (int k : {alto, basso})
                if (j < alto && (attraversati & (1u << k)))
                    candidati.push_back((1u << j) | (1u << k));
        }
        // One goes round the column (not all its runs are pieces the base cuts off) when
        // any does. The candidate's length with its runs along the base edges left out, and
        // with them counted: a perimeter that only the latter holds counts a run along a
        // free edge.
        bool figIntorno = false;
        for (unsigned insieme : candidati) {
            bool staccato;
            const Riquadro esteso = estesoVerso(insieme, staccato);
            if (insieme != 0 && !staccato)
                continue;
            double lunghezze[2] = {0, 0};
            int tratti = 0;
            bool soloPezzi = true;
            for (int conta = 0; conta < 2; ++conta) {
                const std::vector<Tratto> t = dentroBase(campiona(esteso, a, conta == 0 ? &base : nullptr), base);
                for (const Tratto& x : t) {
                    lunghezze[conta] += x.lunghezza;
                    if (conta == 0)
                        ++tratti, soloPezzi = soloPezzi && pezzo(x, base, esteso, a);
                }
            }
            if (insieme != 0)
                figIntorno = figIntorno || (tratti > 0 && !soloPezzi);
            // The samples stop short of the edges by a step at most at each end of a run.
            const double margine = 2 * passo * 2 * (tratti + 2) + 1e-3 * lunghezze[0];
            if (tratti == 0 || soloPezzi || !(q->u > lunghezze[0] + margine))
                continue;
            const std::string quale = insieme == 0 ? "del contorno di base" : "della Fig. 6.15";
            if (q->u > lunghezze[1] + margine)
                v.push_back(std::string("perimetro di punzonamento ") + nome + " più lungo di quello " + quale + ": u " +
                            numero(q->u) + " > " + numero(lunghezze[0]) + " mm a a = " + numero(a) + " mm");
            else
                v.push_back(std::string("perimetro di punzonamento ") + nome + " con un tratto lungo un bordo libero: u " +
                            numero(q->u) + " > " + numero(lunghezze[0]) + " mm a a = " + numero(a) + " mm");
        }
        unsigned finali = 0;
        bool intorno = false;
        for (const Tratto& t : dentroBase(campiona(pilastro, a), base)) {
            intorno = intorno || !pezzo(t, base, pilastro, a);
            if (t.da >= 0)
                finali |= (1u << t.da) | (1u << t.a);
        }
        if (!intorno && !figIntorno) {
            v.push_back(std::string("perimetro di punzonamento ") + nome + " fatto di pezzi tagliati dalla base: u " +
                        numero(q->u) + " mm a a = " + numero(a) + " mm");
            continue;
        }
        double minimo = 2 * (cx + cy);
        for (int j = 0; j < 4; ++j)
            if ((finali | vicini | attraversati) & (1u << j))
                minimo -= larghezza[j];
        if (q->u < minimo - 1 - 1e-3 * minimo)
            v.push_back(std::string("perimetro di punzonamento ") + nome + " più corto del pilastro: u " + numero(q->u) +
                        " < " + numero(minimo) + " mm a a = " + numero(a) + " mm");
    }
    return v;
}
