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
int CalcSl::calcTorsioneACI(int i)
{
    const DatiSoll& t = *soll;
    const MaterialeSezione& m = *materiale;
    RisulSez2& r = *risul;
    double radice = radiceFcACI(), lambda = lambdaACI(), phi = m.phiTaglio;
    r.torsione.radiceFc = convMpaKgcm2Esatta(radice);
    r.torsione.lambdaCls = lambda;
    bool cirsoc = normativa::cirsocNch(opz.codiceNormativa);
    double a1 = cirsoc ? 1.0 / 3 : 0.33, a2 = cirsoc ? 1.0 / 12 : 0.083, a3 = cirsoc ? 2.0 / 3 : 0.66;
    double pcp = 0;
    areaAcp = 100 * areaPerimetro(nVertici, vertici.data(), &pcp);
    perimPcp = 10 * pcp;
    // The stirrup line, which also tells a hollow outline (fewer points than the outline).
    int k = 0;
    std::vector<Punto2D> linea(nVertici + 2);
    std::vector<Punto2D*> pl;
    for (Punto2D& q : linea)
        pl.push_back(&q);
    calcCopriferro2(tipoSezione, opz.diamStaffe, opz.copriferro, nVertici, nLati, vertici.data(),
                    *nFerri, coordFerri, areeFerri, &k, pl.data(), &diagnostiche);
    bool internoRidotto = k + 1 < nVertici;
    double ph = 0;
    areaAoh = 100 * areaPerimetro(k + 1, pl.data(), &ph);
    perimPh = 10 * ph;
    double acp = internoRidotto ? 100 * risul->areaSezione : areaAcp;
    double nu = -t.N[i], kN = 1;
    if (std::fabs(nu) >= 0.01)
        kN = std::sqrt(convTonKn(nu) / (a1 * 100 * risul->areaSezione * lambda * radice) + 1);
    torsioneSoglia = acp * acp * a2 * kN * phi * lambda * radice / perimPcp;
    torsioneSdNmm = 10 * convTonKn(t.Mt[i]);
    torsioneFess = acp * acp * a1 * kN * phi * lambda * radice / perimPcp;
    if (opzSl.opzioneTorsione && std::fabs(torsioneFess) < std::fabs(torsioneSdNmm))
        torsioneSdNmm = torsioneFess;
    armStaffeTorsRich = armaLongTors = armaLongTorsCalc = armaLongTorsMin = 0;
    staffeTorsMin1 = staffeTorsMin2 = 0;
    if (std::fabs(torsioneSoglia) > std::fabs(torsioneSdNmm))
        return esitoTorsioneACI(i);
    r.torsione.torsioneConsiderata = 1;
    double bw = 0, d = 0;
    calcBwDTors(bwTaglio, dTaglio, &bw, &d);
    bwTorsLav = bw, dTorsLav = d;
    double b = 100 * bw * d, tu = torsioneSdNmm;
    tensLimiteACI = phi * (convTonKn(taglioLav.vRdMax45) / b + a3 * radice);
    double v = convTonKn(taglioSd) / b;
    double parete = 0;
    if (tipoSezione == sezCircolareCava || tipoSezione == sezPoligonaleCava ||
        (tipoSezione == sezGenerica && internoRidotto))
        parete = dimForma(3);
    else if (tipoSezione == sezRettangolareCava)
        parete = std::min(dimForma(3), dimForma(6));
    bool cava = parete > 0;
    double tau = tu * perimPh / (1.7 * areaAoh * areaAoh);
    if (cava && areaAoh / perimPh > 10 * parete) {
        tau = tu / (1.7 * areaAoh * 10 * parete);
        dimTors = parete;
    }
    formulaSezPiena = cava ? 0 : 1;
    tensTotACI = cava ? v + tau : std::hypot(v, tau);
    if (tensTotACI > tensLimiteACI)
        return esitoTorsioneACI(i);
    double fyt = std::min(convKgcm2MpaEsatta(m.fywd), 420.0);
    double fy = std::min(convKgcm2MpaEsatta(m.fyd), 420.0);
    double atS = tu / (phi * 2 * 0.85 * areaAoh * fyt);
    armStaffeTorsRich = 10 * atS;
    armaLongTorsCalc = 0.01 * atS * perimPh * fyt / fy;
    double c1 = cirsoc ? 1.0 / 16 : 0.062, c2 = cirsoc ? 5.0 / 12 : 0.42, c3 = cirsoc ? 1.0 / 6 : 0.175,
           c4 = cirsoc ? 3.3 : 3.5;
    int gambe = std::max(nBracciTaglio, 1);
    staffeTorsMin1 = (c1 * 10 * radice * 10 * bw / fyt - taglioLav.armRich) / gambe;
    staffeTorsMin2 = (10 * bw * c4 / fyt - taglioLav.armRich) / gambe;
    double x = std::max({staffeTorsMin1, staffeTorsMin2, armStaffeTorsRich, c3 * bw * 100 / fyt});
    armaLongTorsMin = (c2 * radice * acp / fy - x * 0.1 * perimPh * fyt / fy) * 0.01;
    armaLongTors = std::max(armaLongTorsMin, armaLongTorsCalc);
    return esitoTorsioneACI(i);
}

