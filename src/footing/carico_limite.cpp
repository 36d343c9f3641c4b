#include "footing/base_calc.h"

#include "data/metodo_car_lim.h"
#include "footing/equilibrio.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double pi = M_PI;
using M = MetodoCarLim;

// Factors of one term of the formula: N, shape, depth, inclination, ground, base.
struct Fattori {
    double N = 0, s = 1, d = 1, i = 1, g = 1, b = 1;
    std::array<double, 6> comeArray() const { return {N, s, d, i, g, b}; }
};

double quadrato(double x) { return x * x; }

// Terzaghi's passive coefficient of the Ngamma term by friction angle (degrees), the values
// Bowles tabulates for Terzaghi 1943 (Foundation Analysis and Design, 5th ed.).
double kpGammaTerzaghi(double phi)
{
    static const double fi[11] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    static const double kp[11] = {10.8, 12.2, 14.7, 18.6, 25.0, 35.0, 52.0, 82.0, 141.0, 298.0, 800.0};
    return interpolaLineare(fi, kp, 11, phi);
}

// Everything the formulas share, formed once per case.
struct Calcolo {
    const CasoCaricoLimite& k;
    MetodoCarLim metodo;
    double phi = 0, phid = 0, tf = 0, kp1 = 0;
    bool piana = false, nonDrenato = false;
    double ca, c, cu, g, gsat, g1, gN, q = 0, qu = 0, qw = 0, D = 0, Af = 0;
    // The water's pressure qlim holds: qw, or none where the case takes it off the load.
    double qwInQlim = 0;
    // H: the horizontal load, the resultant of HB and HL (EN 1997-1 D.4; Vesic 1975).
    double H = 0;
    double alfaG, beta, eta, theta = pi / 2, mB = 0, mL = 0, m = 0, kk = 0;
    double kpg = 0, rg = 1.0;
    double zc = 1, zq = 1, zg = 1;
    Fattori fc, fq, fg;
    double qlim = 0;
    int esito = 0, stato = 1;
    // No effective base is left; the ground slopes more than the soil's friction angle.
    bool senzaBase = false, pendioOltrePhi = false;
    Diagnostiche& diagnostiche;

    Calcolo(const CasoCaricoLimite& caso, MetodoCarLim m, Diagnostiche& d) : k(caso), metodo(m), diagnostiche(d) {}
};

const char* condizione(int esito)
{
    switch (esito) {
    case -1: return "|H|>=|(V*tan(fi) + Af*ca)|";
    case -2: return "beta>fi";
    case -3: return "beta + eta > 90";
    case -4: return "iq<0";
    case -5: return "igamma<0";
    default: return "|H|>(Af*ca)";
    }
}

void nonApplicabile(Calcolo& c, int esito)
{
    c.esito = esito;
    c.qlim = 0.001;
    c.stato = -1;
    c.diagnostiche.errore("caricoLimite", 20075, condizione(esito));
}

// Terzaghi (1943) and Meyerhof (1963) have no factors for a sloping ground or a tilted
// base: computing as on flat ground would pass a base the slope weakens. The case is
// refused with the method and the inputs it cannot take.
bool senzaInclinazioni(Calcolo& c)
{
    const CasoCaricoLimite& k = c.k;
    const bool pendio = k.beta != 0, piano = k.eta != 0;
    if (!pendio && !piano)
        return true;
    std::string dati = pendio ? formatta("del piano campagna (%.2f°)", k.beta) : "";
    if (piano)
        dati += formatta(pendio ? " né di quella del piano di posa (%.2f°)" : "del piano di posa (%.2f°)", k.eta);
    c.esito = esitoSenzaInclinazioni;
    c.qlim = 0.001;
    c.stato = -1;
    c.diagnostiche.errore("caricoLimite", 20075,
                          formatta("il metodo di %s non tiene conto dell'inclinazione %s",
                                   c.metodo == M::terzaghi ? "Terzaghi" : "Meyerhof", dati));
    return false;
}

