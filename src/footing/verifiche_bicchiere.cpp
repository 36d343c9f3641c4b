// The checks of one direction of the socket: the forces and capacities of CNR 10025/98,
// the frontal beam, struts and ties of CNR 10025/84, and the dimensional checks.
#include "data/bicchiere_elem_quze.h"
#include "footing/progetta_bicchieri.h"
#include "materials/barre.h"

#include <cmath>

namespace {
// a / b, or 0 when b is not positive: a capacity with no lever arm is no capacity.
double suPositivo(double a, double b)
{
    return b > 0 ? a / b : 0;
}
}

// Keeps three separate maxima over the combinations, each with its own combination number, family
// and actions, so the top force, the base force and the axial load may come from different
// combinations. The signs of M and V count inside F1: with M = 1000000, lp = 50 and V = 5000 it is
// 35000, with V = -5000 it is 25000, while F2 is 30000 in both. lp must not be zero.
void ProgettaBicchieri::calcForze98(RisulBiccDir& d, const Azioni& a) const
{
    d.fS1 = d.fS2 = d.nMax = 0;
    for (size_t i = 0; i < a.N.size(); ++i) {
        const int cmb = static_cast<int>(i) + 1;
        // CNR 10025/98: top edge force 1.5 M/lp + V, base force 1.5 M/lp.
        const double F1 = std::fabs(1.5 * a.M[i] / lp + a.V[i]);
        const double F2 = std::fabs(1.5 * a.M[i] / lp);
        // The strict comparison leaves the first of two equal combinations as the governing one;
        // forces up to 0.01 are taken as none.
        if (F1 > 0.01 && F1 > d.fS1) {
            d.fS1 = F1;
            d.cmbFS1 = cmb;
            d.famigliaFS1 = a.famiglia[i];
            d.mFS1 = a.M[i];
            d.vFS1 = a.V[i];
        }
        if (F2 > 0.01 && F2 > d.fS2) {
            d.fS2 = F2;
            d.cmbFS2 = cmb;
            d.famigliaFS2 = a.famiglia[i];
            d.mFS2 = a.M[i];
            d.vFS2 = a.V[i];
        }
        if (std::fabs(a.N[i]) > 0.01 && std::fabs(a.N[i]) > d.nMax) {
            d.nMax = std::fabs(a.N[i]);
            d.cmbNMax = cmb;
            d.famigliaNMax = a.famiglia[i];
            d.nNMax = a.N[i];
            d.mNMax = a.M[i];
            d.vNMax = a.V[i];
        }
    }
}

