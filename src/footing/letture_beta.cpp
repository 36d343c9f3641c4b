#include "footing/letture_beta.h"

#include "footing/perimetro_punzonamento.h"
#include "footing/risul_punz.h"
#include "footing/valuta_perimetro.h"

#include <algorithm>
#include <numbers>

namespace {
// The gaps left, right, top, bottom; the opposite of each is two places on.
constexpr int opposto[4] = {1, 0, 3, 2};

// The nearest edge, and the nearest of the two across it.
void bordiVicini(const double luci[4], int& vicino, int& altro)
{
    vicino = 0;
    for (int j = 1; j < 4; ++j)
        if (luci[j] < luci[vicino])
            vicino = j;
    altro = -1;
    for (int j = 0; j < 4; ++j)
        if (j != vicino && j != opposto[vicino] && (altro < 0 || luci[j] < luci[altro]))
            altro = j;
}

// The edges an edge or corner column's frame is turned to (gaps' places, -1 none): [0] the
// one x runs along (across c1), [1] a corner's other edge (across c2). The base's edges
// clockwise from its top-left corner are top, right, bottom, left; at a corner the first of
// its two (top of top-right, right of right-bottom, bottom of bottom-left, left of
// left-top) runs along x.
std::array<int, 2> bordiNelRiferimento(int posizione, const double luci[4])
{
    int vicino, altro;
    bordiVicini(luci, vicino, altro);
    if (posizione != pilastroAngolo)
        return {vicino, -1};
    const bool sopra = vicino == 2 || altro == 2, destra = vicino == 1 || altro == 1;
    // The gaps are left 0, right 1, top 2, bottom 3: top and bottom run along the base's x.
    const int orizzontale = vicino >= 2 ? vicino : altro, verticale = vicino >= 2 ? altro : vicino;
    if (sopra == destra)
        return {orizzontale, verticale};
    return {verticale, orizzontale};
}

// Whether beta took a term along direction i (with a k of its own: a column off its edges
// keeps W also where only the inner reading takes one).
bool usato(const RisulPunz& p, int i) { return p.k12[i] != -1 && p.w12[i] != -1; }

// The moments a reading of beta of the column's class posizione takes (momentiBeta) on the
// perimeter: the column's own and the action times its offset from the centroid.
std::array<double, 2> momentiLetti(const RisulPunz& p, const GeometriaBeta& g, int posizione)
{
    return momentiBeta(posizione, -p.baricentro[0], -p.baricentro[1], p.mEd[0], p.mEd[1], g.azioneN);
}

// k M u / (V W) of eq. 6.39 along direction i, as beta took it; 0 where it took none.
double termine(const RisulPunz& p, const GeometriaBeta& g, const std::array<double, 2>& M, int i)
{
    if (!usato(p, i) || !(p.w12[i] > 0) || !(g.azioneN != 0))
        return 0;
    return termineEq639(p.k12[i], M[i], g.lunghezza, g.azioneN, p.w12[i]);
}

// The edge or corner column's beta as its formula gives it from the stored k, W, u, u*
// and the moments.
double betaBordo(const RisulPunz& p, const GeometriaBeta& g, const std::array<double, 2>& M)
{
    const double rapporto = g.ridotto > 0 ? g.lunghezza / g.ridotto : 1;
    if (p.posizione == pilastroBordo)
        return (usato(p, 0) ? std::max(rapporto, 1 + termine(p, g, M, 0)) : rapporto) + termine(p, g, M, 1);
    return usato(p, 0) || usato(p, 1) ? std::max(rapporto, 1 + termine(p, g, M, 0) + termine(p, g, M, 1)) : rapporto;
}

// The terms of eq. 6.39 of a reading taking the moments M, k of Table 6.1 on the column's
// own sides (c1 halved where meta, an edge reading's k).
TerminiBeta termini(const RisulPunz& p, const GeometriaBeta& g, const std::array<double, 2>& M, bool meta)
{
    TerminiBeta out;
    for (int i = 0; i < 2; ++i) {
        if (!(M[i] > 1e-4))
            continue;
        const double c1 = i == 0 ? g.cy : g.cx, c2 = i == 0 ? g.cx : g.cy;
        if (!(p.w12[i] > 0) || !(c1 > 0) || !(c2 > 0))
            return out;
        out.presi[i] = true;
        out.M[i] = M[i];
        out.c1[i] = c1;
        out.c2[i] = c2;
        out.k[i] = fattoreKPunz(meta ? 0.5 * c1 : c1, c2, 1);
        out.t[i] = termineEq639(out.k[i], M[i], g.lunghezza, g.azioneN, p.w12[i]);
    }
    out.noti = true;
    return out;
}

// The inner column's beta on the same perimeter, which a column off its edges weighs
// against the edge reading (EN 1992-1-1 6.4.3(3)): eq. 6.39 with the load's eccentricity
// about the perimeter's centroid taken either way, k of Table 6.1 on the column's own
// sides and the perimeter's W; eq. 6.42 for a circular column whose perimeter the base
// leaves whole. False when a W or the column's sides it needs are not known.
bool betaInterno(const RisulPunz& p, const GeometriaBeta& g, LetturaBeta& l)
{
    const std::array<double, 2> M = momentiLetti(p, g, pilastroInterno);
    if (!(g.azioneN > 0))
        return false;
    if (g.cerchioIntero) {
        l.circolare = true;
        l.valore = betaEq642(M, g.azioneN, g.diametro, g.a, l.e);
        return true;
    }
    l.termini = termini(p, g, M, false);
    if (!l.termini.noti)
        return false;
    l.valore = 1 + l.termini.t[0] + l.termini.t[1];
    return true;
}

// The edge column's beta that a corner column off its edges weighs where it leaves the edge
// across c(2 - j) and keeps the one across c(j + 1) (EN 1992-1-1 6.4.3(4)): the eccentricity
// across that edge towards it by eq. 6.39 (k of c1/2c2), towards the inside u/u*, the
// larger, and the one along the edge by its own term either way. False when a W or the
// column's sides it needs are not known.
bool betaBordoRestante(const RisulPunz& p, const GeometriaBeta& g, int j, LetturaBeta& l)
{
    if (!(g.azioneN > 0) || !(g.ridotto > 0))
        return false;
    const std::array<double, 2> fuori = momentiLetti(p, g, pilastroAngolo), ovunque = momentiLetti(p, g, pilastroInterno);
    std::array<double, 2> M = ovunque;
    M[j] = fuori[j];
    l.termini = termini(p, g, M, true);
    if (!l.termini.noti)
        return false;
    const double rapporto = g.lunghezza / g.ridotto;
    const TerminiBeta& t = l.termini;
    l.valore = (t.presi[j] ? std::max(rapporto, 1 + t.t[j]) : rapporto) + t.t[1 - j];
    return true;
}

// A corner column off its edges: the corner reading, the edge reading of each edge the
// column keeps and the inner one, linear in each edge's weight; only the readings whose
// weight is not 0. A reading whose W or sides are not known takes the value the stored
// beta leaves it, the others as worked.
void angoloStaccato(const RisulPunz& p, const GeometriaBeta& g, LettureBeta& r)
{
    const double w1 = g.pesi[0], w2 = g.pesi[1];
    auto& l = r.letture;
    l[0].peso = (1 - w1) * (1 - w2);
    l[1].peso = (1 - w1) * w2;
    l[2].peso = w1 * (1 - w2);
    l[3].peso = w1 * w2;
    l[0].valore = r.betaA;
    bool noti[4] = {true, betaBordoRestante(p, g, 0, l[1]), betaBordoRestante(p, g, 1, l[2]), betaInterno(p, g, l[3])};
    for (int x = 0; x < 4; ++x) {
        if (!(l[x].peso > 0) || noti[x])
            continue;
        double resto = p.beta;
        for (int y = 0; y < 4; ++y)
            if (y != x && l[y].peso > 0)
                resto -= l[y].peso * l[y].valore;
        l[x].valore = resto / l[x].peso;
        l[x].ricavata = true;
    }
}

// An edge column off its edge: beta goes from the edge column's reading to the inner
// column's by how far the column stands off; the inner one, where it cannot be worked,
// is what the stored beta leaves it.
void bordoStaccato(const RisulPunz& p, const GeometriaBeta& g, LettureBeta& r)
{
    const double w = g.pesi[0];
    auto& l = r.letture;
    l[0].peso = 1 - w;
    l[0].valore = r.betaA;
    l[3].peso = w;
    l[3].valore = (p.beta - (1 - w) * r.betaA) / w;
    if (!betaInterno(p, g, l[3]))
        l[3].ricavata = true;
}
}  // namespace

