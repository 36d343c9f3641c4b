// Buildable bar layouts from the designed areas, bent bars over the overhangs, rows of
// punching bars and the tie of a tall footing.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"

#include <algorithm>
#include <cmath>

namespace {

// The table of bend positions keeps entry 0 clear, so 49 groups fit.
constexpr int maxGruppi = 49;

// Bars of area a needed for the area A; an area that is an exact multiple needs no more.
int barrePer(double A, double a)
{
    return a > 0 ? static_cast<int>(std::ceil(A / a - 1e-9)) : 0;
}

}  // namespace

double CalcArmaQuzeto::areaDiametro(double d) const
{
    return M_PI * d * d / 400;
}

bool CalcArmaQuzeto::diametroPosabile(double d) const
{
    return dimensioni.Htot > 2 * datiArma.copriferro + 2 * d / 10 + 1e-9;
}

double CalcArmaQuzeto::areaMassimaPosabile(int dir, bool inferiore) const
{
    const Dimensioni& d = dimensioni;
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
    return progettaArmature(posabile(areaInfX, 1, true), posabile(areaSupX, 1, false), posabile(areaInfY, 2, true),
                            posabile(areaSupY, 2, false));
}

bool CalcArmaQuzeto::gruppiTroppi(int gruppi)
{
    return gruppi > maxGruppi;
}

bool CalcArmaQuzeto::troppiGruppi(int gruppi)
{
    if (!gruppiTroppi(gruppi))
        return false;
    if (!risul.troppiPiegatiTaglio)
        diagnostiche.errore("ferriPiegati", 20085);
    risul.troppiPiegatiTaglio = 1;
    return true;
}

int CalcArmaQuzeto::scegliFerri(double W, double A, int nMin, bool ferriL, double s, double S,
                                double dMin, int g, double& diam, int& num) const
{
    int k = static_cast<int>(std::ceil(W / S));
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
        int nFit = static_cast<int>(std::floor(std::floor(W - d / 10) / (d / 10 + s)));
        if (datiArma.staffoniChiusi && g > 0)
            nFit -= g;
        if (ferriL && g > 0)
            nFit -= 1;
        double a = areaDiametro(d);
        int n = std::max(barrePer(A, a), nLow);
        bool fuori = n > nFit;
        double misura = fuori ? n - nFit : n * a - A;
        if (!scelto || (sceltoFuori && !fuori) || (sceltoFuori == fuori && misura < migliore)) {
            scelto = true;
            sceltoFuori = fuori;
            migliore = misura;
            diam = d;
            num = n;
        }
    }
    if (dMin > 0 && diam < dMin) {
        diam = dMin;
        num = std::max(barrePer(A, areaDiametro(dMin)), nLow);
    }
    return nLow;
}

int CalcArmaQuzeto::progettaArmaturaDirezione(int dir, double& areaInf, double& areaSup,
                                              double& diamStaffoni, double& diamDritti,
                                              int& numStaffoni, int& numDritti) const
{
    const Dimensioni& d = dimensioni;
    const DatiArmaQuz& da = datiArma;
    const double c2 = 2 * da.copriferro, s = da.distMinBarre, S = da.distMaxBarre;
    const bool chiusi = da.staffoniChiusi != 0, ferriL = da.ferriL != 0;
    double Wb = (dir == 1 ? d.Bs + d.Bg : d.As + d.Ad) - c2;
    double Wt = dati.formaQuzeto == FormaPlinto::troncoPiramide ? (dir == 1 ? d.bs + d.bg : d.as + d.ad)
                                 : 2 * (dir == 1 ? dati.ingPilY : dati.ingPilX);
    Wt -= c2;

    if (areaSup > 0.1) {
        scegliFerri(Wt, areaSup, da.numMinStaffoni, false, s, std::max(1.1 * S, 2000.0), 0, 0,
                    diamStaffoni, numStaffoni);
        areaSup = numStaffoni * areaDiametro(diamStaffoni);
        double resto = std::max(chiusi ? areaInf - areaSup : areaInf, 0.0);
        int nLow = scegliFerri(Wb, resto, 2, ferriL, s, std::max(0.95 * S, 10.0), 0,
                               numStaffoni, diamDritti, numDritti);
        areaInf = numDritti * areaDiametro(diamDritti) + (chiusi ? areaSup : 0);
        return nLow;
    }
    double dd = 0;
    int n = 0;
    int nLow = scegliFerri(Wb, areaInf, chiusi ? da.numMinStaffoni : 2, ferriL, s,
                           std::max(1.1 * S, 10.0), 0, 0, dd, n);
    numStaffoni = da.numMinStaffoni == 1 ? 2 : da.numMinStaffoni;
    diamStaffoni = diamDritti = dd;
    areaSup = numStaffoni * areaDiametro(dd);
    if (chiusi) {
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
            infittisciFerri(dir, necessita.passoMassimo, r);
            posaBanda(dir, necessita, r);
        }
        const int n = std::max(r.numStaffoni, r.numDritti);
        if (n > ArmaturaDirezione::maxBarre) {
            diagnostiche.errore("armature", 20070, n);
            p.riuscita = false;
            return p;
        }
    }
    return p;
}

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
    if (r.numDritti == 0)
        r.diamDritti = r.diamStaffoni;
    r.numDritti += servono - presenti;
    r.areaInf = r.numDritti * areaDiametro(r.diamDritti) + (chiusi ? r.numStaffoni * areaDiametro(r.diamStaffoni) : 0);
}