// The ratios at the end divide by fS1 and fS2, so calcForze98 has to fill d before this runs, and
// the bar areas must be in d as well. The frontal wall's thicknesses come from p, the lateral
// walls' from o.
void ProgettaBicchieri::verifica98(RisulBiccDir& d, const Lati& p, const Lati& o, double bPil,
                                   double diametro) const
{
    // A side crosses two walls, so one wall is half the difference: 100 outside and 60 inside give
    // 20.
    d.tfs = (p.esternoSommita - p.internoSommita) / 2;
    d.tfi = (p.esternoBase - p.internoBase) / 2;
    d.tps = (o.esternoSommita - o.internoSommita) / 2;
    d.tpi = (o.esternoBase - o.internoBase) / 2;
    d.alfaC = alfaC;

    // Top edge: the frontal wall as a beam with a strut (CNR 10025/98).
    d.dSup = d.tfs - copriferro - diametro / 20;
    d.zSup = 0.9 * d.dSup;
    // From the axis of a lateral wall to the middle of the nearer half of the column: an inner
    // side of 60, walls of 20 and a column of 40 give 40 - 10 = 30.
    d.cLeva = (o.internoSommita + d.tps) / 2 - bPil / 4;
    d.lambda = suPositivo(d.cLeva, d.zSup);
    // The factor (1 + alfa) below turns the first area into the sum of both: 4 and 2 give alfa 0.5
    // and 4 * 1.5 = 6. Without first bars the fixed 100 avoids the division, and the steel
    // capacity is 0 through the area.
    d.alfa = d.areaBarreFront > 0 ? d.areaBarreFront2 / d.areaBarreFront : 100;
    d.fRdFerriSup = suPositivo(2 * d.areaBarreFront * (1 + d.alfa) * fyd, d.lambda);
    // cs2 takes the absolute value, so a negative depth let through here would come out as a
    // positive ratio.
    d.fRdClsSup = d.dSup > 0 ? lp * 0.8 * fcd * d.dSup / (2 * (d.lambda * d.lambda + 1)) : 0;
    d.fRdBase = ((bPil + d.tpi) * d.tfi + d.alfaC * d.areaBarreVert) * fctd;

    // Lateral walls as ties, outer and inner faces.
    d.dLat = d.tps - copriferro - diametro / 20;
    d.zLat = 0.9 * d.dLat;
    const double rapporto = suPositivo(d.alfa * d.cLeva, d.zLat);
    d.fRdLatEsterni = d.zLat > 0 ? suPositivo(d.areaBarreLat * 2 * fyd, rapporto - 1) : 0;
    // The test on zLat is needed: with no lever arm rapporto is 0, and the divisor of 1 would
    // still give these bars a capacity. With rapporto 3 the outer bars are divided by 2 and the
    // inner ones by 4.
    d.fRdLatInterni = d.zLat > 0 ? suPositivo(d.areaBarreLat2 * 2 * fyd, rapporto + 1) : 0;

    // Corner pillars and the lateral strut down to the footing.
    d.doLat = p.esternoBase - d.tfs / 2;
    d.tfond = par.tfond;
    // With doLat = 100, tfond = 60 and lp = 60, co is the lesser of 20 and 30, leva0 is 45 + 20 =
    // 65 and lambdaO is 0.65.
    d.co = std::min(0.2 * d.doLat, d.tfond / 2);
    d.leva0 = 3 * lp / 4 + d.co;
    d.lambdaO = suPositivo(d.leva0, d.doLat);
    d.fRdPilastrini = suPositivo(d.areaBarrePilastrini * 2 * fyd, d.lambdaO);
    d.fRdClsLat = d.doLat * 0.8 * d.tps * fcd / (d.lambdaO * d.lambdaO + 1);

    // A ratio whose force stays within 0.1 keeps this value; cs3 depends on the base force, the
    // other six on the top one.
    d.cs1 = d.cs2 = d.cs3 = d.cs4 = d.cs5 = d.cs6 = d.cs7 = nessunRapporto;
    if (d.fS2 > 0.1)
        d.cs3 = std::fabs(d.fRdBase / d.fS2);
    if (d.fS1 > 0.1) {
        d.cs1 = std::fabs(d.fRdFerriSup / d.fS1);
        d.cs2 = std::fabs(d.fRdClsSup / d.fS1);
        d.cs4 = d.fRdLatEsterni / std::fabs(d.fS1);
        d.cs5 = std::fabs(d.fRdLatInterni / d.fS1);
        d.cs6 = std::fabs(d.fRdPilastrini / d.fS1);
        d.cs7 = std::fabs(d.fRdClsLat / d.fS1);
    }
}