bool cerchioIntero(double raggio, double a, const std::array<double, 4>& sbalzi)
{
    return raggio > 0 && raggio + a <= *std::min_element(sbalzi.begin(), sbalzi.end());
}

double termineEq639(double k, double M, double u, double V, double W)
{
    return std::fabs(k * M * u / (V * W));
}

double betaEq642(const std::array<double, 2>& M, double V, double D, double a, double& e)
{
    e = std::hypot(M[0], M[1]) / V;
    return 1 + 0.6 * std::numbers::pi * e / (D + 2 * a);
}

ClasseLetta classeDaiBordi(int posizione, const double luci[4], double d, double lx, double ly)
{
    ClasseLetta c;
    bordiVicini(luci, c.vicino, c.altro);
    auto limite = [&](int j) { return limiteBordoVicino(d, luci[opposto[j]]); };
    c.limiteVicino = limite(c.vicino);
    if (c.altro >= 0)
        c.limiteAltro = limite(c.altro);
    const std::array<int, 2> bordi = bordiNelRiferimento(posizione, luci);
    if (posizione == pilastroBordo || posizione == pilastroAngolo)
        for (int i = 0; i < 2; ++i) {
            const int j = bordi[i];
            if (j < 0)
                continue;
            c.conPeso[i] = true;
            c.luce[i] = luci[j];
            c.limite[i] = limiteBordoVicino(d, luci[opposto[j]]);
            c.pesi[i] = c.limite[i] > 0 ? std::clamp(std::max(luci[j], 0.0) / c.limite[i], 0.0, 1.0) : 0.0;
        }
    const bool lungoX = bordi[0] >= 2;
    c.cx = lungoX ? lx : ly;
    c.cy = lungoX ? ly : lx;
    const double cx = c.cx, cy = c.cy;
    const std::array<double, 2>& w = c.pesi;
    c.lati = cx > 0 && cy > 0;
    c.u0Angolo = std::min(cx + cy, 3 * d);
    c.u0Bordo1 = cx + std::min(2 * cy, 3 * d);
    c.u0Bordo2 = cy + std::min(2 * cx, 3 * d);
    c.u0Intero = 2 * (cx + cy);
    c.u0Bordo = (1 - w[0]) * c.u0Bordo1 + w[0] * c.u0Intero;
    c.pesiU0 = {(1 - w[0]) * (1 - w[1]), (1 - w[0]) * w[1], w[0] * (1 - w[1]), w[0] * w[1]};
    c.u0Staccato = (1 - w[0]) * (1 - w[1]) * c.u0Angolo + (1 - w[0]) * w[1] * c.u0Bordo1 +
                   w[0] * (1 - w[1]) * c.u0Bordo2 + w[0] * w[1] * c.u0Intero;
    return c;
}

