// Torsion of the foreign codes (ACI 318 11.5, CIRSOC 201, NCh 430) in N, mm and MPa:
// the threshold torsion, the stress limit of shear plus torsion on the stirrup line,
// the transverse and longitudinal reinforcement with their minimums.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "materials/unita.h"
#include "section_engine/geometria_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>

namespace {
// Shoelace area and edge sum in one pass. The closing edge is not added, so the last point must
// repeat the first: a 30 x 50 rectangle takes five points and gives 1500 and 160. The absolute
// value makes the direction of travel irrelevant.
double areaPerimetro(int n, const Punto2D* const* p, double* perimetro)
{
    double a = 0;
    *perimetro = 0;
    for (int i = 0; i + 1 < n; ++i) {
        a += p[i + 1]->x * p[i]->y - p[i]->x * p[i + 1]->y;
        *perimetro += std::hypot(p[i + 1]->x - p[i]->x, p[i + 1]->y - p[i]->y);
    }
    return std::fabs(a / 2);
}
}

// Width and depth for the shear stress: values below 1 are replaced from the shape, so the later
// division by bw d never meets zero from a missing shear. A 30 x 50 rectangle without shear takes
// bw = 30 and the record's governing depth, or 47 when that is still 0.
int CalcSl::calcBwDTors(double bw, double d, double* bwOut, double* dOut) const
{
    double d1 = dimForma(1), d2 = dimForma(2), utile = risul->altezzaUtileGovernante;
    bool nota = tipoSezione == sezRettangolare || tipoSezione == sezRettangolareCava ||
                tipoSezione == sezT || tipoSezione == sezTRovescia || tipoSezione == sezI ||
                tipoSezione == sezL || tipoSezione == sezC;
    *bwOut = bw >= 1 ? bw : (circolare() ? 2 * d1 : (nota ? std::min(d1, d2) : 20));
    *dOut = d;
    if (d < 1) {
        if (circolare())
            *dOut = normativa::italiana(opz.codiceNormativa) ? 2 * d1 - 4 : 0.8 * 2 * d1;
        else
            *dOut = utile != 0 ? utile : (nota ? d2 - 3 : 20);
    }
    return 1;
}

