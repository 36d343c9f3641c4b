// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

#include "footing/letture_beta.h"
#include "footing/memoria_perimetri.h"
#include "footing/perimetro_punzonamento.h"
#include "foundation/diagnostica.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {
constexpr double trascurabile = 1e-4;
// Below a micrometre an offset of the column from a perimeter's centroid is the rounding
// of the two centroids of a perimeter symmetric about the column.
constexpr double scartoTrascurabile = 1e-3;

// The column's centroid, kept with the block's perimeters where they are kept.
std::pair<double, double> baricentroPilastro(const DatiPerimPunz& b)
{
    std::optional<std::array<double, 2>>* tenuto = b.perimetri ? &b.perimetri->baricentroPilastro : nullptr;
    if (tenuto && *tenuto)
        return {(**tenuto)[0], (**tenuto)[1]};
    double xc, yc, area;
    baricentroPoligono(b.pilastro, xc, yc, area);
    if (tenuto)
        *tenuto = std::array<double, 2>{xc, yc};
    return {xc, yc};
}

double scarto(double s)
{
    return std::fabs(s) > scartoTrascurabile ? s : 0;
}

struct Beta {
    DatiPerimPunz& b;
    const PerimetroW& w;
    RisulPunz& r;
    double xc = 0, yc = 0;   // centroid of the column

    double kFlag() const
    {
        return b.tipoPilastro == sezCircolare || b.tipoPilastro == sezCircolareCava ? 0 : 1;
    }
    // W about the axis along x (i = 0, eccentricity along y) or along y (i = 1) through
    // the centroid of the perimeter.
    double wAsse(int i) const
    {
        if (w.wAssi && (*w.wAssi)[i])
            return *(*w.wAssi)[i];
        double xG = r.baricentro[0], yG = r.baricentro[1];
        double W = i == 0 ? moduloW1(xG - 100, yG, xG + 100, yG, w, b.cy, b.cx)
                          : moduloW1(xG, yG - 100, xG, yG + 100, w, b.cx, b.cy);
        if (w.wAssi)
            (*w.wAssi)[i] = W;
        return W;
    }
    // The moments about the centroid that beta takes, along c1 and c2, for a column of
    // the class given.
    std::array<double, 2> momenti(int posizione) const
    {
        return momentiBeta(posizione, xc - r.baricentro[0], yc - r.baricentro[1], b.mEdY, b.mEdX,
                           r.vEdRid);
    }
    // k M u / (VEd,red W) of eq. 6.39 along axis i, k of the sizes c1 along the
    // eccentricity and c2 across it; 0 without a moment, -1 when W has no value.
    double termine(int i, double M, double c1, double c2)
    {
        if (!(M > trascurabile))
            return 0;
        r.k12[i] = fattoreKPunz(c1, c2, 1);
        r.w12[i] = wAsse(i);
        if (!(r.w12[i] > 0))
            return -1;
        return termineEq639(r.k12[i], M, r.u, r.vEdRid, r.w12[i]);
    }
    double interno(int posizione);
    double bordo(int i);
    double angolo();
    double staccato(double beta);
    double angoloStaccato(double beta);
};

// Eq. 6.39 with both moments about the perimeter's centroid; where an edge cuts the
// perimeter the column stands off that centroid and its load is eccentric by as much.
double Beta::interno(int posizione)
{
    const std::array<double, 2> M = momenti(posizione);
    if (kFlag() == 1 || !w.tuttiInterni) {
        double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
        return t1 < 0 || t2 < 0 ? 0 : 1 + t1 + t2;
    }
    // Circular inner column, EN 1992-1-1 eq. 6.42 with the perimeter at a.
    double D = 2 * b.raggioPilastro;
    if (r.vEdRid == 0 || D + 2 * w.a == 0) {
        if (b.diagnostiche)
            b.diagnostiche->errore("punzonamento", 20091);
        return 0;
    }
    double e;
    return betaEq642(M, r.vEdRid, D, w.a, e);
}