// Returns false when the case ends without writing the record.
bool terzaghi(Calcolo& c, double cc, double qq, double gg)
{
    const CasoCaricoLimite& k = c.k;
    if (c.D > k.B)
        c.esito = -7;
    // Terzaghi 1943: Nq = a² / (2 cos²(45° + phi/2)), a = e^((0.75 pi - phi/2) tan phi);
    // Nc = (Nq - 1) cot phi, 1.5 pi + 1 at phi = 0; Ngamma = tan phi / 2 (Kpgamma / cos² phi - 1).
    double a = std::exp((3 * pi / 4 - c.phid / 2) * c.tf);
    c.fq.N = a * a / (2 * quadrato(std::cos(pi / 4 + c.phid / 2)));
    c.fc.N = c.nonDrenato ? 3 * pi / 2 + 1 : (c.fq.N - 1) / c.tf;
    // The passive coefficient belongs to the same (design) angle as the rest of Ngamma.
    c.kpg = kpGammaTerzaghi(c.phid * 180 / pi);
    double cos2 = quadrato(std::cos(c.phid));
    if (cos2 == 0) {
        c.diagnostiche.errore("caricoLimite", 20090);
        return false;
    }
    c.fg.N = 0.5 * c.tf * (c.kpg / cos2 - 1);
    if (!k.nastro) {
        double maggiore = std::max(std::fabs(k.Bp), std::fabs(k.Lp));
        double r = maggiore < 1e-5 ? 0 : std::fabs(k.Bp - k.Lp) / maggiore * 100;
        // Terzaghi 1943 gives the square (sc 1.3, sgamma 0.8); more than 1 % apart the
        // factors go with B'/L' towards the strip's 1.
        if (r > 1) {
            c.fc.s = c.fq.s = 1 + 0.2 * k.Bp / k.Lp;
            c.fg.s = 1 - 0.3 * k.Bp / k.Lp;
        } else {
            c.fc.s = 1.3;
            c.fq.s = 1.0;
            c.fg.s = 0.8;
        }
    }
    c.qlim = cc * c.fc.N * c.fc.s * c.zc + c.fq.s * qq * c.fq.N * c.zq +
             0.5 * gg * k.Bp * c.fg.N * c.fg.s * c.zg * c.rg + (c.nonDrenato ? 0 : c.qwInQlim);
    if (c.esito == -7) {
        c.qlim = 0.001;
        c.stato = 0;
    }
    return true;
}

// Meyerhof 1963 (Can. Geotech. J. 1): Nq = e^(pi tan phi) Kp, Nc = (Nq - 1) cot phi (pi + 2
// at phi = 0), Ngamma = (Nq - 1) tan 1.4 phi; sc = 1 + 0.2 Kp B/L, dc = 1 + 0.2 sqrt(Kp) D/B,
// sq = sgamma = 1 + 0.1 Kp B/L, dq = dgamma = 1 + 0.1 sqrt(Kp) D/B, ic = iq = (1 - alpha°/90)²,
// igamma = (1 - alpha/phi)².
void meyerhof(Calcolo& c, double cc, double qq, double gg)
{
    const CasoCaricoLimite& k = c.k;
    c.fq.N = std::exp(pi * c.tf) * c.kp1 * c.kp1;
    c.fc.N = c.nonDrenato ? pi + 2 : (c.fq.N - 1) / c.tf;
    c.fg.N = (c.fq.N - 1) * std::tan(1.4 * c.phid);
    double kp = c.kp1 * c.kp1, r = k.Bp / k.Lp;
    c.fc.s = 1 + 0.2 * kp * r;
    c.fc.d = 1 + 0.2 * std::sqrt(kp) * c.D / k.B;
    c.fc.i = c.fq.i = quadrato(1 - c.alfaG / 90);
    if (c.nonDrenato) {
        c.fq.s = c.fg.s = 1;
        c.fq.d = c.fg.d = 1;
        c.fg.i = 0;
    } else {
        c.fq.s = c.fg.s = 1 + 0.1 * kp * r;
        c.fq.d = c.fg.d = 1 + 0.1 * std::sqrt(kp) * c.D / k.B;
        // Meyerhof 1963: a load inclined at or beyond phi leaves no Ngamma term; the square
        // would rise again past it.
        c.fg.i = c.alfaG >= c.phi ? 0.0 : quadrato(1 - c.alfaG / c.phi);
    }
    bool verticale = std::fabs(c.alfaG) < 0.1;
    auto f = [&](const Fattori& x) { return verticale ? x.d : x.i; };
    c.qlim = cc * c.fc.N * c.fc.s * f(c.fc) * c.zc + qq * c.fq.N * c.fq.s * f(c.fq) * c.zq +
             0.5 * gg * k.Bp * c.fg.N * c.fg.s * f(c.fg) * c.zg * c.rg + (c.nonDrenato ? 0 : c.qwInQlim);
}

