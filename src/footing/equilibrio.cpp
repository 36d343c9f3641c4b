#include "footing/equilibrio.h"

#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>

namespace {

// ∫₀^T (a0 + (a1 - a0) t/H)(b0 + (b1 - b0) t/H) dt for T up to H: the volume of a body whose
// rectangular plan goes linearly from a0 x b0 at t = 0 to a1 x b1 at t = H.
double volumeLineare(double a0, double a1, double b0, double b1, double H, double T)
{
    T = std::clamp(T, 0.0, H);
    if (T <= 0)
        return 0;
    const double ka = (a1 - a0) / H, kb = (b1 - b0) / H;
    return a0 * b0 * T + (a0 * kb + b0 * ka) * T * T / 2 + ka * kb * T * T * T / 3;
}

// The footing's concrete (the socket's walls left out) up to t cm above its base (cm³).
double quzetoSotto(const DatiCalcolo& dati, const Dimensioni& d, double t)
{
    const double X = d.As + d.Ad, Y = d.Bs + d.Bg;
    t = std::clamp(t, 0.0, d.Htot);
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo)
        return X * Y * t;
    // A truncated pyramid: the base prism, then the sloped part, whose plan narrows linearly
    // from the base's to the top face's.
    const double Hmin = std::min(d.Hmin, d.Htot);
    return X * Y * std::min(t, Hmin) +
           volumeLineare(X, d.as + d.ad, Y, d.bs + d.bg, d.Htot - Hmin, t - Hmin);
}

// The footing's concrete between the depths zSopra and zSotto below the ground (cm³), with
// its base zBase deep; none where zSotto is not below zSopra.
double quzetoTra(const DatiCalcolo& dati, const Dimensioni& d, double zBase, double zSopra, double zSotto)
{
    if (!(zSotto > zSopra))
        return 0;
    return quzetoSotto(dati, d, zBase - zSopra) - quzetoSotto(dati, d, zBase - zSotto);
}

// The plan area of the column (cm²): a hollow column's outline whole, which no soil fills.
double areaPilastro(const FormaSez& s)
{
    switch (s.tipoSezione) {
    case sezCircolare:
    case sezCircolareCava: return M_PI * s.base * s.base;
    case sezRettangolare:
    case sezRettangolareCava: return std::fabs(s.base * s.altezza);
    default: return s.calcArea();
    }
}

// What stands on the footing up to t cm above its top (cm³): the socket up to its outer
// height, then the column.
double occupatoSopra(const DatiCalcolo& dati, double t)
{
    t = std::max(t, 0.0);
    const double He = dati.heBicchiere > 0 ? dati.heBicchiere : 0;
    const double colonna = dati.sezPilastro ? areaPilastro(*dati.sezPilastro) : 0;
    double v = colonna * std::max(0.0, t - He);
    if (He > 0)
        v += volumeLineare(dati.aeiBicchiere, dati.aesBicchiere, dati.beiBicchiere, dati.besBicchiere, He, t);
    return v;
}

// The depth of the water table below the ground (cm) when it lies above the base, negative
// where it stands above the ground; none (the base's depth) otherwise.
double quotaAcqua(const DatiCalcolo& dati, double zBase)
{
    if (!dati.presFalda)
        return zBase;
    return std::min(dati.profFalda, zBase);
}

}  // namespace

double volumeSopraBase(const DatiCalcolo& dati, const Dimensioni& d, double zSopra, double zSotto)
{
    if (!(zSotto > zSopra))
        return 0;
    const double zBase = dati.profBaseSup + d.Htot;
    const double v = (d.As + d.Ad) * (d.Bs + d.Bg) * (zSotto - zSopra) - quzetoTra(dati, d, zBase, zSopra, zSotto);
    return std::max(0.0, v);
}

double quzetoSopraTerra(const DatiCalcolo& dati, const Dimensioni& d)
{
    return quzetoTra(dati, d, dati.profBaseSup + d.Htot, dati.profBaseSup, 0);
}

double altezzaAcqua(const DatiCalcolo& dati, double zBase)
{
    return zBase - quotaAcqua(dati, zBase);
}

double pressioneAcqua(const DatiCalcolo& dati, double D)
{
    return gammaAcqua * (D - quotaAcqua(dati, D));
}

double spintaAcqua(const DatiCalcolo& dati, const Dimensioni& d)
{
    const double zBase = dati.profBaseSup + d.Htot;
    return gammaAcqua * (zBase - quotaAcqua(dati, zBase)) * (d.As + d.Ad) * (d.Bs + d.Bg);
}