void CalcArmaQuzeto::posaBanda(int dir, const NecessitaBanda& necessita, ArmatureProgettate::Direzione& r) const
{
    const bool chiusi = datiArma.staffoniChiusi != 0;
    for (;;) {
        const double staffoni = chiusi ? r.numStaffoni * areaDiametro(r.diamStaffoni) : 0;
        r.areaInf = r.numDritti * areaDiametro(r.diamDritti) + staffoni;
        const DisposizioneBanda b =
            disposizioneBanda(dimensioni, dir, r.numDritti, r.diamDritti, datiArma.copriferro, necessita, staffoni);
        if (!b.banda || (b.bandaOk() && b.latiOk() && b.passoMassimo <= necessita.passoMassimo) ||
            r.numDritti > ArmaturaDirezione::maxBarre)
            return;
        ++r.numDritti;
    }
}

bool CalcArmaQuzeto::posizioniPiegati(double L, int n, double* P, bool)
{
    std::fill(P, P + 50, 0.0);
    if (std::fabs(50 * L) < 0.1 || n <= 0)
        return true;
    int m = (n + 1) / 2;
    if (gruppiTroppi(m))
        return false;
    // Groups of two bars, from the free edge, each taking an equal share of a shear
    // diagram that grows linearly to the face: the share up to q is (q/L)² of the whole.
    std::vector<double> q(m);
    for (int i = 0; i < m; ++i) {
        int cum = i < m - 1 ? 2 * (i + 1) : n;
        q[i] = i < m - 1 ? L * std::sqrt(static_cast<double>(cum) / n) : L;
    }
    for (int j = 1; j <= m - 1; ++j)
        P[j] = L - (q[m - j] + q[m - j - 1]) / 2;
    P[m] = L - 2.0 / 3.0 * q[0];
    return true;
}

bool CalcArmaQuzeto::scegliPiegati(int dir, double& A, double dMin, double& L1, double& L2, double& diam,
                                   int32_t& num) const
{
    L1 = lunghezzaSbalzo(dir == 1 ? 1 : 4);
    L2 = lunghezzaSbalzo(dir == 1 ? 3 : 2);
    const Dimensioni& d = dimensioni;
    double W = dir == 1 ? d.Bs + d.Bg : d.As + d.Ad;
    scegliFerri(W, A, 0, false, 15, std::max(1.5 * datiArma.distMaxBarre, 2000.0), dMin, 0, diam, num);
    A = num * areaDiametro(diam);
    return num % 2 == 1;
}

double CalcArmaQuzeto::lunghezzaPiegati(int dir) const
{
    return std::max(lunghezzaSbalzo(dir == 1 ? 1 : 4), lunghezzaSbalzo(dir == 1 ? 3 : 2)) / 100;
}

PiegatiTA::Direzione CalcArmaQuzeto::piegatiDirezioneSL(int dir, double A, double dMin) const
{
    PiegatiTA::Direzione p;
    p.posati = true;
    double L1 = 0, L2 = 0;
    const bool dispari = scegliPiegati(dir, A, dMin, L1, L2, p.diam, p.num);
    p.secondoSbalzo = posizioniPiegati(L1, p.num, p.posizioni1.data(), dispari);
    if (p.secondoSbalzo)
        posizioniPiegati(L2, p.num, p.posizioni2.data(), dispari);
    return p;
}

PiegatiSL CalcArmaQuzeto::progettaPiegatiSL(double A1, double A2, const RisulQuz& r) const
{
    PiegatiSL p;
    const double A[2] = {A1, A2};
    const double dMin[2] = {r.risulDirX.diamDritti, r.risulDirY.diamDritti};
    for (size_t k = 0; k < 2; ++k) {
        if (!(A[k] > 0.1))
            continue;
        PiegatiTA::Direzione& d = p.piegati.direzioni[k];
        d = piegatiDirezioneSL(static_cast<int>(k) + 1, A[k], dMin[k]);
        p.troppi = p.troppi || gruppiTroppi((d.num + 1) / 2);
    }
    if (p.troppi && !r.troppiPiegatiTaglio)
        diagnostiche.errore("ferriPiegati", 20085);
    return p;
}

void PiegatiSL::scriviIn(RisulQuz& r) const
{
    piegati.scriviIn(r);
    if (troppi)
        r.troppiPiegatiTaglio = 1;
}