// Undrained Hansen (2), Brinch-Hansen (3), Vesic (4), EC7 (5). False: record not written.
bool generaleNonDrenato(Calcolo& c, bool forma)
{
    const CasoCaricoLimite& k = c.k;
    const MetodoCarLim met = c.metodo;
    const double r = k.Bp / k.Lp, H = c.H;
    c.fc.N = 5.14;   // pi + 2 (Prandtl)
    // Hansen 1970 at phi = 0 adds primed factors: sc' = 0.2 B'/L', dc' = 0.4 k,
    // gc' = beta°/147, bc' = eta°/147.
    if (met == M::hansen || met == M::vesic) {
        c.fc.s = forma ? 0.2 * r : 0;
        c.fc.d = 0.4 * c.kk;
        c.fc.g = k.beta / 147;
        c.fc.b = k.eta / 147;
    } else {
        // EN 1997-1 D.3: sc = 1 + 0.2 B'/L' (1.2 square), bc = 1 - 2 alpha/(pi + 2); Brinch-Hansen
        // takes the same, with a depth factor.
        c.fc.s = !forma ? 1.0 : met == M::brinchHansen || std::fabs(k.Bp - k.Lp) > 0.1 ? 1 + 0.2 * r : 1.2;
        c.fc.d = met == M::ec7 ? 1 : 1 + 0.4 * c.kk;   // EN 1997-1 D.3: no depth factor
        c.fc.g = 1 - 2 * c.beta / (pi + 2);
        c.fc.b = 1 - 2 * c.eta / (pi + 2);
    }
    if (met != M::ec7 && c.ca == 0) {
        c.diagnostiche.errore("caricoLimite", 20089);
        return false;
    }
    if (met == M::ec7 && c.cu == 0) {
        c.diagnostiche.errore("caricoLimite", 20088);
        return false;
    }
    if ((met == M::hansen && std::fabs(c.Af * c.ca) < H) || (met == M::ec7 && std::fabs(c.Af * c.cu) < H)) {
        nonApplicabile(c, -6);
        return true;
    }
    // ic: Brinch-Hansen 1 - m H/(A' ca Nc), Vesic 1975 m H/(A' ca Nc) (primed), EN 1997-1 D.3
    // 0.5 (1 + sqrt(1 - H/(A' cu))), Hansen 1970 0.5 - 0.5 sqrt(1 - H/(A' ca)) (primed); H the
    // resultant of HB and HL.
    switch (met) {
    case M::brinchHansen: c.fc.i = 1 - c.m * H / std::fabs(c.Af * c.ca * c.fc.N); break;
    case M::ec7: c.fc.i = 0.5 * (1 + std::sqrt(1 - H / std::fabs(c.Af * c.cu))); break;
    case M::hansen: c.fc.i = 0.5 * (1 - std::sqrt(1 - H / std::fabs(c.Af * c.ca))); break;
    default: c.fc.i = c.m * H / std::fabs(c.Af * c.ca * c.fc.N); break;
    }
    const Fattori& f = c.fc;
    if (met == M::brinchHansen) {
        c.qlim = c.cu * f.N * f.s * f.i * f.d * f.g * f.b * c.zc + c.qu;
        if (std::fabs(c.beta) > 0.1) {
            c.fg.N = -2 * std::sin(c.beta);
            c.fg.s = 1 - 0.4 * r;
            c.qlim += 0.5 * c.gsat * k.Bp * c.fg.N * c.fg.s * c.zg * c.rg;
        }
    } else if (met == M::ec7) {
        c.qlim = c.zc * f.N * c.cu * f.s * f.i * f.d * f.g * f.b + c.qu;
    } else {
        c.qlim = c.zc * f.N * c.cu * (1 + f.s + f.d - f.i - f.g - f.b) + c.qu;
    }
    return true;
}