// Finds its forces from the actions itself, without calcForze98, but reads the bar areas already
// in d. The loop picks the governing combinations first, because the strut, the ties and the
// frontal beam are all checked under the largest top force it leaves in fSdSup.
void ProgettaBicchieri::verifica84(RisulBiccDir& d, const Azioni& a, const Lati& p,
                                   const Lati& o, double diametro) const
{
    d.tfs = (p.esternoSommita - p.internoSommita) / 2;
    d.tps = (o.esternoSommita - o.internoSommita) / 2;
    d.bps = o.internoSommita;
    d.bpi = o.internoBase;
    d.hc = p.esternoBase;
    d.fRdSup = par.alfa * fcd * d.bps * lp;

    // Strut from the top edge down to the footing, ties across the lateral walls.
    const double beta = std::atan2(0.75 * lp, 0.85 * d.hc - d.tfs / 2);
    // In radians from the horizontal: lp = 60, hc = 100 and tfs = 20 give a rise of 45 over 75,
    // about 31 degrees, and a strut about 15.4 wide.
    d.angoloPuntone = beta;
    d.larghPuntone = 0.3 * d.hc * std::sin(beta);
    d.spessPuntone = d.tps;
    d.nsRd = d.areaBarrePilastrini * fyd;
    d.ftTiranti = (d.areaBarreLat + d.areaBarreLat2) * fyd;
    d.ncRd = fcd * d.larghPuntone * d.spessPuntone;

    // csBase is also the running minimum of the loop below, which replaces it only with a smaller
    // ratio.
    d.csSup = d.csBase = d.csTiranti = d.csTensCls = d.csTensAcc = d.csTensAccComp =
        d.csPuntoni = d.cs1 = d.cs6 = nessunRapporto;
    d.fSdSup = d.fSdBase = 0;
    const bool lisce = bic.superfici == 0;
    for (size_t i = 0; i < a.N.size(); ++i) {
        const int cmb = static_cast<int>(i) + 1;
        const double M = a.M[i], V = a.V[i];
        const double fRd = par.alfa1 * std::fabs(a.N[i]) + lp * par.alfa2 * fcd * d.bpi;
        // CNR 10025/84: top and base forces of smooth and of rough contact surfaces.
        const double fSdSup = lisce ? std::fabs(1.5 * (M / lp + 11 * V / 12))
                                    : std::fabs(1.2 * (M / lp + V));
        // With M = 1000000, V = 6000 and lp = 50, smooth surfaces give 38250 at the top and 32250
        // at the base, rough ones 31200 and 25200.
        const double fSd = lisce ? std::fabs(1.5 * (M / lp + 3 * V / 12))
                                 : std::fabs(1.2 * (M / lp + V / 6));
        if (fSdSup > 0.01 && fSdSup > d.fSdSup) {
            d.fSdSup = fSdSup;
            d.cmbFSdSup = cmb;
            d.famigliaFSdSup = a.famiglia[i];
            d.mFSdSup = M;
            d.vFSdSup = V;
        }
        // The base is governed by the least ratio, not the largest force, since fRd changes with
        // each combination's N: 30000 / 15000 = 2 governs over 50000 / 20000 = 2.5. The top
        // capacity is the same for all combinations, so there the largest force is enough.
        if (fSd > 0.01 && fRd / fSd < d.csBase) {
            d.csBase = fRd / fSd;
            d.fSdBase = fSd;
            d.cmbFSdBase = cmb;
            d.famigliaFSdBase = a.famiglia[i];
            d.fRdBaseMin = fRd;
            d.mFSdBase = M;
            d.vFSdBase = V;
            d.nFSdBase = a.N[i];
        }
    }
    // Each lateral wall takes half of the top force: with a slope of 0.6 and 40000 at the top, the
    // tie carries 12000 and the strut about 23300.
    d.nsSd = std::tan(beta) * d.fSdSup / 2;
    d.ncSd = d.fSdSup / (2 * std::cos(beta));

    if (d.fSdSup > 0.1) {
        d.csSup = suPositivo(d.fRdSup, d.fSdSup);
        // The frontal wall as a beam fixed at the lateral walls under the top force.
        d.caricoTrave = suPositivo(d.fSdSup, d.bps);
        d.luceTrave = d.bps + d.tps;
        // Fixed-end moment of a uniform load: 36000 over bps = 60 is 600 per cm, and a span of 60
        // + 20 = 80 gives 320000.
        d.mSolTrave = d.caricoTrave * d.luceTrave * d.luceTrave / 12;
        d.bTrave = lp / 2;
        d.hTrave = d.tfs;
        d.copriferroTrave = copriferro + diametro / 20;
        d.spessLatTrave = d.tps;
        if (par.metodo == MetodoCalcolo::statiLimite) {
            double sicurezza = 0, momento = 0;
            // A verification that returns false counts as a ratio of 0, not as a missing one.
            d.cs1 = verificaTraveFrontale(d.bTrave, d.hTrave, d.copriferroTrave,
                                          d.areaBarreFront, d.areaBarreFront2, d.mSolTrave,
                                          sicurezza, momento)
                        ? sicurezza
                        : 0;
            d.mResTrave = momento;
        } else if (d.mSolTrave > 0 && d.areaBarreFront + d.areaBarreFront2 > 0 &&
                   d.hTrave > 2 * d.copriferroTrave) {
            const double n = alfaC > 0 ? alfaC : mat.coeffOmogeneizzazione;
            calcTensSezRettFess(d.bTrave, d.hTrave, d.copriferroTrave, d.areaBarreFront,
                                d.areaBarreFront2, n, d.mSolTrave, d.tensClsTrave,
                                d.tensAccTrave, d.tensAccCompTrave);
            // Stresses carry a sign, so the ratio is taken in absolute value; a zero stress has no
            // ratio.
            const auto rapporto = [](double amm, double s) {
                return s != 0 ? std::fabs(amm / s) : nessunRapporto;
            };
            d.csTensCls = rapporto(mat.tensAmmCls, d.tensClsTrave);
            d.csTensAcc = rapporto(mat.tensAmmAcc, d.tensAccTrave);
            d.csTensAccComp = rapporto(mat.tensAmmAcc, d.tensAccCompTrave);
        } else if (par.metodo != MetodoCalcolo::statiLimite) {
            // A loaded frontal beam without bars, or thinner than its two covers, has no
            // stresses to check: not shown to carry its load, as the limit states' cs1 = 0.
            d.csTensAcc = 0;
        }
    }
    if (std::fabs(d.nsSd) > 0.1)
        d.cs6 = std::fabs(d.nsRd / d.nsSd);
    if (std::fabs(d.ncSd) > 0.1)
        d.csPuntoni = std::fabs(d.ncRd / d.ncSd);
    if (d.fSdSup > 0.1)
        d.csTiranti = std::fabs(2 * d.ftTiranti / d.fSdSup);
}