PesiEquilibrio pesiEquilibrio(const DatiCalcolo& dati, const Dimensioni& d)
{
    PesiEquilibrio p;
    const double X = d.As + d.Ad, Y = d.Bs + d.Bg;
    const double zTop = dati.profBaseSup, zBase = zTop + d.Htot, zAcqua = quotaAcqua(dati, zBase);
    p.sovraccarico = X * Y * dati.sovrQuzeto * 1e-4;
    p.acqua = spintaAcqua(dati, d);
    if (dati.nonConsTerraSopra)
        return p;
    const double g = dati.gammaTerr * 1e-6, gSat = dati.gammaTerrSat * 1e-6;
    // The soil over the base and, of it, the part under the water table: the base's prism
    // from the ground, or from the water table, down to the base, less the concrete in it. A
    // footing whose top stands above the ground has soil only round its buried part, and one
    // whose base does has none.
    const double zTerra = std::max(0.0, zAcqua);
    const double terra = volumeSopraBase(dati, d, 0, zBase);
    const double terraSotto = volumeSopraBase(dati, d, zTerra, zBase);
    // A water table above the ground stands on the soil over the base (on the base, where it
    // lies above the ground): its weight over the base, less the footing's concrete in it and
    // what the column and the socket take the place of above the ground, goes with the soil's.
    const double hAcqua = std::max(0.0, -zAcqua), zFondo = std::min(0.0, zBase);
    const double acqua = gammaAcqua * X * Y * std::max(0.0, zFondo - zAcqua) -
                         gammaAcqua * quzetoTra(dati, d, zBase, zAcqua, zFondo);
    p.terraBase = g * terra + (gSat - g) * terraSotto + acqua;
    // The footprint from the footing's top up to the ground, and its part under the water;
    // and above the ground up to the water's surface.
    const double impronta = occupatoSopra(dati, zTop), improntaSotto = occupatoSopra(dati, zTop - zTerra);
    const double improntaAcqua = occupatoSopra(dati, zTop + hAcqua) - impronta;
    p.terraImpronta = std::min(p.terraBase, g * impronta + (gSat - g) * improntaSotto + gammaAcqua * improntaAcqua);
    return p;
}

FattoriSollevamento fattoriSollevamento(MetodoCalcolo metodo, Normativa codice, FamigliaCarichi famiglia)
{
    // Allowable stresses: the weights and the water as they are. A seismic combination takes
    // every partial factor 1 (NTC 2008 and NTC 2018 2.5.3 eq. (2.5.5) and 7.11.1; the 1996
    // code's seismic combination takes its loads unfactored too).
    if (metodo == MetodoCalcolo::tensioniAmmissibili || famiglia == FamigliaCarichi::slv)
        return {1.0, 1.0};
    // ACI 318-05/08 9.2.1 eq. (9-6): U = 0.9 D + 1.6 W + 1.6 H, H the pressure of the water in
    // the soil; CIRSOC 201-05 and NCh 430 take the ACI combinations.
    if (normativa::estera(codice))
        return {0.9, 1.6};
    // NTC 2008 and NTC 2018 6.2.4.2, UPL, Tab. 6.2.III: γG1,fav = 0.9 on the weights, γG1,dst =
    // 1.1 on the water's pressure. The D.M. 1996 and the NT 2005 have none of their own and take
    // the EQU values of the Eurocode they refer to, EN 1990 Tab. A1.2(A): γG,inf = 0.9,
    // γG,sup = 1.1.
    return {0.9, 1.1};
}

double fattorePesiGruppo(Normativa codice, ApproccioGeotecnico approccio, int gruppo, double dm1996,
                            double a1, double a2)
{
    if (codice == normativa::dm1996)
        return dm1996;
    const bool A1 = approccio == ApproccioGeotecnico::approccio2 ||
                    (approccio == ApproccioGeotecnico::approccio1 && gruppo == 1);
    return A1 ? a1 : a2;
}

double fattoreAcquaScorrimento(MetodoCalcolo metodo, Normativa codice, FamigliaCarichi famiglia, double gammaSfav)
{
    if (metodo == MetodoCalcolo::tensioniAmmissibili || famiglia == FamigliaCarichi::slv)
        return 1.0;
    // ACI 318-08 9.2.1: H, the pressure of the water in the soil, takes 1.6 where it adds to
    // the effect of the other loads; CIRSOC 201-05 and NCh 430 take the ACI combinations.
    if (normativa::estera(codice))
        return 1.6;
    // Sliding on the base is a GEO check (NTC 2018 6.4.2.1, Tab. 6.2.I; NTC 2008 6.4.2.1; the
    // 1996 code's γG): the water's pressure a permanent unfavourable action of the group.
    return gammaSfav;
}