void generaleDrenato(Calcolo& c, bool forma)
{
    const CasoCaricoLimite& k = c.k;
    const MetodoCarLim met = c.metodo;
    const bool hansen = met == M::hansen, ec7 = met == M::ec7, bhEc7 = met == M::brinchHansen || ec7;
    double r = k.Bp / k.Lp, tf = c.tf, sinf = std::sin(c.phid);
    Fattori &fc = c.fc, &fq = c.fq, &fg = c.fg;
    // EN 1997-1 D.4 (Prandtl-Reissner): Nq = e^(pi tan phi) tan²(45° + phi/2), Nc = (Nq - 1) cot phi.
    fq.N = std::exp(pi * tf) * c.kp1 * c.kp1;
    fc.N = (fq.N - 1) / tf;
    double ntf = fc.N * tf;
    // EN 1997-1 D.4 takes the effective cohesion, not the adhesion, in the inclination, and H
    // the resultant of the horizontal load, whatever its direction.
    double Hd = c.H, Vd = std::fabs(k.N + c.Af * (ec7 ? c.c : c.ca) / tf);
    // Ngamma: Hansen 1970 1.5 (Nq - 1) tan phi, EN 1997-1 D.4 2 (Nq - 1) tan phi, Vesic 1973
    // 2 (Nq + 1) tan phi.
    fg.N = hansen ? 1.5 * (fq.N - 1) * tf : ec7 ? 2 * (fq.N - 1) * tf : 2 * (fq.N + 1) * tf;

    fc.s = fq.s = fg.s = 1;
    if (forma) {
        if (met == M::brinchHansen) {
            // Meyerhof's shape factors, Kp = (1 + sin phi)/(1 - sin phi).
            double rr = (1 + sinf) * k.Bp / ((1 - sinf) * k.Lp);
            fc.s = 1 + 0.2 * rr;
            fq.s = fg.s = 1 + 0.1 * rr;
        } else if (ec7) {
            // EN 1997-1 D.4: sq = 1 + (B'/L') sin phi, sgamma = 1 - 0.3 B'/L', sc = (sq Nq - 1)/(Nq - 1).
            bool rettangolo = std::fabs(k.Bp - k.Lp) > 0.1;
            fq.s = rettangolo ? 1 + r * sinf : 1 + sinf;
            fg.s = rettangolo ? 1 - 0.3 * r : 0.7;
            fc.s = (fq.s * fq.N - 1) / (fq.N - 1);
        } else {
            // Hansen 1970, Vesic 1975: sc = 1 + (Nq/Nc) B'/L', sgamma = 1 - 0.4 B'/L'.
            fc.s = k.nastro ? 1 : 1 + (fq.N / fc.N) * r;
            // Hansen 1970 takes sin phi, Vesic 1973 tan phi.
            fq.s = 1 + r * (hansen ? sinf : tf);
            fg.s = 1 - 0.4 * r;
        }
    }
    // Hansen 1970: dq = 1 + 2 tan phi (1 - sin phi)² k, dc = 1 + 0.4 k (Brinch-Hansen
    // dq - (1 - dq)/(Nc tan phi)). EN 1997-1 Annex D has no depth factors.
    fq.d = ec7 ? 1 : 1 + 2 * tf * quadrato(1 - sinf) * c.kk;
    fc.d = ec7 ? 1 : met == M::brinchHansen ? fq.d - (1 - fq.d) / ntf : 1 + 0.4 * c.kk;
    fg.d = 1;

    // A horizontal force beyond the vertical one leaves nothing of the inclination
    // factors; a fractional power of the negative remainder would give no number.
    // Hansen 1970 with the exponents 5: iq = (1 - 0.5 H/V)^5, igamma = (1 - (0.7 - eta°/450) H/V)^5;
    // Vesic 1975, EN 1997-1 D.4: iq = (1 - H/V)^m, igamma = (1 - H/V)^(m+1),
    // ic = iq - (1 - iq)/(Nc tan phi) (= (Nq - 1) for the same phi).
    double resto = 1 - Hd / Vd;
    if (hansen) {
        fq.i = std::pow(1 - 0.5 * Hd / Vd, 5);
        fg.i = std::pow(1 - (0.7 - k.eta / 450) * Hd / Vd, 5);
    } else {
        fq.i = resto > 0 ? std::pow(resto, c.m) : 0;
        fg.i = resto > 0 ? std::pow(resto, c.m + 1) : 0;
    }
    fc.i = bhEc7 ? fq.i - (1 - fq.i) / ntf : fq.i - (1 - fq.i) / (fq.N - 1);

    // Base tilt: Hansen 1970 bq = e^(-2 eta tan phi), bgamma = e^(-2.7 eta tan phi), bc = 1 - eta°/147;
    // Vesic 1975, EN 1997-1 D.4 bq = bgamma = (1 - eta tan phi)², bc = bq - (1 - bq)/(Nc tan phi).
    // Ground slope: Hansen 1970 gq = ggamma = (1 - 0.5 tan beta)^5, gc = 1 - beta°/147; the others
    // Vesic's (1 - tan beta)² with gc = gq - (1 - gq)/(Nc tan phi) (EN 1997-1 Annex D has no
    // slope factors).
    double et = c.eta * tf;
    fq.b = hansen ? std::exp(-2 * et) : quadrato(1 - et);
    fg.b = hansen ? std::exp(-2.7 * et) : quadrato(1 - et);
    fc.b = hansen ? 1 - k.eta / 147 : fq.b - (1 - fq.b) / ntf;
    double tb = std::tan(c.beta);
    fq.g = fg.g = hansen ? std::pow(1 - 0.5 * tb, 5) : quadrato(1 - tb);
    fc.g = hansen ? 1 - k.beta / 147 : fq.g - (1 - fq.g) / ntf;

    c.qlim = c.c * fc.N * fc.s * fc.i * fc.d * fc.g * fc.b * c.zc +
             c.q * fq.N * fq.s * fq.i * fq.d * fq.g * fq.b * c.zq +
             0.5 * c.gN * k.Bp * fg.N * fg.s * fg.i * fg.d * fg.g * fg.b * c.zg * c.rg + c.qwInQlim;
}

