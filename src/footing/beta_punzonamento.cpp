// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

#include "foundation/diagnostica.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double trascurabile = 1e-4;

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
    double wAsseX() const { return wAsse(0); }
    double wAsseY() const { return wAsse(1); }
    // k M u / (VEd,red W) of eq. 6.39.
    double termine(double k, double M, double W) const
    {
        return std::fabs(k * M * r.u / (r.vEdRid * W));
    }
    double fuori(int i, double scarto, double mFuori, double c1, double c2);
    double interno();
    double bordo();
    double angolo();
};

double Beta::interno()
{
    bool conMy = std::fabs(b.mEdY) > trascurabile, conMx = std::fabs(b.mEdX) > trascurabile;
    if (conMy) {
        r.k12[0] = fattoreKPunz(b.cy, b.cx, 1);
        r.w12[0] = wAsseX();
    }
    if (conMx) {
        r.k12[1] = fattoreKPunz(b.cx, b.cy, 1);
        r.w12[1] = wAsseY();
    }
    if (kFlag() == 1 || !w.tuttiInterni)
        return 1 + (conMy ? termine(r.k12[0], b.mEdY, r.w12[0]) : 0) +
               (conMx ? termine(r.k12[1], b.mEdX, r.w12[1]) : 0);
    // Circular inner column, EN 1992-1-1 eq. 6.42 with the perimeter at a.
    double D = 2 * b.raggioPilastro;
    if (r.vEdRid == 0 || D + 2 * w.a == 0) {
        if (b.diagnostiche)
            b.diagnostiche->errore("punzonamento", 20091);
        return 0;
    }
    double e = std::hypot(b.mEdY, b.mEdX) / r.vEdRid;
    return 1 + 0.6 * std::numbers::pi * e / (D + 2 * w.a);
}

// Term of eq. 6.39 for the moment about the perimeter's centroid whose eccentricity
// points outwards along axis i (0: along y, 1: along x): the column's load stands off
// that centroid towards the free edge by scarto, so the moment is scarto VEd,red plus the
// column's own moment mFuori (outwards positive). An inward moment smaller than that
// only lessens it: beta moves continuously through a vanishing moment of either sign.
// -1 when W has no value.
double Beta::fuori(int i, double scarto, double mFuori, double c1, double c2)
{
    double M = std::fabs(scarto * r.vEdRid) + mFuori;
    if (!(M > trascurabile))
        return 0;
    r.k12[i] = fattoreKPunz(c1, c2, 1);
    r.w12[i] = wAsse(i);
    if (!(r.w12[i] > 0))
        return -1;
    return termine(r.k12[i], M, r.w12[i]);
}

// Edge column, x along the edge, the base towards +y (EN 1992-1-1 6.4.3(4)): the
// eccentricity towards the inside gives u/u*, one outwards eq. 6.39; beta is the larger,
// so that it is continuous in the moment and never below either reading. A moment along
// the edge adds its own term (eq. 6.44).
double Beta::bordo()
{
    double t1 = fuori(0, r.baricentro[1] - yc, b.mEdY, 0.5 * b.cy, b.cx);
    if (t1 < 0)
        return 0;
    double t2 = 0;
    if (std::fabs(b.mEdX) > trascurabile) {
        r.k12[1] = fattoreKPunz(0.5 * b.cx, b.cy, 1);
        r.w12[1] = wAsseY();
        if (!(r.w12[1] > 0))
            return 0;
        t2 = termine(r.k12[1], b.mEdX, r.w12[1]);
    }
    return std::max(r.u / r.uRidotto, 1 + t1) + t2;
}

// Corner column, the base towards +x and +y (EN 1992-1-1 6.4.3(5)): u/u* for
// eccentricities towards the inside, eq. 6.39 for those outwards, the larger of the two.
double Beta::angolo()
{
    double t1 = fuori(0, r.baricentro[1] - yc, b.mEdY, b.cy, b.cx);
    double t2 = fuori(1, r.baricentro[0] - xc, -b.mEdX, b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return 0;
    return std::max(r.u / r.uRidotto, 1 + t1 + t2);
}
} // namespace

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
