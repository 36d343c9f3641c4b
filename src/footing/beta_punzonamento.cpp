// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

#include "foundation/diagnostica.h"
#include "sections/forma_sez.h"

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

// Edge column, x along the edge: an eccentricity towards the inside gives u/u*
// (6.4.3(4)); one outwards adds its moment about the perimeter's centroid. No moment at
// all is the limit of the inward case: the column still stands off the perimeter's
// centroid, so beta stays u/u* and does not drop to 1 as the moment vanishes.
double Beta::bordo()
{
    bool conMx = std::fabs(b.mEdX) > trascurabile;
    double parte = r.u / r.uRidotto;
    if (b.mEdY > trascurabile) {
        r.k12[0] = fattoreKPunz(0.5 * b.cy, b.cx, 1);
        r.w12[0] = wAsseX();
        double M = std::fabs(b.mEdY) + std::fabs((r.baricentro[1] - yc) * r.vEdRid);
        // A vanishing W would give no amplification at all: the point is not usable.
        if (!(std::fabs(r.vEdRid * r.w12[0]) > 0.01))
            return 0;
        parte = 1 + termine(r.k12[0], M, r.w12[0]);
    }
    if (!conMx)
        return parte;
    r.k12[1] = fattoreKPunz(0.5 * b.cx, b.cy, 1);
    r.w12[1] = wAsseY();
    if (r.w12[1] == 0)
        return b.mEdY > trascurabile ? parte : 0;
    return parte + termine(r.k12[1], b.mEdX, r.w12[1]);
}

// Corner column, base towards +x and +y: eccentricities towards the inside give u/u*,
// and so does a moment that vanishes (the limit of the inward case, 6.4.3(4)).
double Beta::angolo()
{
    double mY = b.mEdY, mX = b.mEdX;
    bool yFuori = mY > trascurabile, xFuori = mX < -trascurabile;
    if (!yFuori && !xFuori)
        return r.u / r.uRidotto;
    double t1 = 0, t2 = 0;
    if (yFuori) {
        r.k12[0] = fattoreKPunz(b.cy, b.cx, 1);
        r.w12[0] = wAsseX();
        t1 = termine(r.k12[0], std::fabs(mY) + std::fabs((r.baricentro[1] - yc) * r.vEdRid),
                     r.w12[0]);
    }
    if (xFuori) {
        r.k12[1] = fattoreKPunz(b.cx, b.cy, 1);
        r.w12[1] = wAsseY();
        t2 = termine(r.k12[1], std::fabs(mX) + std::fabs((r.baricentro[0] - xc) * r.vEdRid),
                     r.w12[1]);
    }
    if (yFuori && xFuori)
        return 1 + t1 + t2;
    return r.u / r.uRidotto + (yFuori ? t1 : t2);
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
