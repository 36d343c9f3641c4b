// Buildable bar layouts from the designed areas.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "footing/area_barra.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars of area a needed for the area A; an area that is an exact multiple needs no more.
int barrePer(double A, double a)
{
    // The 1e-9 absorbs rounding: a quotient of 5.0000000001 still gives 5 bars, not 6. A bar area
    // of 0 gives no bars instead of a division by zero.
    return a > 0 ? static_cast<int>(std::ceil(A / a - 1e-9)) : 0;
}

}  // namespace

double CalcArmaQuzeto::areaDiametro(double d) const
{
    return areaBarra(d);
}

bool CalcArmaQuzeto::diametroPosabile(double d) const
{
    // Diameters are in mm and lengths in cm, hence the division by 10. With a 4 cm cover and 20 mm
    // bars the height must exceed 8 + 4 = 12 cm; exactly 12 is refused.
    return dimensioni.Htot > 2 * datiArma.copriferro + 2 * d / 10 + 1e-9;
}

// The largest area that a single listed diameter gives in direction dir, which
// progettaArmaturePosabili uses as a cap on the area asked. It is 0 when no listed diameter can be
// laid.
double CalcArmaQuzeto::areaMassimaPosabile(int dir, bool inferiore) const
{
    const Dimensioni& d = dimensioni;
    // Bars of direction 1 run along x and are spread across y, so their width comes from Bs + Bg;
    // for direction 2 it is the reverse.
    const double W = (dir == 1 ? d.Bs + d.Bg : d.As + d.Ad) - 2 * datiArma.copriferro, s = datiArma.distMinBarre;
    double massima = 0;
    for (int i = 0; i < datiArma.numDiamBarre; ++i) {
        const double D = datiArma.diamBarre[i];
        if (D <= 0 || !diametroPosabile(D))
            continue;
        // The bottom bars as the layouts count them: bars of D at the least clear spacing s
        // across W. The top bars, which the layouts gather about the column, as many as a job
        // holds.
        const int n = inferiore ? std::max(static_cast<int>(std::floor(std::floor(W - D / 10) / (D / 10 + s))), 0)
                                : ArmaturaDirezione::maxBarre;
        massima = std::max(massima, n * areaDiametro(D));
    }
    return massima;
}

ArmatureProgettate CalcArmaQuzeto::progettaArmaturePosabili(double areaInfX, double areaSupX, double areaInfY,
                                                           double areaSupY)
{
    // Saved before the first try, so that the 20070 error it may raise does not stay when the
    // second try succeeds.
    const Diagnostiche prima = diagnostiche;
    ArmatureProgettate p = progettaArmature(areaInfX, areaSupX, areaInfY, areaSupY);
    if (p.riuscita)
        return p;
    // More bars than a job holds: the most of them that fit across the base, which the
    // design's checks then find short and say why (verificaProgettoSL, verificaProgettoTA).
    diagnostiche = prima;
    const auto posabile = [this](double area, int dir, bool inferiore) {
        return std::min(area, areaMassimaPosabile(dir, inferiore));
    };
    // The second try can fail too, so the caller must still look at riuscita.
    return progettaArmature(posabile(areaInfX, 1, true), posabile(areaSupX, 1, false), posabile(areaInfY, 2, true),
                            posabile(areaSupY, 2, false));
}

// Picks the diameter and count of bars for area A across width W, and returns the smallest count
// that nMin and the spacing S allow. g is the number of stirrup-bars already chosen in that
// direction. diam and num stay 0 when the list has no diameter to offer and dMin is 0.
int CalcArmaQuzeto::scegliFerri(double W, double A, int nMin, bool ferriL, double s, double S,
                                double dMin, int g, double& diam, int& num) const
{
    int k = static_cast<int>(std::ceil(W / S));
    // k gaps need k + 1 bars: W = 192 and S = 30 give k = 7, so 8 bars. For L bars beside
    // stirrup-bars the count asked is k - 1, here 6.
    int nLow = std::max(nMin, ferriL && g > 0 ? k - 1 : k + 1);
    diam = 0;
    num = 0;
    // A layout that fits across the width beats one that does not; among those that fit
    // the smallest excess area wins, among those that do not the least overfull.
    bool scelto = false, sceltoFuori = true;
    double migliore = 1e6;
    // Bars two of whose layers, with both covers, the footing's height does not hold are
    // not laid, where the list has others.
    bool posabili = false;
    for (int i = 0; i < datiArma.numDiamBarre; ++i)
        posabili = posabili || (datiArma.diamBarre[i] > 0 && diametroPosabile(datiArma.diamBarre[i]));
    for (int i = 0; i < datiArma.numDiamBarre; ++i) {
        double d = datiArma.diamBarre[i];
        if (d == 0 || (posabili && !diametroPosabile(d)))
            continue;
        // The places across the width: W = 192, s = 10 and d = 16 give 190 / 11.6, so 16 bars.
        int nFit = static_cast<int>(std::floor(std::floor(W - d / 10) / (d / 10 + s)));
        // The bottom legs of closed stirrup-bars already take g of these places.
        if (datiArma.staffoniChiusi && g > 0)
            nFit -= g;
        if (ferriL && g > 0)
            nFit -= 1;
        double a = areaDiametro(d);
        int n = std::max(barrePer(A, a), nLow);
        bool fuori = n > nFit;
        // Two different measures: the bars too many when the layout does not fit, the excess area
        // when it does. The test on sceltoFuori below keeps them from being compared with each
        // other.
        double misura = fuori ? n - nFit : n * a - A;
        // For A = 20 with 16 places, 13 bars of 14 mm give about 20.01 and 10 bars of 16 mm about
        // 20.11, so 14 mm wins. On a tie the diameter listed first stays.
        if (!scelto || (sceltoFuori && !fuori) || (sceltoFuori == fuori && misura < migliore)) {
            scelto = true;
            sceltoFuori = fuori;
            migliore = misura;
            diam = d;
            num = n;
        }
    }
    // The count belongs to the diameter, so raising the diameter to dMin means counting again,
    // still with nLow as the least.
    if (dMin > 0 && diam < dMin) {
        diam = dMin;
        num = std::max(barrePer(A, areaDiametro(dMin)), nLow);
    }
    return nLow;
}

