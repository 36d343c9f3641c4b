// Shear of the D.M. 9/1/1996 and the NTC 2005: the resistance without shear
// reinforcement, the strut resistance and the stirrups and bent bars that carry the
// rest, with the axial-force coefficient delta of the decompression moment.
#include "section_engine/calc_sl.h"

#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
constexpr double mosseDecompressione = 102;
}

void CalcSl::angoliArmTaglio(double* cotA, double* sinA, double* cotB, double* sinB) const
{
    const AngoliArmatura a = angoliArmatura(opz.alfaStaffe, opz.alfaPiegati);
    *cotA = a.cotA;
    *sinA = a.sinA;
    *cotB = a.cotB;
    *sinB = a.sinB;
}

// D.M. 1996 4.2.2.3: delta = 1 + M0 / M under compression, at most 2.
double CalcSl::coeffAssialeDM96(bool conParteCompressa, double n, double mx, double my)
{
    if (n > 0.01)
        return (conParteCompressa || opz.tipoElemento == TipoElemento::dueFacce) ? 1 : 0;
    if (n >= -0.01)
        return 1;
    double m = std::hypot(mx, my);
    if (std::fabs(m) < 1.01)
        return 2;
    return std::min(1 + std::fabs(calcMomentoDecompressione(n, mx, my) / m), 2.0);
}

RisultatoTaglio CalcSl::calcTaglioDM96(const TaglioInLavoro& g, double n, double mx, double my)
{
    const MaterialeSezione& m = *materiale;
    double d = g.dTaglio, bw = g.bwTaglio, vEd = g.taglioSd;
    RisultatoTaglio e;
    e.vRdMax45 = 1e6;
    e.delta = coeffAssialeDM96(g.conParteCompressa, n, mx, my);
    if (senzaArmaturaTaglio()) {
        // D.M. 1996 4.2.2.2: VRd1 = 0.25 fctd r (1 + 50 rho_l) bw d delta.
        ResistenzaSenzaArmatura& c = e.cls;
        e.conVRdc = true;
        c.coeffR = 1.6 - std::min(0.01 * d, 0.6);
        c.areaTesa = g.areaTesaTaglioComb;
        c.rhoL = std::min(g.areaTesaTaglioComb / (g.bRhoTaglio * d), 0.02);
        c.vRdc = (1 + 50 * c.rhoL) * 0.25 * m.fctd * bw * d * e.delta * c.coeffR;
        if (opz.tipoElemento != TipoElemento::plinto || vEd <= c.vRdc)
            return e;
    }
    bool staffe = conStaffeTaglio(), piegati = opz.conPiegati;
    double cotA, sinA, cotB, sinB;
    angoliArmTaglio(&cotA, &sinA, &cotB, &sinB);
    // D.M. 1996 4.2.2.3.2: VRd2 = 0.30 fcd bw d (1 + cot alpha), at most 0.45 fcd bw d.
    double rd2Staffe = opz.alfaStaffe == 90 ? 0.30 * m.fcd * bw * d
                                            : std::min(0.30 * (1 + cotA), 0.45) * m.fcd * bw * d;
    double rd2Piegati = 0.30 * m.fcd * bw * d;
    e.vRdMax45 = staffe && piegati ? std::min(rd2Staffe, rd2Piegati) : (staffe ? rd2Staffe : rd2Piegati);
    // Vcd = 0.60 fctd bw d delta, left out on request and in the high-ductility NTC 2005.
    bool senzaVcd = opzSl.opzioneTaglio1 || (opz.zonaSismica && !opz.saltaRegoleDuttilita &&
                                             opz.classeDuttilita == ClasseDuttilita::alta && opz.codiceNormativa == normativa::nt2005);
    e.vRdMax = senzaVcd ? 0 : 0.60 * m.fctd * bw * d * e.delta;
    double vwd = std::max(vEd - e.vRdMax, 0.5 * vEd);
    double kAlfa = opz.alfaStaffe == 90 ? 1.0 : std::sin(pi * opz.alfaStaffe / 180) + std::cos(pi * opz.alfaStaffe / 180);
    double kBeta = opz.alfaPiegati == 45 ? std::sqrt(2.0)
                                         : std::sin(pi * opz.alfaPiegati / 180) + std::cos(pi * opz.alfaPiegati / 180);
    double zStaffe = 0.9 * d * m.fywd * kAlfa, zPiegati = 0.9 * d * 0.8 * m.fyd * kBeta;
    if (staffe && piegati) {
        e.armPiegati = opz.quotaPiegati * vwd / zPiegati + 0.01;
        e.armStaffe = opz.quotaStaffe * vwd / zStaffe + 0.01;
    } else if (staffe) {
        e.armStaffe = 100 * vwd / zStaffe + 0.01;
    } else {
        e.armPiegati = 100 * vwd / zPiegati + 0.01;
    }
    e.armCalc = e.armStaffe + e.armPiegati;
    // D.M. 1996 5.3.2: beams take at least 0.10 (1 + 0.15 d / bw) bw cm²/m.
    e.armRich = opz.tipoElemento == TipoElemento::trave ? std::max(0.10 * (1 + 0.15 * d / bw) * bw, e.armCalc)
                                                        : e.armCalc;
    return e;
}

double CalcSl::calcMomentoDecompressione(double n, double mx, double my)
{
    return cercaDecompressione(n, mx, my);
}

double CalcSl::cercaDecompressione(double n, double mx, double my)
{
    double px = mx, py = my, sx = mx, sy = my;
    int ultima = 0;   // 1 after an addition, -1 after a subtraction
    for (int k = 0; k < mosseDecompressione; ++k) {
        // Without the stresses of a trial there is no decompression moment, and the shear
        // takes no benefit from the compression.
        const auto t = tensioniEsercizio(1, n, px, py);
        if (!t)
            return 0;
        auto [lo, hi] = std::minmax_element(t->vertici.begin(), t->vertici.end());
        if (*lo >= 1e-4 && *hi >= 1e-4) {
            if (ultima == -1)
                sx /= 2, sy /= 2;
            px += sx, py += sy;
            ultima = 1;
        } else if (*lo > -1e-4 && *hi > -1e-4) {
            return std::hypot(px, py);
        } else {
            if (ultima == 1)
                sx /= 2, sy /= 2;
            px -= sx, py -= sy;
            ultima = -1;
        }
    }
    return 0;
}