// The eccentricity search raises the eccMax that d already holds, so d must come in with the value
// to start from.
void ProgettaBicchieri::verificaGeometria(RisulBiccDir& d, const Azioni& a, const Lati& p,
                                          const Lati& o, double b) const
{
    const bool cnr98 = par.metodoBicchiere == MetodoBicchiere::cnr98;
    d.giocoMinSommita = cnr98 ? 6 : 10;
    d.altezzaMinAlloggio = cnr98 ? 30 : 50;
    d.tfs = (p.esternoSommita - p.internoSommita) / 2;
    d.tfi = (p.esternoBase - p.internoBase) / 2;
    d.tps = (o.esternoSommita - o.internoSommita) / 2;
    d.tpi = (o.esternoBase - o.internoBase) / 2;

    d.latoIntBase = p.internoBase;
    d.latoIntSommita = p.internoSommita;
    d.latoPilastro = d.latoPilastro2 = b;
    // The small addition keeps a gap that is exactly at its limit from failing through rounding in
    // the subtraction.
    d.giocoBase = p.internoBase - b + 0.0001;
    d.giocoSommita = p.internoSommita - b + 0.0001;
    d.verGiocoBase = d.giocoBase >= 6;
    d.verGiocoSommita = d.giocoSommita >= d.giocoMinSommita;
    // Only the 1998 method limits the lateral walls, to a third of the inner side (20 for a side
    // of 60); under the other the check stays passed.
    d.verSpessoreLaterale = 1;
    if (cnr98) {
        d.terzoLatoIntBase = o.internoBase / 3;
        d.terzoLatoIntSommita = o.internoSommita / 3;
        d.verSpessoreLaterale = d.tpi >= d.terzoLatoIntBase && d.tps >= d.terzoLatoIntSommita;
    }
    d.verSpessoreFrontale = d.tfi >= 10 && d.tfs >= 10;
    d.verAltezzaMin = lp >= d.altezzaMinAlloggio;

    for (size_t i = 0; i < a.N.size(); ++i) {
        // Without axial load the eccentricity is undefined, so the combination is left out of the
        // search.
        if (a.N[i] == 0)
            continue;
        const double e = std::fabs(a.M[i] / a.N[i]);
        if (e > d.eccMax) {
            d.eccMax = e;
            d.cmbEccMax = static_cast<int>(i) + 1;
            d.famigliaEccMax = a.famiglia[i];
            d.mEccMax = a.M[i];
            d.nEccMax = a.N[i];
        }
    }
    // Embedded length against the eccentricity of the column's actions.
    if (d.eccMax <= 0.15 * b)
        d.rapportoAlloggio = 1.2;
    else if (d.eccMax >= 2 * b)
        d.rapportoAlloggio = 2.0;
    else
        d.rapportoAlloggio = 1.2 + 0.8 * (d.eccMax - 0.15 * b) / (1.85 * b);
    // The ratio runs linearly between the two limits: for b = 40 they are 6 and 80, and an
    // eccentricity of 43 gives 1.2 + 0.8 * 37 / 74 = 1.6, a length of 64. The 0.1 is a tolerance,
    // so 63.95 still passes.
    d.verAlloggio = lp + 0.1 < d.rapportoAlloggio * b ? 0 : 1;
}