// areaInf and areaSup come in as the areas asked and go out as the areas laid, which follow from
// whole bars. The value returned is the least bar count that scegliFerri used for the bottom.
int CalcArmaQuzeto::progettaArmaturaDirezione(int dir, double& areaInf, double& areaSup,
                                              double& diamStaffoni, double& diamDritti,
                                              int& numStaffoni, int& numDritti) const
{
    const Dimensioni& d = dimensioni;
    const DatiArmaQuz& da = datiArma;
    const double c2 = 2 * da.copriferro, s = da.distMinBarre, S = da.distMaxBarre;
    const bool chiusi = da.staffoniChiusi != 0, ferriL = da.ferriL != 0;
    double Wb = (dir == 1 ? d.Bs + d.Bg : d.As + d.Ad) - c2;
    // The top bars have the frustum's upper face to spread over, or for the other shapes a strip
    // twice the column's size.
    double Wt = dati.formaQuzeto == FormaPlinto::troncoPiramide ? (dir == 1 ? d.bs + d.bg : d.as + d.ad)
                                 : 2 * (dir == 1 ? dati.ingPilY : dati.ingPilX);
    Wt -= c2;

    if (areaSup > 0.1) {
        // A spacing of at least 2000 cm makes k = 1 for a width up to that, so the least count is
        // the greater of numMinStaffoni and 2.
        scegliFerri(Wt, areaSup, da.numMinStaffoni, false, s, std::max(1.1 * S, 2000.0), 0, 0,
                    diamStaffoni, numStaffoni);
        areaSup = numStaffoni * areaDiametro(diamStaffoni);
        // areaSup is by now the area laid, and closed stirrup-bars bring it to the bottom as well:
        // with 30 asked below and 10 laid above, the straight bars carry 20. Otherwise they carry
        // all 30.
        double resto = std::max(chiusi ? areaInf - areaSup : areaInf, 0.0);
        int nLow = scegliFerri(Wb, resto, 2, ferriL, s, std::max(0.95 * S, 10.0), 0,
                               numStaffoni, diamDritti, numDritti);
        areaInf = numDritti * areaDiametro(diamDritti) + (chiusi ? areaSup : 0);
        return nLow;
    }
    double dd = 0;
    int n = 0;
    // With next to no top area asked, one diameter serves both kinds of bar, chosen for the bottom
    // area alone.
    int nLow = scegliFerri(Wb, areaInf, chiusi ? da.numMinStaffoni : 2, ferriL, s,
                           std::max(1.1 * S, 10.0), 0, 0, dd, n);
    numStaffoni = da.numMinStaffoni == 1 ? 2 : da.numMinStaffoni;
    diamStaffoni = diamDritti = dd;
    areaSup = numStaffoni * areaDiametro(dd);
    if (chiusi) {
        // n counts the bottom legs of the stirrup-bars too: n = 10 with 4 of them leaves 6
        // straight bars. At least one straight bar is laid, so n = 4 ends with 5 bars below.
        numDritti = std::max(n - numStaffoni, 1);
        areaInf = numDritti * areaDiametro(dd) + areaSup;
    } else {
        numDritti = n;
        areaInf = n * areaDiametro(dd);
    }
    return nLow;
}