// ACI 318 eq. 11-20 to 11-24 (and 11-18 for hollow sections), metric.
RisultatoTorsione CalcSl::torsioneACI(int i, const TaglioDellaTorsione& v,
                                      const RisultatoTaglio& taglio, RisultatoTorsione t) const
{
    const MaterialeSezione& m = *materiale;
    DettaglioTorsioneAci& a = t.aci;
    t.codice = CodiceTorsione::aci;
    double radice = a.radiceFc = radiceFcACI(), lambda = a.lambda = lambdaACI(), phi = m.phiTaglio;
    bool cirsoc = normativa::cirsocNch(opz.codiceNormativa);
    double a1 = cirsoc ? 1.0 / 3 : 0.33, a2 = cirsoc ? 1.0 / 12 : 0.083, a3 = cirsoc ? 2.0 / 3 : 0.66;
    double pcp = 0;
    // From cm to mm: the 30 x 50 outline becomes 150000 mm² and 1600 mm.
    a.areaAcp = 100 * areaPerimetro(nVertici, vertici.data(), &pcp);
    a.perimPcp = 10 * pcp;
    // The stirrup line, which also tells a hollow outline (fewer points than the outline).
    int k = 0;
    std::vector<Punto2D> linea(nVertici + 2);
    // The offset routine writes through these pointers into linea, which must not be resized while
    // they are in use.
    std::vector<Punto2D*> pl;
    for (Punto2D& q : linea)
        pl.push_back(&q);
    calcCopriferro2(tipoSezione, opz.diamStaffe, opz.copriferro, nVertici, nLati, vertici.data(),
                    *nFerri, coordFerri, areeFerri, &k, pl.data(), &diagnostiche);
    bool internoRidotto = k + 1 < nVertici;
    double ph = 0;
    a.areaAoh = 100 * areaPerimetro(k + 1, pl.data(), &ph);
    a.perimPh = 10 * ph;
    // A hollow section puts its net area in place of Acp, while the perimeter stays that of the
    // outer outline.
    double acp = internoRidotto ? 100 * risul->areaSezione : a.areaAcp;
    // Compression is negative in the loads, hence the change of sign. It raises threshold and
    // cracking torsion: 100000 N on 150000 mm² with a1 = 0.33, lambda = 1 and a root of 5 gives
    // sqrt(1 + 100000 / 247500) = 1.18.
    double nu = -soll->N[i], kN = 1;
    if (std::fabs(nu) >= 0.01)
        kN = std::sqrt(convTonKn(nu) / (a1 * 100 * risul->areaSezione * lambda * radice) + 1);
    a.soglia = acp * acp * a2 * kN * phi * lambda * radice / a.perimPcp;
    a.tu = 10 * convTonKn(soll->Mt[i]);
    a.fessurazione = acp * acp * a1 * kN * phi * lambda * radice / a.perimPcp;
    // On request the torque is capped at the cracking torsion, about four times the threshold, so
    // a capped torque is still considered below.
    if (opzSl.opzioneTorsione && std::fabs(a.fessurazione) < std::fabs(a.tu))
        a.tu = a.fessurazione;
    a.vEd = v.vEd;
    a.vc = taglio.vRdMax45;
    // t arrives with the last outcome, so the reinforcement is cleared before the early returns;
    // the stresses, bw and d are not, and below the threshold they remain the earlier ones.
    t.armStaffe = t.armLong = a.armLongCalc = a.armLongMin = 0;
    a.staffeMin1 = a.staffeMin2 = 0;
    a.considerata = !(std::fabs(a.soglia) > std::fabs(a.tu));
    if (!a.considerata)
        return t;
    calcBwDTors(v.bw, v.d, &a.bw, &a.d);
    double b = 100 * a.bw * a.d, tu = a.tu;
    a.tensLimite = phi * (convTonKn(taglio.vRdMax45) / b + a3 * radice);
    double vu = convTonKn(v.vEd) / b;
    // Wall thickness in cm; zero means a solid section.
    double parete = 0;
    if (tipoSezione == sezCircolareCava || tipoSezione == sezPoligonaleCava ||
        (tipoSezione == sezGenerica && internoRidotto))
        parete = dimForma(3);
    else if (tipoSezione == sezRettangolareCava)
        parete = std::min(dimForma(3), dimForma(6));
    bool cava = parete > 0;
    double tau = tu * a.perimPh / (1.7 * a.areaAoh * a.areaAoh);
    // A wall thinner than Aoh / ph replaces that ratio: with 90000 mm² and 1200 mm the ratio is 75
    // mm, so a 6 cm wall enters as 60 mm.
    if (cava && a.areaAoh / a.perimPh > 10 * parete) {
        tau = tu / (1.7 * a.areaAoh * 10 * parete);
        t.dim = parete;
    }
    a.formulaSezPiena = cava ? 0 : 1;
    // Shear and torsion stresses add up in the wall of a hollow section and combine as a root of
    // squares in a solid one: 1.2 and 1.6 MPa give 2.8 or 2.0.
    a.tensTot = cava ? vu + tau : std::hypot(vu, tau);
    // Beyond the limit the reinforcement stays zero; esitoTorsioneACI turns the excess into the
    // failed outcome.
    if (a.tensTot > a.tensLimite)
        return t;
    double fyt = std::min(convKgcm2MpaEsatta(m.fywd), 420.0);
    double fy = std::min(convKgcm2MpaEsatta(m.fyd), 420.0);
    // One leg in mm²/mm, with struts at 45 degrees and Ao = 0.85 Aoh; the factor 10 below makes it
    // cm²/m, so 0.415 becomes 4.15.
    double atS = tu / (phi * 2 * 0.85 * a.areaAoh * fyt);
    t.armStaffe = 10 * atS;
    a.armLongCalc = 0.01 * atS * a.perimPh * fyt / fy;
    double c1 = cirsoc ? 1.0 / 16 : 0.062, c2 = cirsoc ? 5.0 / 12 : 0.42, c3 = cirsoc ? 1.0 / 6 : 0.175,
           c4 = cirsoc ? 3.3 : 3.5;
    int gambe = std::max(v.nBracci, 1);
    // Minimum of shear plus torsion stirrups, less what shear already requires, shared among the
    // legs. A negative value means shear covers it.
    a.staffeMin1 = (c1 * 10 * radice * 10 * a.bw / fyt - taglio.armRich) / gambe;
    a.staffeMin2 = (10 * a.bw * c4 / fyt - taglio.armRich) / gambe;
    double x = std::max({a.staffeMin1, a.staffeMin2, t.armStaffe, c3 * a.bw * 100 / fyt});
    // More stirrups lower this minimum, which can turn negative; the calculated bars then prevail.
    a.armLongMin = (c2 * radice * acp / fy - x * 0.1 * a.perimPh * fyt / fy) * 0.01;
    t.armLong = std::max(a.armLongMin, a.armLongCalc);
    return t;
}

