#include "footing/base_calc.h"

#include "footing/contatto_base.h"
#include "foundation/geometria_piana.h"
#include "foundation/globali.h"
#include "foundation/vettori.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A calculation reads its input and nothing of the job, and reads or writes no file.
BaseCalc::BaseCalc(const DatiCalcolo& dati)
    : dati(dati), datiArma(dati.barre)
{
    dimensioni = dati.dimensioni;
    tensAmmTerr = dati.tensAmmTerr;
    risul.metodo = numeroMetodoCalcolo(dati.metodo);
}

AzioniBase BaseCalc::riduciAlCentro(double N, double Mx, double My, double Tx, double Ty)
{
    const Dimensioni& d = dimensioni;
    double o = (d.Bs - d.Bg) / 2, l = (d.Ad - d.As) / 2, h = altezzaLeva();
    const double quzeto = pesoQuzetoSulTerreno(N), terra = pesoTerraSulTerreno(N);
    gammaPesi = N < 0 ? gammaPesiFav : gammaPesiSfav;
    AzioniBase a;
    a.Mx = h * Ty - 100 * Mx - N * o - (o - eccPesoY) * quzeto;
    a.My = h * Tx + 100 * My - N * l - (l - eccPesoX) * quzeto;
    a.N = dati.conPesoProprio ? N + quzeto + terra : N;
    return a;
}

double EsitoSollevamento::rapporto() const
{
    const double t = trattenuta();
    return t > 0 ? -N / t : 1e300;
}

double BaseCalc::fattoreSollevamento() const
{
    // Allowable stresses take the weights as they are. Every limit-state code the program
    // knows takes 0.9 on the permanent loads that hold a structure down: NTC 2008 and NTC
    // 2018 Tab. 6.2.III (UPL, gamma_G1 favourable; Tab. 2.6.I EQU alike), ACI 318-05/08
    // 9.2.1 eq. 9-6 and 9-7 (0.9 D), and CIRSOC 201-05 and NCh 430, which take the ACI
    // combinations. The D.M. 1996 and the NT 2005 give no factor of their own for uplift:
    // they take the EQU value of the Eurocode they refer to, EN 1990 Tab. A1.2(A)
    // (ENV 1991-1 Tab. 9.2), gamma_G,inf = 0.9.
    return dati.metodo == MetodoCalcolo::tensioniAmmissibili ? 1.0 : 0.9;
}

EsitoSollevamento BaseCalc::calcSollevamento(double N) const
{
    EsitoSollevamento e;
    e.tira = N < 0;
    e.N = N;
    // The surcharge on the footing is not relied on to hold it down (NTC Tab. 6.2.III takes
    // the non-structural permanent loads with 0 where they are favourable).
    e.pesoQuzeto = pesoQuzetoCar;
    e.pesoTerra = pesoTerraCar;
    e.fattore = fattoreSollevamento();
    return e;
}

TensioniTerreno BaseCalc::calcTensioniTerreno(double MxBase, double MyBase, double Ntot) const
{
    const Dimensioni& d = dimensioni;
    TensioniTerreno t;
    bool sottoControllo = dati.metodo == MetodoCalcolo::tensioniAmmissibili || dati.verifTensTerrSL;
    ContattoBase c = risolviContattoBase((d.As + d.Ad) / 2, (d.Bs + d.Bg) / 2, Ntot, MxBase, MyBase);
    if (!c.equilibrio && sottoControllo) {
        t.area = -1.0;
        t.codice = 3;
        return t;
    }
    if (c.equilibrio) {
        std::copy(c.vertici, c.vertici + 5, t.vertici);
        t.nPunti = c.nPunti;
        std::copy(c.xPunti, c.xPunti + c.nPunti, t.xPunti);
        std::copy(c.yPunti, c.yPunti + c.nPunti, t.yPunti);
        t.area = (d.As + d.Ad) * (d.Bs + d.Bg);
        if (t.area <= 0.1 && sottoControllo) {
            t.codice = 3;
            return t;
        }
    }
    t.tensMax = massimoVettore(t.vertici, 5);

    // A load or a stress that is not a number is not within its limit.
    bool oltre = !(Ntot <= nLimite);
    if (c.equilibrio && t.area > 0.1 && sottoControllo)
        oltre = oltre || !(t.tensMax <= tensAmmTerr);
    if (oltre) {
        LatiDaAllargare m = tipomodifica(t.vertici, t.tensMax, MxBase, MyBase);
        t.codice = m.codice;
        t.lati = m.lati;
        t.messaggi = std::move(m.messaggi);
    }
    return t;
}

