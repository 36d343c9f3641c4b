// Stirrup spacing of the foreign codes (ACI 318 11.4.5, 11.5.6, 7.10.5): the demand of
// shear and torsion with its minimums, the torsion, shear and column limits.
#include "section_engine/calc_sl.h"

#include "materials/unita.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>

namespace {
// Finds the widest stirrup spacing allowed and the stirrup area that goes with it. The shear and
// torsion results must already be in the record, because their required steel is turned into a
// spacing here. That spacing and the torsion, shear and column limits each take a slot of one
// array, and the smallest slot wins, so a limit that does not apply simply keeps its large
// starting value.
constexpr int nSlot = 10;
constexpr double nessunLimite = 1000;
}

void CalcSl::calcStaffeACI()
{
    RisulSez2& r = *risul;
    if (r.esitoTaglio == -3 || r.esitoTorsione == -3)
        return;
    bool torsione = r.combTorsione != 0;
    bool torsioneConsiderata =
        torsione && r.torsione.armStaffeTorsRich != 0 && r.torsione.torsioneConsiderata;
    bool senzaArmatura = r.torsione.senzaStaffe && !torsioneConsiderata;
    bool serve = !senzaArmatura && !fallimentoGrave();
    // A column goes on even when shear and torsion need no stirrups, since its own limits in slots
    // 6 to 8 still hold.
    if (!serve && r.tipoVerifica != TipoElemento::pilastro)
        return;
    datiStaffeRisultati();
    const Normativa c = opz.codiceNormativa;
    const int n = r.nBracciStaffeRis;
    double bw = 0, d = 0;
    calcBwDTors(r.taglio.bwStaffe, r.taglio.dStaffe, &bw, &d);
    double fyt = convKgcm2MpaEsatta(materiale->fywd), a1 = areaBraccio();
    double radice = convKgcm2MpaEsatta(r.torsione.radiceFc);
    double slot[nSlot];
    std::fill(slot, slot + nSlot, nessunLimite);
    if (serve) {
        double avS = r.torsione.senzaStaffe ? 0 : r.taglio.armTaglioRich;
        const RisulSez2::Torsione& t = r.torsione;
        double atS =
            torsione ? std::max({t.armStaffeTorsRich, t.staffeTorsMin1, t.staffeTorsMin2}) : 0;
        bool cirsoc = normativa::cirsocNch(c);
        // Av + 2 At >= 0.062 sqrt(f'c) bw s / fyt and 0.35 bw s / fyt (ACI 318 eq. 11-23).
        double min1 = (cirsoc ? 1.0 / 16 : 0.062) * radice * bw * 100 / fyt;
        double min2 = (cirsoc ? 0.33 : 0.35) * bw * 100 / fyt;
        double dom = std::max({n * atS + avS, min1, min2});
        // A demand near zero would divide by nothing, so the slot stays unlimited. With 2 legs of
        // 0.5 and a demand of 5 per 100 of length, the spacing is 100 * 2 * 0.5 / 5 = 20.
        if (dom > 0.0001)
            slot[0] = 100 * n * a1 / dom;
        if (torsioneConsiderata) {
            slot[1] = 30;
            slot[2] = r.torsione.perimPh / 8;   // ph / 8
        }
        if (!r.torsione.senzaStaffe) {
            double s0 = c == normativa::cirsoc201 ? 40 : 60;
            slot[3] = r.passoRegolaBase = s0;
            if (r.tipoVerifica != TipoElemento::dueFacce) {
                slot[4] = d / 2;
                // High stirrup shear halves the limits: with s0 = 60 and d = 40, slots 3 and 5
                // become 30 and 10.
                if (r.taglio.vsRich > 0.33 * r.torsione.radiceFc * bw * d) {
                    slot[3] = r.passoRegolaBase = s0 / 2;
                    slot[5] = d / 4;
                }
            }
        }
    }
    if (r.tipoVerifica == TipoElemento::pilastro) {
        slot[6] = (c == normativa::cirsoc201 ? 12 : 16) * r.diamFerroMin;
        slot[7] = 48 * opz.diamStaffe / 10;
        slot[8] = circolare() ? 2 * dimForma(1) : r.dimMinSez;
    }
    double passo = *std::min_element(slot, slot + nSlot);
    r.passoStaffeMax = passo;
    if (esitoComb.modo == ModoVerifica::armaturaData && passo < opz.passoStaffe)
        r.esitoCalcoloStaffe = 0;
    r.armStaffeMinRich = 100 * n * a1 / passo;
}
