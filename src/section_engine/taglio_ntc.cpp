// Shear of the NTC 2008 and 2018 and of the Eurocodes (EN 1992-1-1 6.2) for one
// combination, from its geometry, material, forces and options alone.
#include "section_engine/taglio_ntc.h"

#include "materials/unita.h"
#include "section_engine/risolvi_eq2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// The axial-force coefficient the record keeps: 1000 without tension, else 1 when the
// neutral axis crosses the section (or for a member of two faces) and 0 when all of it
// is stretched.
double coeffAssialeNtc(double n, bool asseNeutroInterno, TipoElemento tipoElemento)
{
    return n <= 0.01 ? 1000 : ((asseNeutroInterno || tipoElemento == TipoElemento::dueFacce) ? 1 : 0);
}

// NTC 2018 4.1.2.3.5.2 (NTC 2008 4.1.2.1.3.2, EN 1992-1-1 6.2.3(3)): alpha_c of the
// compressed struts from the mean compressive stress as it is, 1 + s_cp/fcd up to 0.25
// fcd, 1.25 up to 0.5 fcd, 2.5 (1 - s_cp/fcd) beyond (none left at fcd). The s_cp kept
// for VRd,c is capped at 0.2 fcd (EN 1992-1-1 6.2.2(1)); the cap is no part of alpha_c.
void calcAlfaC(double n, double area, double fcd, double* scp, double* alfaC)
{
    *scp = 0;
    *alfaC = 1;
    if (n >= -0.01)
        return;
    double s = std::fabs(n) / area;
    *scp = std::min(s, 0.2 * fcd);
    double r = s / fcd;
    *alfaC = r <= 0.25 ? 1 + r : (r <= 0.5 ? 1.25 : std::max(2.5 * (1 - r), 0.0));
}

// NTC 2018 eq. 4.1.23 (NTC 2008 eq. 4.1.14): VRd,c = max(0.18 k (100 rho_l fck)^(1/3) /
// gamma_c, v_min) bw d + 0.15 s_cp bw d, with v_min = 0.035 k^1.5 fck^0.5, k = 1 + (200 /
// d)^0.5 at most 2 (d in mm) and rho_l at most 0.02; s_cp negative in tension.
ResistenzaSenzaArmatura calcVRdc(const GeometriaTaglio& g, const MaterialeTaglio& m,
                                 double areaTesa, double scpKgcm2)
{
    ResistenzaSenzaArmatura r;
    double d = g.d, bw = g.bw;
    r.areaTesa = areaTesa;
    r.rhoL = std::min(areaTesa / (std::max(bw, g.bRho) * d), 0.02);
    r.k = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
    // Exact conversions: the resistance of a section is the same whatever unit the report
    // prints in (the rounded factor of the technical units moved VRd by about 1.3 %).
    double fck = convKgcm2MpaEsatta(m.fck);
    double vmin = 0.035 * std::pow(r.k, 1.5) * std::sqrt(fck);
    r.vMin = convKnTonEsatta(vmin);
    double scp = convKgcm2MpaEsatta(scpKgcm2);
    // d and bw in cm: 100 d bw is mm², the stresses MPa, the force N.
    r.vRdc1 = convKnTonEsatta(100 * d * bw *
                        (0.18 * r.k * std::cbrt(100 * r.rhoL * fck) / m.gammaC + 0.15 * scp));
    r.vRdc2 = convKnTonEsatta(100 * d * bw * (vmin + 0.15 * scp));
    // A tension that takes both below zero leaves no resistance, not a negative one.
    r.vRdc = std::max({r.vRdc1, r.vRdc2, 0.0});
    return r;
}

// NTC 2018 eq. 4.1.27 (NTC 2008 eq. 4.1.18) at the strut inclination in work: VRsd =
// 0.9 d Asw / s fywd (cot alpha + cot theta) sin alpha; the bent bars take fyd.
void resistenzaArmatureDate(const OpzioniTaglioNtc& o, const MaterialeTaglio& m, double d,
                            bool staffe, double cotStaffe, double sinA, double cotPiegati,
                            double sinB, RisultatoTaglio& r)
{
    const ArmatureTaglioDate& a = o.date;
    r.conResistenzaDate = true;
    r.vRdStaffe = r.vRdPiegati = 0;
    if (staffe && a.passoStaffe != 0) {
        double a1 = pi * a.diamStaffe * a.diamStaffe / 400;
        r.vRdStaffe = std::fabs(m.fywd * 0.9 * d * sinA * cotStaffe * a.nBracciStaffe * a1 /
                                a.passoStaffe);
    }
    if (o.piegati && a.passoPiegati != 0)
        r.vRdPiegati = std::fabs(m.fyd * 0.9 * d * sinB * cotPiegati * a.nPiegati *
                                 a.areaPiegato / a.passoPiegati);
}