// The values of the soil the formulas take for the case, its design values with the
// partial factors of the group, the foundation plane and the water table.
Calcolo valoriDiProgetto(const BaseCalc& b, const CasoCaricoLimite& k, Diagnostiche& diagnostiche)
{
    const DatiCalcolo& dati = b.dati;
    Calcolo c(k, dati.metodoCarLim, diagnostiche);
    c.phi = k.phi;
    // Plane strain on long bases: phi_ps = 1.5 phi_tr - 17° for phi_tr > 34° (Lade and Lee 1976).
    if (k.Lp / k.Bp > 2 && c.phi > 34) {
        c.phi = 1.5 * c.phi - 17;
        c.piana = true;
    }
    c.nonDrenato = std::fabs(c.phi) < 0.01;
    // The adhesion is a strength of the soil: it takes γc' of the group, as c' does.
    c.ca = dati.aderenza / k.gCoes;
    c.g = dati.gammaTerr * 1e-6;
    c.gsat = dati.gammaTerrSat * 1e-6;
    c.g1 = c.gsat - gammaAcqua;
    // The horizontal load is one force: its resultant, whatever its direction, inclines the
    // load (Meyerhof 1963: the inclination of the resultant to the vertical).
    c.H = std::hypot(k.HB, k.HL);
    double alfa = c.H > 0.1 || std::fabs(k.N) > 0.1 ? std::fabs(std::atan2(c.H, k.N)) : 0;
    c.alfaG = alfa * 180 / pi;
    c.beta = k.beta * pi / 180;
    c.eta = k.eta * pi / 180;
    c.c = k.coesione;
    c.cu = k.coesioneNDre;
    c.gN = c.g;

    // No effective base is left: an eccentricity of half a side or more. A zero side would
    // write infinities into the record.
    if (k.Bp <= 0 || k.Lp <= 0) {
        c.senzaBase = true;
        // Without a moment typed the moment is the column's place and the weights: told so.
        if (k.soloAssiale)
            diagnostiche.errore("caricoLimite", 21852, k.indice + 1);
        else
            diagnostiche.errore("caricoLimite", 20086);
        c.qlim = 0.001;
        c.Af = 1;
        c.stato = -1;
        return c;
    }
    c.Af = k.Bp * k.Lp;
    // A foundation plane above the ground has no soil over it beside the base, and the
    // surcharge on the ground lies below it: D = 0 and q = 0. On the ground the surcharge is
    // the overburden. The water table is measured from the plane where it is.
    const double zPiano = dati.profBaseSup + b.dimensioni.Htot + dati.spSottoQuz;
    c.D = std::max(0.0, zPiano);
    c.g /= k.gGamma;
    c.gsat /= k.gGamma;
    c.c /= k.gCoes;
    c.cu /= k.gCu;
    c.phid = std::atan(std::tan(c.phi * pi / 180) / k.gPhi);
    c.tf = std::tan(c.phid);
    c.kp1 = std::tan(c.phid / 2 + pi / 4);

    const double sovr = zPiano < 0 ? 0.0 : dati.sovrTerr * 1e-4;
    c.q = c.D * c.g + sovr;
    c.qu = c.D * c.gsat + sovr;
    if (dati.presFalda && zPiano + k.B >= dati.profFalda) {
        double dw = zPiano - dati.profFalda;
        if (dw >= 0) {
            c.gN = c.g1;
            c.qw = gammaAcqua * dw;
            // The soil over the plane all under the water where the water table is at or
            // above the ground.
            c.q = dati.profFalda <= 0 ? c.g1 * c.D + sovr : c.g * dati.profFalda + c.g1 * dw + sovr;
        } else {
            double z = -dw;
            c.gN = ((k.Bp - z) * c.g1 + z * c.g) / k.Bp;
        }
    }
    c.qwInQlim = k.acquaComeAzione ? 0 : c.qw;
    if (k.sismico) {
        c.zc = k.zc;
        c.zq = k.zq;
        c.zg = k.zg;
    }
    c.fc.s = c.fg.s = k.nastro ? 1.0 : 1.3;
    if (!k.nastro)
        c.fg.s = 0.8;
    c.esito = 1;
    return c;
}