// Edge column (EN 1992-1-1 6.4.3(4)) on the edge across c1 (i = 0: x along the edge, the
// base towards +y) or across c2 (i = 1: y along it, the base towards +x): the eccentricity
// towards the inside gives u/u*, one outwards eq. 6.39; beta is the larger, so that it is
// continuous in the moment and never below either reading. A moment along the edge adds
// its own term (eq. 6.44), either way. k of c1/2c2 across the edge, its mirror along it.
double Beta::bordo(int i)
{
    const std::array<double, 2> fuori = momenti(pilastroAngolo), ovunque = momenti(pilastroInterno);
    std::array<double, 2> M = ovunque;
    M[i] = fuori[i];
    const double t[2] = {termine(0, M[0], 0.5 * b.cy, b.cx), termine(1, M[1], 0.5 * b.cx, b.cy)};
    if (t[0] < 0 || t[1] < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t[i]) + t[1 - i];
}

// Corner column, the base towards +x and +y (EN 1992-1-1 6.4.3(5)): u/u* for
// eccentricities towards the inside, eq. 6.39 for those outwards, the larger of the two.
double Beta::angolo()
{
    const std::array<double, 2> M = momenti(b.posizione);
    double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t1 + t2);
}

// An edge column off its edge, by the weight w of how far off it stands (0 on the edge, 1
// at the limit of the near edges): (1 - w) times the edge column's beta above and w times
// the inner column's, eq. 6.39 with the signed eccentricity of the load about the
// perimeter's centroid (the column's offset from it less the column's own moment over
// VEd,red, 6.4.3(3)), which is what the inner column just beyond the limit takes on the
// same perimeter. A column on the edge keeps 6.4.3(4), which allows u/u* alone for a
// moment pointing inwards; the two meet at the limit. k kept is the edge reading's (-1 on
// an axis it takes no term on); W is the perimeter's own, the same number for every
// reading, and is kept on every axis any reading takes a term on, so that each reading
// can be printed with its values.
double Beta::staccato(double beta)
{
    const double w = pesiStaccatoPilastro(b)[0];
    if (!(w > 0))
        return beta;
    const std::array<double, 2> k = r.k12;
    const double interno = Beta::interno(pilastroInterno);
    r.k12 = k;
    if (!(interno > 0))
        return 0;
    return (1 - w) * beta + w * interno;
}

// A corner column off its edges, w1 off the edge across c1 and w2 off the one across c2:
// each edge's weight moves beta as the edge column's does, from the reading with that edge
// to the one without it, the other edge as it is. The corner reading (6.4.3(5)) without
// the edge across c1 is the edge column's on the edge across c2 (6.4.3(4)), without both
// the inner column's (6.4.3(3)); linear in each weight, beta is
//   (1 - w1)(1 - w2) beta_corner + (1 - w1) w2 beta_edge1 + w1 (1 - w2) beta_edge2
//   + w1 w2 beta_inner,
// which is the corner reading on both edges, the edge column's blend of the edge left
// where the column reaches the limit of the other (its class turns to the edge column
// there, and beta does not step), and the inner reading at the limit of both. A reading
// whose weight is 0 is not taken. u, u*, k and W as in staccato.
double Beta::angoloStaccato(double beta)
{
    const std::array<double, 2> w = pesiStaccatoPilastro(b);
    if (!(w[0] > 0) && !(w[1] > 0))
        return beta;
    const std::array<double, 2> k = r.k12;
    const double pesi[3] = {(1 - w[0]) * w[1], w[0] * (1 - w[1]), w[0] * w[1]};
    double somma = (1 - w[0]) * (1 - w[1]) * beta;
    for (int j = 0; j < 3; ++j) {
        if (!(pesi[j] > 0))
            continue;
        const double lettura = j < 2 ? bordo(j) : interno(pilastroInterno);
        if (!(lettura > 0)) {
            r.k12 = k;
            return 0;
        }
        somma += pesi[j] * lettura;
    }
    r.k12 = k;
    return somma;
}

