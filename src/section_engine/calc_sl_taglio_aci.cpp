// Shear of the foreign codes (ACI 318, CIRSOC 201, NCh 430): the concrete share Vc by
// the simple or the detailed formula, the steel share Vs and its upper limit. Inside
// the formulas lengths are cm, f'c MPa and forces N; results are kept in kg.
#include "section_engine/calc_sl.h"

#include "foundation/normativa.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/unita.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double CalcSl::radiceFcACI() const
{
    double r = std::sqrt(convKgcm2MpaEsatta(materiale->fck));
    return materiale->limiteRadiceFc ? std::min(r, 8.3) : r;
}

// With fct specified, lambda by the code's edition (ACI 318M-08 8.6.1, ACI 318M-05 11.2.1.1),
// fct the material's typed tensile strength (not the fctd the set-up of these codes
// rewrites) and f'c its own; else the lambda given.
double CalcSl::lambdaACI() const
{
    const MaterialeSezione& m = *materiale;
    return calcLambdaACI(m.lambdaDaFct, m.fctSpecificata, m.fck, m.lambdaMat, opz.codiceNormativa);
}

// Vc in N of the simple (ACI 318 eq. 11-3, 11-4, 11-8) or detailed (eq. 11-5, 11-6, 11-7)
// formula; m = 100 bw d is the section in mm². The detailed values a branch does not reach
// stay as they were.
double CalcSl::vcACI(const TaglioInLavoro& g, double n, double mx, double my, double radice,
                     double lambda, DettaglioTaglioAci& aci) const
{
    const aci::CostantiTaglio k = aci::costantiTaglio(opz.codiceNormativa);
    double d = g.dTaglio, ag = risul->areaSezione, m = 100 * g.bwTaglio * d;
    double rhoW = g.areaTesaTaglioComb / (g.bRhoTaglio * d);
    double nSuA = convKgcm2MpaEsatta(-n / ag);
    if (std::fabs(n) >= 0.01 && n > 0.01)
        return std::max(m * radice * lambda * k.v * (1 + k.u * nSuA), 0.0);
    if (!opzSl.opzioneTaglio3) {
        if (n < -0.01)
            return m * radice * (1 + convKgcm2MpaEsatta(-n / (14 * ag))) * lambda * k.v;
        return std::fabs(n) < 0.01 ? m * radice * lambda * k.v : 0;
    }
    aci.momentoUlt = std::hypot(mx, my);
    if (n < -0.01) {
        aci.momentoMod = n * (4 * g.hTaglio - d) / 8 + aci.momentoUlt;
        double r = std::fabs(aci.momentoMod) > 1e-4 ? g.taglioSd * d / aci.momentoMod : 1;
        aci.vcMax = k.u * lambda * radice * m * std::sqrt(1 + k.u * nSuA);
        aci.vcDettaglio = aci.momentoMod >= 0
                              ? std::min(aci.vcMax, m * (k.o * lambda * radice + k.t * rhoW * r))
                              : aci.vcMax;
        return aci.vcDettaglio;
    }
    if (std::fabs(n) >= 0.01)
        return 0;
    double r = aci.momentoUlt <= 1e-4 ? 1 : std::min(g.taglioSd * d / aci.momentoUlt, 1.0);
    aci.vcDettaglio = std::min(m * (k.o * lambda * radice + k.t * rhoW * r), k.u * lambda * radice * m);
    return aci.vcDettaglio;
}

// The concrete share stands for both resistances of the record; the detailed values and
// Vs,max a combination does not reach stay the last combination's, ultimo.
RisultatoTaglio CalcSl::calcTaglioACI(const TaglioInLavoro& g, const DettaglioTaglioAci& ultimo,
                                      double n, double mx, double my) const
{
    const MaterialeSezione& m = *materiale;
    double radice = radiceFcACI(), lambda = lambdaACI();
    RisultatoTaglio e;
    DettaglioTaglioAci& a = e.aci;
    a = ultimo;
    e.vRdMax45 = e.vRdMax = convKnTonEsatta(vcACI(g, n, mx, my, radice, lambda, a));
    double phi = m.phiTaglio, vEd = g.taglioSd;
    a.vsRich = vEd / phi - e.vRdMax;
    a.senzaStaffe = a.oltreVsMax = false;
    // ACI 318 11.4.6.1: no shear reinforcement while Vu <= 0.5 phi Vc.
    if (vEd <= 0.5 * phi * e.vRdMax && !opzSl.opzioneTaglio2) {
        a.senzaStaffe = true;
        return e;
    }
    const aci::CostantiTaglio k = aci::costantiTaglio(opz.codiceNormativa);
    a.vsMax = convKnTonEsatta(k.w * 100 * g.bwTaglio * g.dTaglio * radice);
    if (a.vsRich > a.vsMax) {
        a.oltreVsMax = true;
        return e;
    }
    if (a.vsRich <= 0)
        return e;
    // ACI 318 eq. 11-15: Av / s = Vs / (fyt d) for stirrups at 90 degrees; bars inclined at
    // alpha, a series of bent bars among them, eq. 11-16: Av / s = Vs / (fy (sin alpha + cos
    // alpha) d) (ACI 318M-08 11.4.7.4, 11.4.7.6; sqrt(2) at 45 degrees).
    double d = g.dTaglio;
    const double alfa = opz.alfaPiegati * std::numbers::pi / 180;
    const double kPiegati = std::sin(alfa) + std::cos(alfa);
    bool staffe = conStaffeTaglio(), piegati = opz.conPiegati;
    if (staffe && piegati) {
        e.armStaffe = opz.quotaStaffe * a.vsRich / (m.fywd * d) + 0.01;
        e.armPiegati = opz.quotaPiegati * a.vsRich / (m.fyd * kPiegati * d) + 0.01;
    } else if (staffe) {
        e.armStaffe = 100 * a.vsRich / (m.fywd * d) + 0.01;
    } else {
        e.armPiegati = 100 * a.vsRich / (m.fyd * kPiegati * d) + 0.01;
    }
    e.armRich = e.armCalc = e.armStaffe + e.armPiegati;
    return e;
}

// What the ACI shear of a combination leaves in the record whatever its VEd: sqrt(f'c) and
// lambda, that the member needs shear bars, and a section too small for Vs (ACI 318 11.4.7.9).
void CalcSl::tieniTaglioACI(const DettaglioTaglioAci& a)
{
    RisulSez2& r = *risul;
    r.torsione.radiceFc = convMpaKgcm2Esatta(radiceFcACI());
    r.torsione.lambdaCls = lambdaACI();
    if (!a.senzaStaffe)
        r.torsione.senzaStaffe = 0;
    if (a.oltreVsMax)
        r.esitoTaglio = -3;
}