// The formula of the job's method on the case's values; false when it ends without a
// value, after a message.
bool formulaDelMetodo(Calcolo& c, const DatiCalcolo& dati)
{
    const CasoCaricoLimite& k = c.k;
    double cc = c.nonDrenato ? c.cu : c.c;
    double qq = c.nonDrenato ? c.qu : c.q;
    double gg = c.nonDrenato ? c.gsat : c.gN;
    if (metodoClassico(dati.metodoCarLim) && !senzaInclinazioni(c)) {
        // refused: no value of the flat-ground formula
    } else if (dati.metodoCarLim == M::terzaghi) {
        if (!terzaghi(c, cc, qq, gg))
            return false;
    } else if (dati.metodoCarLim == M::meyerhof) {
        meyerhof(c, cc, qq, gg);
    } else if (!c.nonDrenato &&
               !(c.H <= std::fabs(std::tan(dati.delta * pi / 180) / k.gPhi * k.N + c.Af * c.ca))) {
        // The base slides before it fails in bearing: tan δ takes γφ' of the group (M2
        // in A2+M2+R2), as the sliding check does; a force that is not a number is no
        // force the base holds.
        nonApplicabile(c, -1);
    } else if (k.beta > c.phi) {
        c.pendioOltrePhi = true;
        nonApplicabile(c, -2);
    } else if (k.beta + k.eta > 90) {
        nonApplicabile(c, -3);
    } else {
        // EN 1997-1 D.4 (Vesic 1975): mB = (2 + B'/L')/(1 + B'/L'), mL = (2 + L'/B')/(1 + L'/B'),
        // m = mL cos² theta + mB sin² theta, theta the angle of H to L'; Hansen 1970: k = D/B,
        // atan(D/B) beyond 1.
        double rap = k.Bp / k.Lp, rapL = k.Lp / k.Bp;
        c.mB = (rap + 2) / (rap + 1);
        c.mL = (rapL + 2) / (rapL + 1);
        if (std::fabs(k.HB) > 0.1 || std::fabs(k.HL) > 0.1)
            c.theta = std::fabs(std::atan2(k.HB, k.HL));
        c.m = c.mL * quadrato(std::cos(c.theta)) + c.mB * quadrato(std::sin(c.theta));
        double dB = c.D / k.B;
        c.kk = dB <= 1 ? dB : std::atan(dB);
        bool forma = dati.coeffSIncl || c.H < 0.01;
        if (c.nonDrenato) {
            if (!generaleNonDrenato(c, forma))
                return false;
        } else {
            generaleDrenato(c, forma);
        }
        if (c.stato >= 0) {
            if (c.fq.i <= 0)
                nonApplicabile(c, -4);
            else if (c.fg.i <= 0)
                nonApplicabile(c, -5);
        }
    }
    return true;
}

