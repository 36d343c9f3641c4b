// Rules of the verification after the combinations: the stirrup rules of the design
// code, the beam's shear reversal, minimum and maximum longitudinal area, and the net
// tensile strain of the foreign codes.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "materials/formule_materiali.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>

// The stirrup rules of the design code; the NTC's share of the bent bars reads the shear
// values u the combinations ended with.
void CalcSl::regoleStaffe(const UltimiTaglioTorsione& u)
{
    const Normativa c = opz.codiceNormativa;
    if (normativa::preNtc(c))
        calcStaffe_();
    else if (normativa::esteraDa70(c))
        calcStaffeACI();
    else
        calcStaffeNTC2008(u);
}

// ACI 318 10.3.5: the net tensile strain of a beam section at least 0.004.
void CalcSl::deformTrazioneACI(int i, double deform)
{
    RisulSez2& r = *risul;
    if (normativa::italiana(opz.codiceNormativa) || *nFerri <= 0)
        return;
    if (opz.tipoElemento != TipoElemento::trave && -0.1 * materiale->fck * r.areaSezione >= soll->N[i])
        return;
    if (!(deform > 0))
        return;
    r.deformTrazPresente = 1;
    if (deform > r.deformTrazMax) {
        r.deformTrazMax = deform;
        r.combGenerale = i + 1;    // cmbDeformTraz
        if (deform < 0.004)
            r.verDeformTraz = 0;
    }
}

// NTC 2008 7.4.4.1.2.2 and D.M. 1996 7.2.1: diagonal bars where the shear of a
// critical zone reverses.
void CalcSl::verifInversioneTaglio()
{
    RisulSez2& r = *risul;
    if (r.esitoTaglio == -3 || !regoleTraveSismicaA() || !normativa::normeTecniche(opz.codiceNormativa))
        return;
    const MaterialeSezione& m = *materiale;
    double bw = r.larghezzaTaglio, d = r.altezzaUtileTaglio, v = r.taglioMassimoModulo;
    if (ntc()) {
        if (std::fabs(r.taglioMinimo) > std::fabs(r.taglioMassimo))
            std::swap(r.taglioMinimo, r.taglioMassimo);
        r.rapportoInversione = r.taglioMinimo / r.taglioMassimo;
        r.taglioLimiteInversione = (2 - std::fabs(r.rapportoInversione)) * m.fctd * bw * d;
        if (r.rapportoInversione < -0.5 && v > r.taglioLimiteInversione) {
            r.barreInclinate = 1;   // richiedeDiagonali
            r.areaBarreInclinate = std::sqrt(2.0) * v / m.fyd;
        }
        return;
    }
    double b = calcTauRd(m.fck) * bw * d;
    r.taglioLimiteInversione = 10 * b;
    if (v > 10 * b) {
        r.barreInclinate = 1;
        r.areaBarreInclinate = std::sqrt(2.0) * v / m.fyd;
        if (v > 15 * b)
            r.esitoInversioneTaglio = 0;   // verTaglioInversione
    }
}

// The minimum tension area of a beam (0.15 % of the concrete, or the two minimums of the
// NTC) and, under the NTC, at most 4 % on either side.
void CalcSl::verifArmaMinTrave()
{
    RisulSez2& r = *risul;
    double m = std::hypot(r.mxComb, r.myComb), n = r.nComb;
    if (m > 1 && n < 0 && -1 / opz.eccLimiteTrave >= n / m && !ntc())
        return;
    if (m <= 1 && n <= 0.1) {
        r.esitoTensioni = 10;   // verArmaLong: no bending
        return;
    }
    r.flagDominio = 1;   // verArmaMinEseguita
    double minimo = ntc() ? std::max(r.armaturaMinima1, r.armaturaMinima2) : 0.0015 * r.areaSezione;
    if (r.areaTesaMin < minimo) {
        r.esitoTensioni = -1;
        r.esitoDominio = -1;       // verArmaMin
        r.valoreDominio = minimo;  // armaMinRichiesta
    }
    double massimo = 0.04 * r.areaSezione;
    if (ntc() && r.areaNonTesaMax != -1000000.0 &&
        (r.areaTesaMax > massimo || r.areaNonTesaMax > massimo))
        r.esitoTensioni = -2;
}

void CalcSl::verifArmaMinTraveACI()
{
    RisulSez2& r = *risul;
    double minimo = std::max(r.armaturaMinima1, r.armaturaMinima2);
    if (r.areaTesaMin < minimo) {
        r.esitoTensioni = -1;
        r.esitoDominio = -1;
        r.valoreDominio = minimo;
    }
}

// The rules of a beam; false when its longitudinal area exceeds the maximum.
bool CalcSl::regoleTrave()
{
    RisulSez2& r = *risul;
    if (ntc() && opz.zonaSismica && opz.diamStaffe < diamMinStaffe) {
        r.esitoDiametroStaffe = 0;
        r.diametroStaffeMinimo = diamMinStaffe;
    }
    if (r.combGovernante != 0) {
        if (normativa::estera(opz.codiceNormativa))
            verifArmaMinTraveACI();
        else
            verifArmaMinTrave();
        if (r.esitoTensioni == -2)
            return false;
    }
    if (r.flagTaglioPresente && normativa::italianaSotto70(opz.codiceNormativa))
        verifRapportiTrave();
    return true;
}
