// The allowable stresses of the allowable-stress method and the bond stress.
#include "materials/formule_materiali.h"

#include "foundation/calcoli_in_corso.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/unita.h"

#include <cmath>

namespace {
// Not normativa::italiana: this one asks normeTecniche. The functions below deal with dm1996
// first, because it has formulas of its own.
bool italiana(Normativa codice) { return normativa::normeTecniche(codice); }

// Reports and returns 0, so an unsupported code yields a zero stress. The Eurocodes give two
// messages, other codes only the second.
double nonSupportato(const char* primo, const char* secondo)
{
    if (primo)
        segnalaErrore(0, primo);
    segnalaErrore(0, secondo);
    return 0;
}

// Silent outside a running calculation; calcTauB returns its value either way.
void segnalaAderenza(const char* testo)
{
    if (calcoliInCorso())
        segnalaErrore(0, testo);
}
}

double calcTensCls(double rck, Normativa codice)
{
    // Stresses are in kg/cm². An rck of 300 gives 60 + 150 / 4 = 97.5 here and 0.3125 * 300 =
    // 93.75 below.
    if (codice == normativa::dm1996)
        return 60 + (rck - 150) / 4;
    if (italiana(codice))
        return 0.3125 * rck;
    return nonSupportato(codice == normativa::eurocodici ? "calcTensCls()" : nullptr, "calcTensCls() 2");
}

double calcTauC0(double rck, double fctk, Normativa codice)
{
    // An rck of 300 gives 4 + 2 = 6; the branch below starts from fctk instead.
    if (codice == normativa::dm1996)
        return 4 + (rck - 150) * 0.013333333333333334;
    if (italiana(codice))
        return 0.3125 * fctk;
    return nonSupportato(codice == normativa::eurocodici ? "calcTauC0(" : nullptr, "calcTauC0() 2");
}

double calcTauC1(double rck, Normativa codice)
{
    // An rck of 300 gives about 18.29 here and 300 / 12 = 25 below.
    if (codice == normativa::dm1996)
        return 14 + (rck - 150) * 0.02857142857142857;
    if (italiana(codice))
        return rck * 0.08333333333333333;
    return nonSupportato(codice == normativa::eurocodici ? "calcTauC1(" : nullptr, "calcTauC1() 2");
}

double calcTensAcc(int tipo, double fyk, double rck, Normativa codice)
{
    // These codes go by steel type alone; fyk and rck are not used. The SI figure is converted, so
    // it differs slightly from the technical one, which calcTauB has to allow for.
    if (codice == normativa::dm1996 || normativa::ntc(codice)) {
        bool tecnica = sistemaUnita == SistemaUnita::tecnico;
        double kg, mpa;
        switch (tipo) {
        case acciaio::feb22k: kg = 1200; mpa = 115; break;
        case acciaio::feb32k: kg = 1600; mpa = 155; break;
        case acciaio::feb38k: kg = 2200; mpa = 215; break;
        case acciaio::feb44k:
        case acciaio::b450a:
        case acciaio::b450c: kg = 2600; mpa = 255; break;
        default:
            segnalaErrore(0, tecnica ? "calcTensAcc() 2" : "calcTensAcc(");
            return 0;
        }
        return tecnica ? kg : convertiTensIn(mpa);
    }
    // The limit is 25 N/mm², lowered a little so that rounding does not push a concrete of exactly
    // 25 below it. With fyk 4500, an rck of 250 gives 2812.5 and an rck of 200 gives 1875.
    if (codice == normativa::nt2005)
        return 0.1 * rck >= 24.999 ? fyk / 1.6 : fyk / 2.4;
    if (codice == normativa::eurocodici)
        return convKgcm2Mpa(rck) >= 24.999 ? fyk / 1.6 : fyk / 2.4;
    segnalaErrore(0, "calcTensAcc() 3");
    return 0;
}

double calcTauB(double tensAmmAcciaio, double tauC0, Normativa codice, int aderenza)
{
    if (codice == normativa::dm1996) {
        // The improved-bond steels are those allowed 2200 and 2600 kg/cm², 215 and 255 N/mm²
        // in SI units (2191.6 and 2599.4 kg/cm²): recognised within 1 %, in either unit.
        const auto circa = [&](double v) { return std::fabs(tensAmmAcciaio - v) <= 0.01 * v; };
        // With tauC0 = 6 a steel allowed 2191.6 lies within 22 of 2200 and gets 18; one allowed
        // 1600 gets 9. Without aderenza 1 these are halved to 9 and 4.5.
        double base = circa(2200) || circa(2600) ? 3 * tauC0 : 1.5 * tauC0;
        if (aderenza == 1)
            return base;
        if (aderenza != 0)
            segnalaAderenza("calcTauB()");
        return base * 0.5;
    }
    if (italiana(codice)) {
        if (aderenza == 1)
            return 3 * tauC0;
        if (aderenza != 0)
            segnalaAderenza("calcTauB() 2");
        // An aderenza other than 0 or 1 is reported and then treated as 0.
        return 1.5 * tauC0;
    }
    segnalaAderenza(codice == normativa::eurocodici ? "calcTauB() 4" : "calcTauB() 5");
    return 1.5 * tauC0;
}
