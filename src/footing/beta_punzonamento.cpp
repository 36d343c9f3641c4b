// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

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
    // The moments about the centroid that beta takes, along c1 and c2.
    std::array<double, 2> momenti() const
    {
        return momentiBeta(b.posizione, xc - r.baricentro[0], yc - r.baricentro[1], b.mEdY, b.mEdX,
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
    double interno();
    double bordo();
    double angolo();
};

// Eq. 6.39 with both moments about the perimeter's centroid; where an edge cuts the
// perimeter the column stands off that centroid and its load is eccentric by as much.
double Beta::interno()
{
    const std::array<double, 2> M = momenti();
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

// Edge column, x along the edge, the base towards +y (EN 1992-1-1 6.4.3(4)): eq. 6.44,
// u/u* for the eccentricity across the edge and eq. 6.39's term for the one along it. Eq.
// 6.39 (6.4.3(3)) holds for any eccentricity about the perimeter's centroid, the column's
// offset from it included, with Table 6.1's k of the column's own sides as for an inner
// column: beta is the larger of the two readings, continuous in the moment, and at the
// limit of the near edges, where u* = u, the inner column's beta.
double Beta::bordo()
{
    const std::array<double, 2> M = momenti();
    double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t1) + t2;
}

// Corner column, the base towards +x and +y (EN 1992-1-1 6.4.3(5)): u/u* (eq. 6.45) or eq.
// 6.39 with both eccentricities, the larger of the two.
double Beta::angolo()
{
    const std::array<double, 2> M = momenti();
    double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t1 + t2);
}
} // namespace

std::array<double, 2> momentiBeta(int posizione, double ex, double ey, double mEdY, double mEdX,
                                  double vEd)
{
    // Along +y and +x: a load at the column displaced by (My, -Mx) / N from it.
    const double sy = scarto(ey) * vEd - mEdY, sx = scarto(ex) * vEd + mEdX;
    switch (posizione) {
    case pilastroInterno:
    case pilastroBordo:
    case pilastroAngolo: return {std::fabs(sy), std::fabs(sx)};
    default: return {0, 0};
    }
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
    case pilastroInterno: beta = calc.interno(); break;
    case pilastroBordo: beta = calc.bordo(); break;
    case pilastroAngolo: beta = calc.angolo(); break;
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