// The record of the ACI torsion: sqrt(f'c), lambda and whether a combination reached the
// threshold always; the rest when the combination governs, or its reinforcement does.
void CalcSl::esitoTorsioneACI(int i, const RisultatoTorsione& t)
{
    RisulSez2& r = *risul;
    const DettaglioTorsioneAci& a = t.aci;
    r.torsione.radiceFc = convMpaKgcm2Esatta(a.radiceFc);
    r.torsione.lambdaCls = a.lambda;
    if (a.considerata)
        r.torsione.torsioneConsiderata = 1;
    // The smallest threshold-to-torque ratio governs; a zero torque gets 1e30 so that it cannot
    // displace a real one.
    double tu = a.tu, rapporto = tu != 0 ? a.soglia / tu : 1e30;
    bool governa = (r.torsione.primoTorsione && t.tEd != 0) || rapporto < esitoComb.rappTorsioneGov;
    if (governa) {
        r.torsione.primoTorsione = 0;
        esitoComb.rappTorsioneGov = rapporto;
        r.combTorsione = i + 1;
        r.torsione.torsioneSd = t.tEd;
        auto kgcm = [](double nmm) { return convKnTonEsatta(nmm) * 0.1; };
        r.torsione.torsioneSoglia = kgcm(a.soglia);
        r.torsione.areaAcp = a.areaAcp / 100;
        r.torsione.perimPcp = a.perimPcp / 10;
        r.torsione.torsioneFess = kgcm(a.fessurazione);
        r.torsione.torsioneSdACI = kgcm(tu);
        r.torsione.tensLimiteACI = a.tensLimite;
        r.torsione.tensTotACI = a.tensTot;
        r.torsione.areaAoh = a.areaAoh / 100;
        r.torsione.perimPh = a.perimPh / 10;
        r.torsione.bwTors = a.bw;
        r.torsione.dTors = a.d;
        r.torsione.nTors = soll->N[i];
        r.torsione.taglioSdTors = a.vEd;
        r.torsione.vcTors = a.vc;
        r.torsione.formulaSezPiena = a.formulaSezPiena;
        r.torsione.dimTors = t.dim;
        // Below the threshold the stresses may belong to an earlier combination, so they must not
        // decide the outcome.
        if (std::fabs(a.soglia) < std::fabs(tu)) {
            r.torsione.torsioneConsiderata = 1;
            if (a.tensTot > a.tensLimite)
                r.esitoTorsione = -3;
        }
    }
    // Reinforcement is kept apart from the governing check and may come from another combination.
    // The three stirrup values are stored together because their maximum is what the next
    // combination must exceed.
    double massimo = std::max({a.staffeMin1, a.staffeMin2, t.armStaffe});
    double massimoGov = std::max({r.torsione.staffeTorsMin1, r.torsione.staffeTorsMin2, r.torsione.armStaffeTorsRich});
    if (t.tEd != 0 && massimo > massimoGov) {
        r.torsione.armStaffeTorsRich = t.armStaffe;
        r.torsione.armaLongTorsCalc = a.armLongCalc;
        r.torsione.armaLongTorsMin = a.armLongMin;
        r.torsione.armaLongTorsRichiesta = t.armLong;
        r.torsione.staffeTorsMin1 = a.staffeMin1;
        r.torsione.staffeTorsMin2 = a.staffeMin2;
        r.torsione.dTorsStaffe = a.d;
        r.torsione.bwTorsStaffe = a.bw;
    }
}