ArmatureProgettate CalcArmaQuzeto::progettaArmature(double areaInfX, double areaSupX, double areaInfY,
                                                    double areaSupY)
{
    const double inf[2] = {areaInfX, areaInfY}, sup[2] = {areaSupX, areaSupY};
    const bool estera = normativa::estera(dati.normativa);
    ArmatureProgettate p;
    for (int dir = 1; dir <= 2; ++dir) {
        ArmatureProgettate::Direzione& r = p.direzioni[static_cast<size_t>(dir - 1)];
        // Set before the direction is designed, so that scriviIn also writes one that fails on its
        // bar count, and leaves alone one that was not reached.
        p.raggiunte = dir;
        r.areaInf = inf[dir - 1];
        r.areaSup = sup[dir - 1];
        // The foreign codes' smallest flexural bars (ACI 318M-08 10.5.4, 7.12.2.1).
        NecessitaBanda necessita;
        if (estera) {
            necessita = necessitaBanda(dimensioni, dati.formaQuzeto, dir, aci::fy(*dati.materiale), datiArma.copriferro,
                                       std::max(r.areaInf, 0.0));
            r.areaInf = necessita.area();
        }
        r.extraFine = progettaArmaturaDirezione(dir, r.areaInf, r.areaSup, r.diamStaffoni, r.diamDritti,
                                                r.numStaffoni, r.numDritti);
        if (estera) {
            // Both steps only add straight bars, so the band starts from a count that already
            // keeps the largest spacing, and adding to it does not undo that.
            infittisciFerri(dir, necessita.passoMassimo, r);
            posaBanda(dir, necessita, r);
        }
        // Checked after the additions above, so that the bars they bring count as well. Each kind
        // of bar is held to the limit by itself.
        const int n = std::max(r.numStaffoni, r.numDritti);
        if (n > ArmaturaDirezione::maxBarre) {
            diagnostiche.errore("armature", 20070, n);
            p.riuscita = false;
            return p;
        }
    }
    return p;
}

// The results take the layout even when it failed, but the bars reach arma only after a success.
// The write comes first because the copy reads the results' image.
bool ArmatureProgettate::posaIn(RisulQuz& r, DatiArmaQuz& arma) const
{
    scriviIn(r, arma);
    if (riuscita)
        arma.copiaDaRisulQuz(r.immagine());
    return riuscita;
}

std::array<AreeDirezione, 2> ArmatureProgettate::aree() const
{
    return {AreeDirezione{direzioni[0].areaInf, direzioni[0].areaSup, std::nullopt},
            AreeDirezione{direzioni[1].areaInf, direzioni[1].areaSup, std::nullopt}};
}

void ArmatureProgettate::scriviIn(RisulQuz& r, DatiArmaQuz& arma) const
{
    // extraFine goes to arma, not to the results, and does so for a failed layout too.
    for (int k = 0; k < raggiunte; ++k) {
        const Direzione& p = direzioni[static_cast<size_t>(k)];
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        d.areaInf = p.areaInf;
        d.areaSup = p.areaSup;
        d.diamStaffoni = p.diamStaffoni;
        d.diamDritti = p.diamDritti;
        d.numStaffoni = p.numStaffoni;
        d.numDritti = p.numDritti;
        (k == 0 ? arma.armaturaX : arma.armaturaY).extraFine = p.extraFine;
    }
}

// Adds straight bars until the gaps are no wider than passoMassimo. n bars leave n - 1 gaps: W =
// 192 and passoMassimo = 45 need 5 gaps, so 6 bars.
void CalcArmaQuzeto::infittisciFerri(int dir, double passoMassimo, ArmatureProgettate::Direzione& r) const
{
    const Dimensioni& d = dimensioni;
    const bool chiusi = datiArma.staffoniChiusi != 0;
    const double W = (dir == 1 ? d.Bs + d.Bg : d.As + d.Ad) - 2 * datiArma.copriferro;
    // Bars along the base: the straight ones and the bottom legs of closed stirrup-bars.
    const int servono = static_cast<int>(std::ceil(W / passoMassimo - 1e-9)) + 1;
    const int presenti = r.numDritti + (chiusi ? r.numStaffoni : 0);
    if (presenti >= servono)
        return;
    // With no straight bars yet their diameter may mean nothing, so the added ones take the
    // stirrup-bars'.
    if (r.numDritti == 0)
        r.diamDritti = r.diamStaffoni;
    r.numDritti += servono - presenti;
    r.areaInf = r.numDritti * areaDiametro(r.diamDritti) + (chiusi ? r.numStaffoni * areaDiametro(r.diamStaffoni) : 0);
}

void CalcArmaQuzeto::posaBanda(int dir, const NecessitaBanda& necessita, ArmatureProgettate::Direzione& r) const
{
    const bool chiusi = datiArma.staffoniChiusi != 0;
    // Each added bar changes the area and the spacing, so both are worked out again on every turn,
    // and areaInf matches the bars when the loop ends.
    for (;;) {
        const double staffoni = chiusi ? r.numStaffoni * areaDiametro(r.diamStaffoni) : 0;
        r.areaInf = r.numDritti * areaDiametro(r.diamDritti) + staffoni;
        const DisposizioneBanda b =
            disposizioneBanda(dimensioni, dir, r.numDritti, r.diamDritti, datiArma.copriferro, necessita, staffoni);
        // Ends when no band is needed or when band, sides and spacing all comply. The limit on the
        // count stops a layout that never complies; progettaArmature then reports it as 20070.
        if (!b.banda || (b.bandaOk() && b.latiOk() && b.passoMassimo <= necessita.passoMassimo) ||
            r.numDritti > ArmaturaDirezione::maxBarre)
            return;
        ++r.numDritti;
    }
}
