// Searches over the distance of the control perimeter from the column.
#include "footing/valuta_perimetro.h"

#include "footing/geometria_perimetro.h"
#include "footing/utilita_calcolo.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double puntoFallito = 1000.123;
constexpr int passateScansione = 100;
// Grid of the u_out scan (a/d): finer than any dip of the ratio between two crossings of 1.
constexpr double passoUout = 0.02;

// Which way the ratio crosses 1 at the perimeter searched: rising at the start of the
// punching bars, falling at u_out.
struct Attraversamento {
    bool sale;

    // Past the crossing: the side the perimeter found must lie on.
    bool oltre(double r) const { return sale ? r > 1 : r < 1; }
    // Within 1e-4 of 1 on that side.
    bool trovato(double r) const { return oltre(r) && std::fabs(r - 1) < 1e-4; }
    bool attraversa(double prec, double r) const { return !oltre(prec) && oltre(r); }
};

// One pass over a/d = lo + j (hi - lo)/10; the interval narrows round the point where the
// ratio crosses 1 in the wanted sense. hi itself is among the points: after a narrowing
// the crossing lies between lo and hi, and a crossing in the last tenth would otherwise
// never be seen. Returns 1 found, 0 failed evaluation, -1 go on.
int passataScansione(DatiPerimPunz& b, double& lo, double& hi, Attraversamento verso)
{
    double passo = (hi - lo) / 10, precedente = 0, xPrec = lo;
    for (int j = 0; j <= 10; ++j) {
        double x = lo + j * passo;
        double r = rapportoPerimetro(x, b);
        if (r == sentinellaPerimetro)
            return 0;
        if (j > 0 && verso.trovato(r))
            return 1;
        if (j > 0 && verso.attraversa(precedente, r)) {
            lo = xPrec;
            hi = x;
            return -1;
        }
        precedente = r;
        xPrec = x;
    }
    return -1;
}

int scansione(DatiPerimPunz& b, double lo, double hi, Attraversamento verso)
{
    bool racchiuso = false;
    for (int i = 0; i < passateScansione; ++i) {
        double loPrima = lo, hiPrima = hi;
        int esito = passataScansione(b, lo, hi, verso);
        if (esito >= 0)
            return esito;
        if (lo != loPrima || hi != hiPrima) {
            racchiuso = true;
            continue;
        }
        // The interval no longer narrows: every later pass would repeat this one. With a
        // crossing held between lo and hi the ratio jumps over the band round 1 there (a
        // straight part of the perimeter reaching a base edge leaves its length at once):
        // the perimeter at hi, past the crossing, is the one sought.
        if (!racchiuso)
            return 0;
        double r = rapportoPerimetro(hi, b);
        return r != sentinellaPerimetro && verso.oltre(r) ? 1 : 0;
    }
    return 0;
}
} // namespace

// EN 1992-1-1 eq. 6.52, as NTC 2018 takes it: the bars carry what the stress exceeds of
// 0.75 vRd,c. The earlier Italian codes and the foreign ones size them on the whole stress.
bool calcestruzzoConArmatura(Normativa codice)
{
    return codice == normativa::ntc2018 || codice == normativa::eurocodici;
}

double rapportoPerimetro(double aSuD, DatiPerimPunz& b)
{
    b.perimetro.aSuD = aSuD;
    if (!valutaPerimetro(b.d * aSuD, b))
        return sentinellaPerimetro;
    return b.perimetro.rapporto;
}

double aswPerimetro(double aSuD, DatiPerimPunz& b)
{
    b.perimetro.aSuD = aSuD;
    if (!valutaPerimetro(b.d * aSuD, b))
        return sentinellaPerimetro;
    const RisulPunz& r = b.perimetro;
    if (r.rapporto < 1)
        return 0;
    double v = calcestruzzoConArmatura(b.normativa) ? r.vEdTens - 0.75 * r.resistenza : r.vEdTens;
    // EN 1992-1-1 eq. 6.52 solved for Asw.
    return -v * r.u * b.d / (std::sin(b.alfa) * 1.5 * b.rappDSr * b.fywdEf);
}