// The weights of pesiStaccatoPilastro, worked from the block's column, base and depth.
std::array<double, 2> pesiStaccatoBordi(const DatiPerimPunz& b)
{
    std::array<double, 2> w = {0, 0};
    if (b.posizione != pilastroBordo && b.posizione != pilastroAngolo)
        return w;
    for (int j = 0; j + 1 < b.base.n() && j < static_cast<int>(b.bordiToccati.size()); ++j)
        if (b.bordiToccati[j]) {
            // In the frame of an edge or corner column the edges it stands near run along x
            // (across c1) and along y (across c2).
            const double dx = b.base.x[j + 1] - b.base.x[j], dy = b.base.y[j + 1] - b.base.y[j];
            w[std::fabs(dx) >= std::fabs(dy) ? 0 : 1] = pesoStaccatoDato(b.pesiStaccato, b.pilastro, b.base, j, b.d);
        }
    return w;
}
} // namespace

std::array<double, 2> momentiBeta(int posizione, double ex, double ey, double mEdY, double mEdX,
                                  double vEd)
{
    // Along +y and +x: a load at the column displaced by (My, -Mx) / N from it.
    const double sy = scarto(ey) * vEd - mEdY, sx = scarto(ex) * vEd + mEdX;
    switch (posizione) {
    case pilastroInterno: return {std::fabs(sy), std::fabs(sx)};
    case pilastroBordo: return {-sy, std::fabs(sx)};
    case pilastroAngolo: return {-sy, -sx};
    default: return {0, 0};
    }
}

std::array<double, 2> pesiStaccatoPilastro(const DatiPerimPunz& b)
{
    std::optional<std::array<double, 2>>* tenuti = b.perimetri ? &b.perimetri->pesiBeta : nullptr;
    if (tenuti && *tenuti)
        return **tenuti;
    const std::array<double, 2> w = pesiStaccatoBordi(b);
    if (tenuti)
        *tenuti = w;
    return w;
}

int calcBetaPunz(DatiPerimPunz& b, const PerimetroW& perimetro)
{
    RisulPunz& r = b.perimetro;
    r.beta = 1;
    r.k12 = {-1, -1};
    r.w12 = {-1, -1};
    Beta calc{b, perimetro, r};
    std::tie(calc.xc, calc.yc) = baricentroPilastro(b);
    double beta;
    switch (b.posizione) {
    case pilastroInterno: beta = calc.interno(pilastroInterno); break;
    case pilastroBordo: beta = calc.staccato(calc.bordo(0)); break;
    case pilastroAngolo: beta = calc.angoloStaccato(calc.angolo()); break;
    case pilastroDueBordiOpposti:
    case pilastroTreBordi: beta = 1; break;
    default: return 0;
    }
    // Near its edges (within the limit of the near edges, where the edges cut the basic
    // perimeter) beta is never below u/u*, EN 1992-1-1 6.4.3(4) and (5)'s reading for an
    // eccentricity towards the inside: the inner reading a column off its edges weighs in
    // can be smaller where a moment towards the inside cancels the column's offset from the
    // centroid. Off the edges u* moves out to them with the weights, so that u/u* is 1 at
    // the limit of the near edges.
    // A reading that failed (0) stays failed.
    if ((b.posizione == pilastroBordo || b.posizione == pilastroAngolo) && r.uRidotto > 0 && beta >= 1)
        beta = std::max(beta, r.u / r.uRidotto);
    // beta amplifies: a value below 1 or no number at all (a degenerate W or u* = 0)
    // would pass the perimeter for less than its action.
    if (!(beta >= 1) || !std::isfinite(beta))
        return 0;
    r.beta = beta;
    return 1;
}