EsitoRibaltamento BaseCalc::calcRibaltamento(double N, double M1, double My, double Tx,
                                             double Ty, double W) const
{
    const Dimensioni& d = dimensioni;
    double h = altezzaLeva();
    EsitoRibaltamento e;

    // A footing the column pulls up more than its weights hold down rests on no edge.
    const bool preme = N + pesoQuzetoFav + W > 0;
    // The stabilising moment about the edge a moment turns the footing on, over it.
    auto fs = [preme](double Rmeno, double Rpiu, double M) { return preme ? (M > 0 ? Rpiu : Rmeno) / std::fabs(M) : 0.0; };

    double w = (d.As + d.Ad) * W / 2;
    double R1 = (d.As + eccPesoX) * pesoQuzetoFav + N * d.As + w;
    double R2 = (d.Ad - eccPesoX) * pesoQuzetoFav + N * d.Ad + w;
    e.MyRib = h * Tx + 100 * My;
    if (std::fabs(e.MyRib) > 0.1)
        e.fsX = fs(R1, R2, e.MyRib);

    w = (d.Bs + d.Bg) * W / 2;
    double R3 = (d.Bg + eccPesoY) * pesoQuzetoFav + N * d.Bg + w;
    double R4 = (d.Bs - eccPesoY) * pesoQuzetoFav + N * d.Bs + w;
    e.MxRib = h * Ty + 100 * M1;
    if (std::fabs(e.MxRib) > 1.0)
        e.fsY = fs(R3, R4, e.MxRib);
    return e;
}

EsitoScorrimento BaseCalc::calcScorrimento(double N, double Tx, double Ty, double MxBase,
                                           double MyBase, double W, double B, double L) const
{
    // The weights resist sliding: their favourable values, the safe side.
    double V = dati.conPesoProprio ? N + pesoQuzetoFav + W : N;
    double Bp = B, Lp = L;
    if (dati.riduciEcc && std::fabs(V) > 0.01) {
        Lp = L - 2 * std::fabs(MxBase / V);
        Bp = B - 2 * std::fabs(MyBase / V);
    }
    EsitoScorrimento e;
    e.nTot = V;
    e.areaEfficace = Bp >= 0 && Lp >= 0 ? Bp * Lp : 0;
    double H = modulo2D(Tx, Ty);
    if (H > 0.1)
        e.fs = (V * std::tan(deltaProgetto() * M_PI / 180) + e.areaEfficace * aderenzaProgetto()) / H;
    return e;
}

double BaseCalc::deltaProgetto() const
{
    return std::atan(std::tan(dati.delta * M_PI / 180) / gPhiScorr) * 180 / M_PI;
}

double BaseCalc::aderenzaProgetto() const
{
    return dati.aderenza / gCoesScorr;
}

LatiDaAllargare BaseCalc::tipomodifica(const double* s, double sigmaMax, double Ma, double Mb)
{
    LatiDaAllargare m;
    double mHi = std::max(std::fabs(Ma), std::fabs(Mb)), mLo = std::min(std::fabs(Ma), std::fabs(Mb));
    double sHi = massimoVettore(s, 4), sLo = minimoVettore(s, 4);
    if (std::fabs(sHi - sLo) < 0.1 || 0.1 * mHi > mHi - mLo) {
        m.codice = 3;
        return m;
    }

    // The vertex holding the largest stress, the neighbour tested and the two outcomes.
    struct Regola { int vicino, seVicino, altrimenti; };
    static const Regola regole[4] = {{1, 1, 4}, {0, 1, 2}, {3, 3, 2}, {2, 3, 4}};
    for (int i = 0; i < 4; ++i) {
        if (s[i] != sigmaMax)
            continue;
        double altri[3];
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != i)
                altri[k++] = s[j];
        bool vicinoMassimo = s[regole[i].vicino] == massimoVettore(altri, 3);
        m.lati = vicinoMassimo ? regole[i].seVicino : regole[i].altrimenti;
        m.codice = vicinoMassimo ? 1 : 2;
        return m;
    }
    m.messaggi.testoPronto(Gravita::avvisoErrore, "tensioniTerreno", "BaseCalc::tipomodifica");
    return m;
}