int massimoGriglia(bool massimizza, double lo, double hi, double tolleranza, FunzionePerimetro f,
                   DatiPerimPunz& b, double& x, double& valore)
{
    double segno = massimizza ? 1 : -1;
    double migliore = -1e16 * segno, xMigliore = lo;
    bool convergenza = false;
    for (int passata = 0; passata < 10 && !convergenza; ++passata) {
        double xs[11], fs[11], passo = (hi - lo) / 10;
        int kMax = 0;
        for (int k = 0; k <= 10; ++k) {
            xs[k] = lo + k * passo;
            fs[k] = f(xs[k], b);
            if (fs[k] == sentinellaPerimetro)
                fs[k] = -puntoFallito * segno;
            if (segno * fs[k] > segno * fs[kMax])
                kMax = k;
        }
        if (segno * fs[kMax] > segno * migliore) {
            migliore = fs[kMax];
            xMigliore = xs[kMax];
        }
        double vicino = fs[kMax == 0 ? 1 : kMax - 1];
        if (std::fabs(fs[kMax]) != puntoFallito &&
            std::fabs((fs[kMax] - vicino) / fs[kMax]) < tolleranza) {
            migliore = fs[kMax];
            xMigliore = xs[kMax];
            convergenza = true;
        }
        lo = xs[std::max(kMax - 1, 0)];
        hi = xs[std::min(kMax + 1, 10)];
    }
    valore = migliore;
    x = xMigliore;
    f(x, b);
    // Every point failed: there is no perimeter to report, whatever the sentinel's value.
    if (std::fabs(valore) == puntoFallito)
        return 0;
    return valore == 0 ? 0 : 1;
}

