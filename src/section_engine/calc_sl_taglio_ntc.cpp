// Shear of the NTC 2008 and 2018 and of the Eurocodes (EN 1992-1-1 6.2): VRd,c without
// shear reinforcement, the strut inclination between cot theta 1 and 2.5, and the
// stirrups and bent bars it needs.
#include "section_engine/calc_sl.h"

#include "materials/unita.h"
#include "section_engine/risolvi_eq2.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// NTC 2008 4.1.2.1.3.2: alpha_c of the compressed struts, with s_cp capped at 0.2 fcd.
void calcAlfaC(double n, double area, double fcd, double* scp, double* alfaC)
{
    *scp = 0;
    *alfaC = 1;
    if (n >= -0.01)
        return;
    *scp = std::min(std::fabs(n) / area, 0.2 * fcd);
    double r = *scp / fcd;
    *alfaC = r <= 0.25 ? 1 + r : (r <= 0.5 ? 1.25 : 2.5 * (1 - r));
}
}

// NTC 2008 eq. 4.1.14: VRd,c = max(0.18 k (100 rho_l fck)^(1/3) / gamma_c, v_min) bw d
// + 0.15 s_cp bw d.
void CalcSl::calcVRdc()
{
    const MaterialeSezione& m = *materiale;
    double d = dTaglio, bw = bwTaglio;
    areaTesaTaglio = areaTesaComb;
    rhoL = std::min(areaTesaComb / (bw * d), 0.02);
    coeffK = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
    double fck = convKgcm2Mpa(m.fck);
    double vmin = 0.035 * std::pow(coeffK, 1.5) * std::sqrt(fck);
    vMin = convKnTon(vmin);
    double scp = convKgcm2MpaEsatta(tensCompMedia);
    // d and bw in cm: 100 d bw is mm², the stresses MPa, the force N.
    taglioRdc1 = convKnTon(100 * d * bw *
                           (0.18 * coeffK * std::cbrt(100 * rhoL * fck) / m.gammaC + 0.15 * scp));
    taglioRdc2 = convKnTon(100 * d * bw * (vmin + 0.15 * scp));
    taglioRd1 = std::max(taglioRdc1, taglioRdc2);
}

// NTC 2008 eq. 4.1.19: VRd,max = 0.9 d bw alpha_c 0.5 fcd (cot alpha + cot theta) / (1 + cot² theta);
// the strut inclination solves VRd,max = VEd between cot theta 1 and 2.5.
double CalcSl::inclinazioneBielle(double a, double cotTermine, double vEd)
{
    if (a * (cotTermine + 2.5) / 7.25 > vEd)
        return 2.5;
    double t1 = 0, t2 = 0;
    risolviEq2Grado(vEd - a * cotTermine, -a, vEd, &t1, &t2);
    double c1 = t1 != 0 ? 1 / t1 : 0, c2 = t2 != 0 ? 1 / t2 : 0;
    double c = (c1 >= 1 && c1 <= 2.5) ? c1 : c2;
    // A failed equation leaves no root: the 45-degree strut (whose resistance was
    // checked) keeps the steel formulas away from cot alpha + cot theta = 0.
    return c < 1 ? 1.0 : c;
}

void CalcSl::calcTaglioNTC2008(double n)
{
    const MaterialeSezione& m = *materiale;
    double d = dTaglio, bw = bwTaglio, vEd = taglioSd;
    taglioRd2 = 0;
    taglioCls = 0;
    deltaTaglio = n <= 0.01 ? 1000 : ((nIntersezioniAsseLav > 0 || opz.tipoElemento == 2) ? 1 : 0);
    calcAlfaC(n, risul->areaSezione, m.fcd, &tensCompMedia, &alfaCw);
    armTaglioRich = armTaglioCalc = armTaglioTot = armStaffeRich = armPiegatiRich = 0;
    if (senzaArmaturaTaglio()) {
        calcVRdc();
        if (opz.tipoElemento != 6 || vEd <= taglioRd1)
            return;
    }
    bool staffe = conStaffeTaglio(), piegati = opz.conPiegati;
    double cotA, sinA, cotB, sinB;
    angoliArmTaglio(&cotA, &sinA, &cotB, &sinB);
    double cotTermine = staffe && piegati ? std::min(cotA, cotB) : (staffe ? cotA : cotB);
    // EN 1992-1-1 eq. 6.6N takes nu1 = 0.6 (1 - fck / 250) where the NTC take 0.5.
    double nu = ntc() ? 0.5 : 0.6 * (1 - convKgcm2MpaEsatta(m.fck) / 250);
    double a = 0.9 * d * bw * alfaCw * nu * m.fcd;
    auto vRdMax = [&](double ct) { return a * (cotTermine + ct) / (1 + ct * ct); };
    taglioRd2 = vRdMax(1.0);
    if (taglioRd2 < vEd) {
        armTaglioRich = armTaglioCalc = 100;   // the strut crushes at any angle
        return;
    }
    taglioRdMax25 = vRdMax(2.5);
    cotTheta = inclinazioneBielle(a, cotTermine, vEd);
    if (bielle45Sismiche())
        cotTheta = 1.0;
    taglioCls = vRdMax(cotTheta);
    // NTC 2008 eq. 4.1.18: Asw / s = VEd / (0.9 d fywd sin alpha (cot alpha + cot theta)).
    double perStaffe = 100 * vEd / (0.9 * d * m.fywd * sinA * (cotA + cotTheta));
    double perPiegati = 100 * vEd / (0.9 * d * m.fyd * sinB * (cotB + cotTheta));
    if (staffe && piegati) {
        armTaglioTot = perStaffe;
        armStaffeRich = opz.quotaStaffe * perStaffe * 0.01;
        armPiegatiRich = opz.quotaPiegati * perPiegati * 0.01;
    } else if (staffe) {
        armStaffeRich = perStaffe;
    } else {
        armPiegatiRich = perPiegati;
    }
    armTaglioCalc = armStaffeRich + armPiegatiRich;
    armTaglioRich = opz.tipoElemento == 1 ? std::max(0.15 * bw, armTaglioCalc) : armTaglioCalc;
    if (modoVerifica == 0)
        resistenzaArmatureDate(cotA + cotTheta, sinA, cotB + cotTheta, sinB);
}

// The resistance of the given stirrups and bent bars at the strut inclination in work.
void CalcSl::resistenzaArmatureDate(double cotStaffe, double sinA, double cotPiegati, double sinB)
{
    const MaterialeSezione& m = *materiale;
    double d = dTaglio;
    taglioResStaffe = taglioResPiegati = 0;
    if (conStaffeTaglio() && opz.passoStaffe != 0) {
        double a1 = pi * opz.diamStaffe * opz.diamStaffe / 400;
        taglioResStaffe = std::fabs(m.fywd * 0.9 * d * sinA * cotStaffe * opz.nBracciStaffe * a1 /
                                    opz.passoStaffe);
    }
    if (opz.conPiegati && opz.passoPiegati != 0 && *nFerri > 0) {
        double aMin = *std::min_element(areeFerri, areeFerri + *nFerri);
        taglioResPiegati = std::fabs(m.fyd * 0.9 * d * sinB * cotPiegati * opz.nPiegati * aMin /
                                     opz.passoPiegati);
    }
}

bool CalcSl::bielle45Sismiche() const
{
    return ntc() && regoleTraveSismicaA();
}
