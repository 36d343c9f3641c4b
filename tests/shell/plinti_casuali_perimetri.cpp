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
// count, mm: less than the 0.1 mm within which the program drops what runs along an edge,
// so that a part it keeps by a hair is kept here too.
constexpr double passo = 0.5;
constexpr double dentro = 0.01;

// A rectangle with its sides along the axes, mm: x from x0 to x1, y from y0 to y1.
struct Riquadro {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The base edges in the order of the column's gaps: left, right, top, bottom.
enum { sinistro, destro, alto, basso };

using Punto = std::array<double, 2>;

// Points every passo along the outline at a round the rectangle, clockwise.
std::vector<Punto> campiona(const Riquadro& r, double a)
{
    std::vector<Punto> v;
    auto lato = [&](double xa, double ya, double xb, double yb) {
        const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(xb - xa, yb - ya) / passo)));
        for (int i = 0; i < n; ++i)
            v.push_back({xa + (xb - xa) * i / n, ya + (yb - ya) * i / n});
    };
    auto arco = [&](double xc, double yc, double t1) {
        const int n = std::max(1, static_cast<int>(std::ceil(a * pi / 2 / passo)));
        for (int i = 0; i < n; ++i) {
            const double t = t1 - pi / 2 * i / n;
            v.push_back({xc + a * std::cos(t), yc + a * std::sin(t)});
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
    return q[0] > b.x0 + dentro && q[0] < b.x1 - dentro && q[1] > b.y0 + dentro && q[1] < b.y1 - dentro;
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
    // Every edge the basic control perimeter at 2d crosses, whatever the gap to the one
    // opposite (EN 1992-1-1 6.4.2(4)), of two opposite ones both within 2d the nearer, and
    // every edge the column stands near: Fig. 6.15's perimeter towards it, and towards the
    // corner of two that meet, where the column stands off them (on them it is the outline
    // itself); to the micrometre, an edge 2d off touching the basic perimeter, not crossed,
    // and two opposite gaps within a millimetre of each other neither nearer.
    auto entro2d = [&](int j) { return std::round(luci[j] * 1e3) < std::round(2 * d * 1e3); };
    unsigned attraversati = vicini;
    for (int j = 0; j < 4; ++j)
        if (entro2d(j) && (!entro2d(opposto[j]) || std::round(luci[j] * 1e3) < std::round(luci[opposto[j]] * 1e3) - 1000))
            attraversati |= 1u << j;
    const double bordi[4] = {base.x0, base.x1, base.y1, base.y0};
    // And towards the corner of two, where the column stands near both or the corner lies
    // within 2d of it.
    auto versoAngolo = [&](int j, int k) {
        const unsigned due = (1u << j) | (1u << k);
        const double ex = std::max(std::fabs(bordi[j]) - cx / 2, 0.0), ey = std::max(std::fabs(bordi[k]) - cy / 2, 0.0);
        return (vicini & due) == due ||
               ((attraversati & due) == due && std::round(std::hypot(ex, ey) * 1e3) < std::round(2 * d * 1e3));
    };
    std::vector<unsigned> versoIBordi;
    for (int j = 0; j < 4; ++j) {
        if (!(attraversati & (1u << j)))
            continue;
        versoIBordi.push_back(1u << j);
        for (int k : {alto, basso})
            if (j < alto && versoAngolo(j, k))
                versoIBordi.push_back((1u << j) | (1u << k));
    }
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
        // Fig. 6.15's perimeters, where the column stands off the edges they run to: one
        // goes round the column (not all its runs are pieces the base cuts off) when any does.
        bool figIntorno = false;
        for (unsigned insieme : versoIBordi) {
            bool staccato;
            const Riquadro esteso = estesoVerso(insieme, staccato);
            if (!staccato)
                continue;
            double fig615 = 0;
            int tratti = 0;
            bool soloPezzi = true;
            for (const Tratto& t : dentroBase(campiona(esteso, a), base)) {
                fig615 += t.lunghezza, ++tratti;
                soloPezzi = soloPezzi && pezzo(t, base, esteso, a);
            }
            figIntorno = figIntorno || (tratti > 0 && !soloPezzi);
            // The samples stop short of the edges by a step at most at each end of a run.
            if (tratti > 0 && !soloPezzi && q->u > fig615 + 2 * passo * 2 * tratti + 1e-3 * fig615)
                v.push_back(std::string("perimetro di punzonamento ") + nome + " più lungo di quello della Fig. 6.15: u " +
                            numero(q->u) + " > " + numero(fig615) + " mm a a = " + numero(a) + " mm");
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
            if ((finali | vicini) & (1u << j))
                minimo -= larghezza[j];
        if (q->u < minimo - 1 - 1e-3 * minimo)
            v.push_back(std::string("perimetro di punzonamento ") + nome + " più corto del pilastro: u " + numero(q->u) +
                        " < " + numero(minimo) + " mm a a = " + numero(a) + " mm");
    }
    return v;
}