LettureBeta lettureBeta(const RisulPunz& p, const GeometriaBeta& g)
{
    LettureBeta r;
    r.usato = {usato(p, 0), usato(p, 1)};
    r.M = momentiLetti(p, g, p.posizione);
    r.termine = {termine(p, g, r.M, 0), termine(p, g, r.M, 1)};
    const bool bordo = p.posizione == pilastroBordo || p.posizione == pilastroAngolo;
    if (bordo && g.ridotto > 0)
        r.rapporto = g.lunghezza / g.ridotto;
    if (p.posizione == pilastroDueBordiOpposti || p.posizione == pilastroTreBordi) {
        r.forma = FormaBeta::traDueBordi;
        return r;
    }
    const bool senzaTermini = p.posizione == pilastroInterno && !r.usato[0] && !r.usato[1];
    if (senzaTermini && p.beta != 1) {
        r.forma = FormaBeta::circolare;
        r.eCerchio = g.azioneN != 0 ? std::hypot(r.M[0], r.M[1]) / g.azioneN : 0;
        return r;
    }
    if (bordo)
        r.betaA = betaBordo(p, g, r.M);
    if (p.posizione == pilastroAngolo && (g.pesi[0] > 0 || g.pesi[1] > 0) && g.ridotto > 0) {
        r.forma = FormaBeta::angoloStaccato;
        angoloStaccato(p, g, r);
    } else if (p.posizione == pilastroBordo && g.pesi[0] > 0 && g.ridotto > 0) {
        r.forma = FormaBeta::bordoStaccato;
        bordoStaccato(p, g, r);
    } else {
        r.forma = senzaTermini ? FormaBeta::senzaMomenti : FormaBeta::formula;
    }
    for (int i = 0; i < 2; ++i) {
        // The check's frame has its origin on the column: the column stands at minus the
        // centroid from it. Along c1 the eccentricity is along y, along c2 along x. An
        // offset below a micrometre is none (as beta takes it).
        r.fuori[i] = bordo && (i == 0 || p.posizione == pilastroAngolo);
        const double s = p.baricentro[i == 0 ? 1 : 0];
        r.e[i] = std::fabs(s) > 1e-3 ? (r.fuori[i] ? s : -s) : 0.0;
        r.conMomento[i] = r.usato[i] || (r.fuori[i] && (std::fabs(s) > 1e-3 || p.mEd[i] != 0));
    }
    if (bordo && g.ridotto > 0) {
        // EN 1992-1-1 6.4.3(4) and (5) give u/u* for an eccentricity towards the inside; the
        // column's offset from the centroid of a perimeter cut by the edges is an
        // eccentricity outwards, for which eq. 6.39 holds: the larger is kept.
        const double t1 = p.posizione == pilastroAngolo ? r.termine[1] : 0;
        r.eq639 = 1 + r.termine[0] + t1;
        r.eq639Oltre = r.eq639 > r.rapporto;
    }
    return r;
}