// Whether the case gives a usable capacity: a capacity that is nearly 0, or a pressure
// below 0 under a load that presses, is none.
bool usabile(const Calcolo& c)
{
    const double Qlim = c.qlim * c.Af;
    return !(std::fabs(Qlim) < 0.0001 || (c.k.N > 0 && c.qlim < 0));
}

// The values of a usable case: its outcome, ratio and capacity, the loads and sides it was
// taken on, the soil's design values, the exponents and the factors of the three terms.
CasoGovernante casoUsabile(const Calcolo& c)
{
    const CasoCaricoLimite& k = c.k;
    CasoGovernante g;
    g.esitoCarLim = c.esito;
    g.idCombCarLim = {k.approccio, k.gruppo, k.famiglia};
    g.combCarLim = k.indice + 1;
    g.fattoreSicurezza = k.gR;
    g.caricoLimite = c.qlim * c.Af;
    g.rapportoCarLim = std::fabs(k.N / g.caricoLimite) * k.gR;
    g.qlim = std::fabs(c.qlim);
    g.deformazionePiana = c.piana;
    g.betaCarLim = k.beta;
    g.carichiCarLim = {k.N, k.MB, k.ML, k.HB, k.HL};
    g.bCarLim = k.B;
    g.lCarLim = k.L;
    g.hCarLim = c.H;
    g.vCarLim = k.N;
    g.eccB = k.eB;
    g.eccL = k.eL;
    g.bEff = k.Bp;
    g.lEff = k.Lp;
    g.dPiano = c.D;
    g.gammaSatCarLim = c.gsat;
    g.gammaCarLim = c.g;
    g.gammaNgamma = c.gN;
    g.qwCarLim = c.qw;
    g.coesioneCarLim = c.c;
    g.coesioneNDreCarLim = c.cu;
    g.phiCarLim = c.phid * 180 / pi;
    g.qDrenato = c.q;
    g.qNonDrenato = c.qu;
    g.inclCarico = c.alfaG;
    g.thetaH = c.theta * 180 / pi;
    g.esponentiM = {c.mB, c.mL, c.m, c.kk};
    g.kpGamma = c.metodo == M::terzaghi ? c.kpg : 0;
    g.rGamma = c.rg;
    g.fattoriC = c.fc.comeArray();
    g.fattoriQ = c.fq.comeArray();
    g.fattoriGamma = c.fg.comeArray();
    g.fattoriSismici = {c.zc, c.zq, c.zg};
    return g;
}

// The case's values: of a usable capacity its allowable pressure and all casoUsabile
// gives, of another its outcome alone (and the friction angle a slope passed).
ValoriCaricoLimite valoriDelCaso(const Calcolo& c)
{
    const CasoCaricoLimite& k = c.k;
    ValoriCaricoLimite v;
    v.dimEffNegative = c.senzaBase ? 1 : 0;
    if (!usabile(c)) {
        v.caso.esitoCarLim = c.esito;
        if (c.pendioOltrePhi)
            v.caso.phiCarLim = c.phi;
        return v;
    }
    const double qamm = c.nonDrenato ? (c.qlim - c.qu) / k.gR + c.qu
                                     : (c.qlim - c.qwInQlim - c.q) / k.gR + c.q + c.qw;
    v.ammissibile = {c.qlim, k.indice + 1, qamm, {k.approccio, k.gruppo, k.famiglia}};
    v.caso = casoUsabile(c);
    return v;
}

}  // namespace

CaricoLimiteCaso BaseCalc::caricoLimite(const CasoCaricoLimite& k) const
{
    CaricoLimiteCaso e;
    Calcolo c = valoriDiProgetto(*this, k, e.messaggi);
    // A formula that ends without a value leaves the values of no case.
    if (!c.senzaBase && !formulaDelMetodo(c, dati)) {
        e.stato = -1;
        return e;
    }
    e.valori = valoriDelCaso(c);
    e.stato = usabile(c) ? c.stato : 0;
    return e;
}
