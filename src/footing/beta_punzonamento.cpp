// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

#include "footing/perimetro_punzonamento.h"
#include "foundation/diagnostica.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double trascurabile = 1e-4;
// Below a micrometre an offset of the column from a perimeter's centroid is the rounding
// of the two centroids of a perimeter symmetric about the column.
constexpr double scartoTrascurabile = 1e-3;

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
        return std::fabs(r.k12[i] * M * r.u / (r.vEdRid * r.w12[i]));
    }
    double interno(int posizione);
    double bordo();
    double angolo();
    double staccato(double beta);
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
    double e = std::hypot(M[0], M[1]) / r.vEdRid;
    return 1 + 0.6 * std::numbers::pi * e / (D + 2 * w.a);
}

// Edge column, x along the edge, the base towards +y (EN 1992-1-1 6.4.3(4)): the
// eccentricity towards the inside gives u/u*, one outwards eq. 6.39; beta is the larger,
// so that it is continuous in the moment and never below either reading. A moment along
// the edge adds its own term (eq. 6.44).
double Beta::bordo()
{
    const std::array<double, 2> M = momenti(b.posizione);
    double t1 = termine(0, M[0], 0.5 * b.cy, b.cx), t2 = termine(1, M[1], 0.5 * b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t1) + t2;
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

// A column near an edge, off it, by the weight w of how far off it stands (0 on the
// edge, 1 at the limit of the near edges; the least of its edges' at a corner, so that a
// column that leaves one edge of its corner stays on the other): (1 - w) times the edge
// or corner column's beta above and w times the inner column's, eq. 6.39 with the signed
// eccentricity of the load about the perimeter's centroid (the column's offset from it
// less the column's own moment over VEd,red, 6.4.3(3)), which is what the inner column
// just beyond the limit takes on the same perimeter. A column on the edge keeps 6.4.3(4)
// and (5), which allow u/u* alone for a moment pointing inwards; the two meet at the
// limit. k kept is the edge reading's (-1 on an axis it takes no term on); W is the
// perimeter's own, the same number for both readings, and is kept on every axis either
// reading takes a term on, so that the inner reading too can be printed with its values.
double Beta::staccato(double beta)
{
    const double w = pesoStaccatoPilastro(b);
    if (!(w > 0))
        return beta;
    const std::array<double, 2> k = r.k12;
    const double interno = Beta::interno(pilastroInterno);
    r.k12 = k;
    if (!(interno > 0))
        return 0;
    return (1 - w) * beta + w * interno;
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

double pesoStaccatoPilastro(const DatiPerimPunz& b)
{
    if (b.posizione != pilastroBordo && b.posizione != pilastroAngolo)
        return 0;
    double w = 1;
    bool bordo = false;
    for (int j = 0; j + 1 < b.base.n() && j < static_cast<int>(b.bordiToccati.size()); ++j)
        if (b.bordiToccati[j]) {
            const bool dato = j < static_cast<int>(b.pesiStaccato.size());
            w = std::min(w, dato ? b.pesiStaccato[j] : pesoStaccato(b.pilastro, b.base, j, b.d));
            bordo = true;
        }
    return bordo ? w : 0;
}

int calcBetaPunz(DatiPerimPunz& b, const PerimetroW& perimetro)
{
    RisulPunz& r = b.perimetro;
    r.beta = 1;
    r.k12 = {-1, -1};
    r.w12 = {-1, -1};
    Beta calc{b, perimetro, r};
    double area;
    baricentroPoligono(b.pilastro, calc.xc, calc.yc, area);
    double beta;
    switch (b.posizione) {
    case pilastroInterno: beta = calc.interno(pilastroInterno); break;
    case pilastroBordo: beta = calc.staccato(calc.bordo()); break;
    case pilastroAngolo: beta = calc.staccato(calc.angolo()); break;
    case pilastroDueBordiOpposti:
    case pilastroTreBordi: beta = 1; break;
    default: return 0;
    }
    // beta amplifies: a value below 1 or no number at all (a degenerate W or u* = 0)
    // would pass the perimeter for less than its action.
    if (!(beta >= 1) || !std::isfinite(beta))
        return 0;
    r.beta = beta;
    return 1;
}