int minimoBrent(double lo, double hi, double tolleranza, FunzionePerimetro f, DatiPerimPunz& b,
                double& x, double& minimo)
{
    // Brent, Algorithms for Minimization without Derivatives (1973), ch. 5.
    const double c = (3 - std::sqrt(5.0)) / 2, eps = std::sqrt(epsilonMacchina());
    double a = std::min(lo, hi), bb = std::max(lo, hi);
    double v = a + c * (bb - a), w = v, xx = v, e = 0, d = 0;
    double fx = f(xx, b);
    if (fx == sentinellaPerimetro || std::isnan(fx))
        return 0;
    double fv = fx, fw = fx;
    for (int passo = 0; passo < 500; ++passo) {
        double m = (a + bb) / 2, tol1 = eps * std::fabs(xx) + tolleranza, tol2 = 2 * tol1;
        if (std::fabs(xx - m) <= tol2 - (bb - a) / 2) {
            x = xx;
            minimo = fx;
            f(x, b);
            return 1;
        }
        double p = 0, q = 0, r = 0;
        if (std::fabs(e) > tol1) {
            r = (xx - w) * (fx - fv);
            q = (xx - v) * (fx - fw);
            p = (xx - v) * q - (xx - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            else
                q = -q;
            r = e;
            e = d;
        }
        if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - xx) && p < q * (bb - xx)) {
            d = p / q;
            double u = xx + d;
            if (u - a < tol2 || bb - u < tol2)
                d = xx < m ? tol1 : -tol1;
        } else {
            e = (xx < m ? bb : a) - xx;
            d = c * e;
        }
        double u = std::fabs(d) >= tol1 ? xx + d : xx + (d > 0 ? tol1 : -tol1);
        double fu = f(u, b);
        if (fu == sentinellaPerimetro || std::isnan(fu))
            return 0;
        if (fu <= fx) {
            (u < xx ? bb : a) = xx;
            v = w, fv = fw, w = xx, fw = fx, xx = u, fx = fu;
        } else {
            (u < xx ? a : bb) = u;
            if (fu <= fw || w == xx) {
                v = w, fv = fw, w = u, fw = fu;
            } else if (fu <= fv || v == xx || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return 0;
}

int cercaPerimetroCritico(DatiPerimPunz& b, double aMax)
{
    double x, valore;
    if (!massimoGriglia(true, 0.1, std::min(aMax / b.d, 2.0), 1e-4, rapportoPerimetro, b, x,
                        valore))
        return 0;
    b.perimetro.aSuD = x;
    return 1;
}

int cercaInizioArmatura(DatiPerimPunz& b, double aSuDCritico)
{
    int esito = scansione(b, 0.05, aSuDCritico, Attraversamento{true});
    if (!esito) {
        // Not found: the rows start from the critical perimeter, which needs bars.
        rapportoPerimetro(aSuDCritico, b);
    }
    return esito;
}

int cercaPerimetroUout(DatiPerimPunz& b, double aSuDCritico, double aMax)
{
    // Past 2d the resistance falls as 2d/a while the base's edges cut the perimeter short:
    // the ratio can dip below 1 and rise above it again. The rows must reach the farthest
    // perimeter that still needs them, whatever the actions' size: the scan runs from the
    // base's edge farthest from the column inwards, on a grid the actions do not move (so
    // a larger action can only move u_out outwards), to the first point that needs bars,
    // and the crossing beyond it is narrowed by bisection. A point without a perimeter, or
    // with more soil reaction than action inside it, carries nothing.
    auto rapporto = [&](double x) {
        double r = rapportoPerimetro(x, b);
        return r == sentinellaPerimetro ? 0.0 : r;
    };
    const double fine = aMax / b.d;
    // A critical perimeter at the base's far edge leaves no perimeter beyond it. The two
    // distances are worked along different paths (and a mirrored base gives aMax to the
    // last bit otherwise): within rounding they are one, else a footing and its mirror
    // image part on whether the edge itself is searched.
    if (!(fine - aSuDCritico > 1e-9 * fine)) {
        rapportoPerimetro(aSuDCritico, b);
        return 0;
    }
    double lo = aSuDCritico, hi = fine;
    for (int k = static_cast<int>(std::floor(fine / passoUout)); k * passoUout > aSuDCritico; --k) {
        const double x = k * passoUout;
        if (x < fine && rapporto(x) >= 1) {
            lo = x;
            break;
        }
        hi = std::min(hi, x);
    }
    double rHi = rapporto(hi);
    // Bars needed up to the base's edge: no u_out within it. The block is left on the
    // perimeter at the edge, which still needs them (on the critical one where that is the
    // edge's).
    if (rHi >= 1)
        return 0;
    // lo needs bars, hi does not: halve until hi is within 1e-4 below 1 or the interval
    // closes on a step of the ratio (cut lengths move in steps of the densifying).
    for (int i = 0; i < 60 && 1 - rHi >= 1e-4 && hi - lo > 1e-9; ++i) {
        const double m = (lo + hi) / 2, r = rapporto(m);
        if (r >= 1) {
            lo = m;
        } else {
            hi = m;
            rHi = r;
        }
    }
    // The interval closed on a step: where the perimeter that needs bars at lo is a
    // candidate of the clause that leaves no perimeter at hi (it ran onto the edges), the
    // ratio fell because that candidate is gone, not because its stress did. It needs the
    // bars out to the base's edge, as where every candidate is gone at once: a footing and
    // one a hair wider on one side, whose mirrored candidates end a hair apart, take one
    // verdict.
    if (1 - rHi >= 1e-4) {
        const double rLo = rapportoPerimetro(lo, b);
        if (rLo != sentinellaPerimetro && rLo >= 1 && candidatoSenzaPerimetro(hi * b.d, b, b.versoTenuto))
            return 0;
    }
    // Past the last perimeter that needs bars the base may leave no perimeter round the
    // column, only pieces of the outline it cuts off: then no perimeter within the base
    // ends the rows, and the block is left on the last one, which needs them.
    if (rapportoPerimetro(hi, b) == sentinellaPerimetro && !(b.perimetro.u > 0)) {
        rapportoPerimetro(lo, b);
        return 0;
    }
    return 1;
}

int cercaAswMassima(DatiPerimPunz& b, double aSuDCritico, double& asw)
{
    double lo = b.perimetro.aSuD, hi = aSuDCritico, h = 0.05 * (hi - lo);
    // hi - i h falls below lo after 21 tries; the count also bounds an empty interval.
    for (int i = 0; i <= 21; ++i) {
        double alto = hi - i * h, x, minimo;
        if (minimoBrent(lo, alto, 1e-5, aswPerimetro, b, x, minimo)) {
            b.perimetro.aSuD = x;
            asw = -minimo;
            return 1;
        }
        if (alto < lo)
            break;
    }
    return 0;
}