int CalcSl::esitoTorsioneACI(int i)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    double tu = torsioneSdNmm, rapporto = tu != 0 ? torsioneSoglia / tu : 1e30;
    bool governa = (r.torsione.primoTorsione && torsioneSd != 0) || rapporto < rappTorsioneGov;
    if (governa) {
        r.torsione.primoTorsione = 0;
        rappTorsioneGov = rapporto;
        r.combTorsione = i + 1;
        r.torsione.torsioneSd = torsioneSd;
        auto kgcm = [](double nmm) { return convKnTonEsatta(nmm) * 0.1; };
        r.torsione.torsioneSoglia = kgcm(torsioneSoglia);
        r.torsione.areaAcp = areaAcp / 100;
        r.torsione.perimPcp = perimPcp / 10;
        r.torsione.torsioneFess = kgcm(torsioneFess);
        r.torsione.torsioneSdACI = kgcm(tu);
        r.torsione.tensLimiteACI = tensLimiteACI;
        r.torsione.tensTotACI = tensTotACI;
        r.torsione.areaAoh = areaAoh / 100;
        r.torsione.perimPh = perimPh / 10;
        r.torsione.bwTors = bwTorsLav;
        r.torsione.dTors = dTorsLav;
        r.torsione.nTors = t.N[i];
        r.torsione.taglioSdTors = taglioSd;
        r.torsione.vcTors = taglioLav.vRdMax45;
        r.torsione.formulaSezPiena = formulaSezPiena;
        r.torsione.dimTors = dimTors;
        if (std::fabs(torsioneSoglia) < std::fabs(tu)) {
            r.torsione.torsioneConsiderata = 1;
            if (tensTotACI > tensLimiteACI)
                r.esitoTorsione = -3;
        }
    }
    double massimo = std::max({staffeTorsMin1, staffeTorsMin2, armStaffeTorsRich});
    double massimoGov = std::max({r.torsione.staffeTorsMin1, r.torsione.staffeTorsMin2, r.torsione.armStaffeTorsRich});
    if (torsioneSd != 0 && massimo > massimoGov) {
        r.torsione.armStaffeTorsRich = armStaffeTorsRich;
        r.torsione.armaLongTorsCalc = armaLongTorsCalc;
        r.torsione.armaLongTorsMin = armaLongTorsMin;
        r.torsione.armaLongTorsRichiesta = armaLongTors;
        r.torsione.staffeTorsMin1 = staffeTorsMin1;
        r.torsione.staffeTorsMin2 = staffeTorsMin2;
        r.torsione.dTorsStaffe = dTorsLav;
        r.torsione.bwTorsStaffe = bwTorsLav;
    }
    return 1;
}