bool CalcArmaQuzeto::posizioniPiegatiTA(int dir, double F, const double* taglio, double L, int nBarre,
                                        double* P, bool dispari, int n)
{
    std::fill(P, P + 50, 0.0);
    if (nBarre <= 0)
        return true;
    const Dimensioni& d = dimensioni;
    const double a = L / n, b = (d.Htot - d.Hmin) / n, f = F / nBarre;
    // The strip's depth down to the bottom bars of the direction, where they lie.
    const double eInf = baricentroInferiore(dir);
    // Both overhangs take the governing overhang's strip shears over their own length: on
    // a longer one they sum past the force F the bars were counted for, which no overhang
    // carries (F is the larger of the two overhangs' own). Once every bar is placed the
    // excess asks for groups without bars, not for more groups.
    const int gruppi = (nBarre + 1) / 2;
    int j = 0;
    double D = 0;
    for (int i = 0; i < n && j < gruppi; ++i) {
        double capacita = j == 0 ? 0 : dispari ? (2 * j - 1) * f : 2 * j * f;
        double G = dispari && j == 0 ? f : 2 * f;
        double di = d.Hmin - eInf + (n - i) * b * 2 / 3;
        D += taglio[i] * a / (0.9 * di);
        if (D - capacita >= G / 2) {
            if (troppiGruppi(j + 1))
                return false;
            P[++j] = i * a;
        }
    }
    return true;
}

PiegatiTA::Direzione CalcArmaQuzeto::piegatiDirezioneTA(int dir, const DomandaPiegatiTA& domanda, int n)
{
    PiegatiTA::Direzione p;
    p.posati = true;
    double A = domanda.area, L1 = 0, L2 = 0;
    const bool dispari = scegliPiegati(dir, A, domanda.diamMin, L1, L2, p.diam, p.num);
    p.secondoSbalzo = posizioniPiegatiTA(dir, domanda.forza, domanda.taglio, L1, p.num, p.posizioni1.data(), dispari, n);
    if (p.secondoSbalzo)
        posizioniPiegatiTA(dir, domanda.forza, domanda.taglio, L2, p.num, p.posizioni2.data(), dispari, n);
    return p;
}

PiegatiTA CalcArmaQuzeto::progettaPiegatiTA(const std::array<DomandaPiegatiTA, 2>& domanda, int n)
{
    PiegatiTA p;
    for (size_t k = 0; k < 2; ++k)
        if (domanda[k].area != 0)
            p.direzioni[k] = piegatiDirezioneTA(static_cast<int>(k) + 1, domanda[k], n);
    return p;
}

void PiegatiTA::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        const Direzione& p = direzioni[k];
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        d.numTaglio = 0;
        if (!p.posati)
            continue;
        d.diamTaglio = p.diam;
        d.numTaglio = p.num;
        d.tabTaglio1 = p.posizioni1;
        if (p.secondoSbalzo)
            d.tabTaglio2 = p.posizioni2;
    }
}

void CalcArmaQuzeto::filePunzonamento(int dir, int file, double dP, double* tab1, double* tab2) const
{
    // dP is in mm: 0.05 dP and 0.075 dP are half and three quarters of the depth in cm.
    const double mezzoPil = (dir == 1 ? dati.ingPilX : dati.ingPilY) / 2;
    std::fill(tab1, tab1 + 50, 0.0);
    std::fill(tab2, tab2 + 50, 0.0);
    for (int i = 0; i < std::min(file, 50); ++i)
        tab1[i] = tab2[i] = mezzoPil + 0.05 * dP + i * 0.075 * dP;
}

PosizioniPunz CalcArmaQuzeto::posizioniPunzonamento(const RisulQuz& r) const
{
    PosizioniPunz p;
    for (size_t k = 0; k < 2; ++k) {
        p.posate[k] = (k == 0 ? r.risulDirX : r.risulDirY).numPunzonamento != 0;
        if (p.posate[k])
            filePunzonamento(static_cast<int>(k) + 1, r.nFilePunz, r.dPunz, p.tab1[k].data(), p.tab2[k].data());
    }
    return p;
}

void PosizioniPunz::scriviIn(RisulQuz& r) const
{
    for (size_t k = 0; k < 2; ++k) {
        if (!posate[k])
            continue;
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        d.tabPunz1 = tab1[k];
        d.tabPunz2 = tab2[k];
    }
}

double CalcArmaQuzeto::taglioPiegati(int lato, const double* taglio, int n) const
{
    const double a = lunghezzaSbalzo(lato);
    if (a < 10)
        return 0;
    const Dimensioni& d = dimensioni;
    // Overhangs 1 and 3 load the x bars, 2 and 4 the y bars, which lie on the x bars: each
    // strip's lever arm 0.9 d reaches the bars of its own direction.
    const double eInf = baricentroInferiore(lato == 1 || lato == 3 ? 1 : 2);
    double F = 0;
    for (int i = 0; i < n; ++i) {
        double di = d.Hmin - eInf + (d.Htot - d.Hmin) / n * (n - i) * 2 / 3;
        F += a / n * taglio[i] / (0.9 * di);
    }
    return F;
}