// NTC 2018 eq. 4.1.27 (NTC 2008 eq. 4.1.18) solved for Asw / s: VEd / (0.9 d fywd
// sin alpha (cot alpha + cot theta)), in cm²/m; the bent bars take fyd.
void armatureRichieste(const OpzioniTaglioNtc& o, const MaterialeTaglio& m,
                       const GeometriaTaglio& g, double vEd, bool staffe,
                       const AngoliArmatura& an, double cotTheta, RisultatoTaglio& r)
{
    double d = g.d;
    double perStaffe = 100 * vEd / (0.9 * d * m.fywd * an.sinA * (an.cotA + cotTheta));
    double perPiegati = 100 * vEd / (0.9 * d * m.fyd * an.sinB * (an.cotB + cotTheta));
    if (staffe && o.piegati) {
        r.armTot = perStaffe;
        r.armStaffe = o.quotaStaffe * perStaffe * 0.01;
        r.armPiegati = o.quotaPiegati * perPiegati * 0.01;
    } else if (staffe) {
        r.armStaffe = perStaffe;
    } else {
        r.armPiegati = perPiegati;
    }
    r.armCalc = r.armStaffe + r.armPiegati;
    // NTC 2018 4.1.6.1.1: a beam takes at least 1.5 b mm²/m of stirrups.
    r.armRich = o.tipoElemento == TipoElemento::trave ? std::max(0.15 * g.bw, r.armCalc) : r.armCalc;
}
}

AngoliArmatura angoliArmatura(double alfaStaffe, double alfaPiegati)
{
    double alfa = alfaStaffe * pi / 180, beta = alfaPiegati * pi / 180;
    return {alfaStaffe == 90 ? 0 : 1 / std::tan(alfa), std::sin(alfa),
            alfaPiegati == 45 ? 1.0 : (alfaPiegati == 90 ? 0 : 1 / std::tan(beta)),
            std::sin(beta)};
}

// NTC 2018 eq. 4.1.28 (NTC 2008 eq. 4.1.19): VRd,max = 0.9 d bw alpha_c nu fcd (cot alpha
// + cot theta) / (1 + cot² theta); the strut inclination solves VRd,max = VEd between cot
// theta 1 and 2.5.
Inclinazione inclinazioneBielle(double a, double cotTermine, double vEd)
{
    if (a * (cotTermine + 2.5) / 7.25 > vEd)
        return {2.5, 0};
    const RadiciEq2 e = risolviEq2Grado(vEd - a * cotTermine, -a, vEd);
    double c1 = e.t1 != 0 ? 1 / e.t1 : 0, c2 = e.t2 != 0 ? 1 / e.t2 : 0;
    double c = (c1 >= 1 && c1 <= 2.5) ? c1 : c2;
    // A failed equation leaves no root: the 45-degree strut (whose resistance was
    // checked) keeps the steel formulas away from cot alpha + cot theta = 0.
    return {c < 1 ? 1.0 : c, e.testoErrore};
}

RisultatoTaglio taglioNtc(const GeometriaTaglio& g, const MaterialeTaglio& m,
                          const ForzeTaglio& f, const OpzioniTaglioNtc& o)
{
    RisultatoTaglio r;
    double d = g.d, bw = g.bw, vEd = f.vEd;
    r.delta = coeffAssialeNtc(f.n, f.asseNeutroInterno, o.tipoElemento);
    calcAlfaC(f.n, g.areaSezione, m.fcd, &r.scp, &r.alfaC);
    // An axial tension gives sigma_cp = NEd / Ac < 0, which lowers VRd,c (EN 1992-1-1
    // 6.2.2(1)); the struts keep alpha_c = 1.
    if (f.n > 0.01 && g.areaSezione > 0)
        r.scp = -f.n / g.areaSezione;
    if (o.senzaArmatura) {
        r.conVRdc = true;
        r.cls = calcVRdc(g, m, f.areaTesa, r.scp);
        // A footing goes on to its shear reinforcement beyond VRd,c; other members stop.
        if (o.tipoElemento != TipoElemento::plinto || vEd <= r.cls.vRdc)
            return r;
    }
    bool staffe = o.staffe || !o.piegati;
    AngoliArmatura an = angoliArmatura(o.alfaStaffe, o.alfaPiegati);
    double cotTermine = staffe && o.piegati ? std::min(an.cotA, an.cotB)
                                            : (staffe ? an.cotA : an.cotB);
    // EN 1992-1-1 eq. 6.6N takes nu1 = 0.6 (1 - fck / 250) where the NTC take 0.5.
    double nu = o.eurocodice ? 0.6 * (1 - convKgcm2MpaEsatta(m.fck) / 250) : 0.5;
    double a = 0.9 * d * bw * r.alfaC * nu * m.fcd;
    auto vRdMax = [&](double ct) { return a * (cotTermine + ct) / (1 + ct * ct); };
    r.vRdMax45 = vRdMax(1.0);
    if (!(r.vRdMax45 >= vEd)) {
        r.armRich = r.armCalc = 100;   // the strut crushes at any angle
        return r;
    }
    r.conBielle = true;
    r.vRdMax25 = vRdMax(2.5);
    // The equation is solved even where the seismic rule fixes the angle: its messages
    // belong to the check.
    const Inclinazione inc = inclinazioneBielle(a, cotTermine, vEd);
    r.cotTheta = inc.cot;
    r.testoEquazione = inc.testoErrore;
    if (o.bielle45)
        r.cotTheta = 1.0;
    r.vRdMax = vRdMax(r.cotTheta);
    armatureRichieste(o, m, g, vEd, staffe, an, r.cotTheta, r);
    if (o.resistenzaDate)
        resistenzaArmatureDate(o, m, d, staffe, an.cotA + r.cotTheta, an.sinA,
                               an.cotB + r.cotTheta, an.sinB, r);
    return r;
}
