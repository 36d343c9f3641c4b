// Concrete parameters by design code, concrete classes, beta1 and the basic shear strength.
#include "materials/formule_materiali.h"

#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/formule_aci.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace {
double conv(double x) { return convMpaKgcm2(x); }
double inv(double x) { return convKgcm2Mpa(x); }
double convE(double x) { return convMpaKgcm2Esatta(x); }
double invE(double x) { return convKgcm2MpaEsatta(x); }

double gammaValido(double gammaC, double sostituto)
{
    return gammaC < 0.1 || gammaC > 5 ? sostituto : gammaC;
}

void comuni(ParametriCls& p, double gc)
{
    p.fcfm = 1.2 * p.fctm;
    p.fctk = 0.7 * p.fctm;
    p.fctd = p.fctk / gc;
    p.fbd = 2.25 * p.fctk / gc;
    p.coeffOmog = 15;
}

void allowable(ParametriCls& p, Normativa codice)
{
    p.tensAmmCls = calcTensCls(p.rck, codice);
    p.tauC0 = calcTauC0(p.rck, p.fctk, codice);
    p.tauC1 = calcTauC1(p.rck, codice);
}

void dm1996(ParametriCls& p)
{
    double gc = gammaValido(p.gammaC, 1.6);
    p.fck = 0.83 * p.rck;
    bool tecnica = sistemaUnita == SistemaUnita::tecnico;
    p.moduloE = tecnica ? 18000 * std::sqrt(p.rck) : conv(5700 * std::sqrt(inv(p.rck)));
    p.fcd = p.fck / gc;
    p.fctm = tecnica ? 0.58 * std::pow(p.rck, 2.0 / 3.0)
                     : conv(0.27 * std::pow(inv(p.rck), 2.0 / 3.0));
    comuni(p, gc);
    p.f2 = p.alfaCC * p.fcd;
    p.epsCu = 0.0035;
    p.epsC2 = 0.002;
    allowable(p, normativa::dm1996);
    p.tensAmmAcc = calcTensAcc(p.tipoAcciaioBarre, p.fyk, p.rck, normativa::dm1996);
}

void nt2005(ParametriCls& p)
{
    double gc = gammaValido(p.gammaC, 1.6);
    p.fck = 0.83 * p.rck;
    p.moduloE = std::pow(inv(p.rcm), 1.0 / 3.0) * 11000 * 10;
    p.fcd = p.rck * 0.5263157894736842;
    p.fctm = std::sqrt(inv(p.rck)) * 0.48 * 10;
    comuni(p, gc);
    p.f2 = p.fcd;
    p.epsCu = 0.0035;
    p.epsC2 = 0.002;
    allowable(p, normativa::nt2005);
    p.tensAmmAcc = calcTensAcc(p.tipoAcciaioBarre, p.fyk, p.rck, normativa::nt2005);
}

// Above C50/60 the mean tensile strength is 2.12 ln(1 + fcm/10), fcm in MPa.
void ntc(ParametriCls& p, Normativa codice)
{
    double gc = gammaValido(p.gammaC, 1.5);
    // A concrete of its own (no class) is of high strength by its fck, above C50/60's 50 MPa.
    bool alta = p.codiceClasseCls != 0 ? p.codiceClasseCls > 5060 : inv(0.83 * p.rck) > 50;
    p.fck = 0.83 * p.rck;
    p.fcm = conv(inv(p.fck) + 8);
    p.moduloE = conv(22000 * std::pow(0.1 * inv(p.fcm), 0.3));
    p.fcd = p.alfaCC * p.fck / gc;
    p.fctm = alta ? conv(2.12 * std::log(1 + inv(p.fcm) / 10))
                  : conv(0.3 * std::pow(inv(p.fck), 2.0 / 3.0));
    comuni(p, gc);
    p.f2 = p.fcd;
    p.epsCu = alta ? 0.0026 + 0.035 * std::pow((90 - 0.1 * p.fck) * 0.01, 4) : 0.0035;
    p.epsC2 = alta ? 0.002 + 0.000085 * std::pow(std::max(0.0, 0.1 * p.fck - 50), 0.53) : 0.002;
    allowable(p, codice);
    p.tensAmmAcc = calcTensAcc(p.tipoAcciaioBarre, p.fyk, p.rck, codice);
}

void estera(ParametriCls& p)
{
    double fc = invE(p.fck);
    p.moduloE = convE(4700 * std::sqrt(fc));
    p.fcd = p.alfaCC * p.fck;
    p.fctk = convE(0.5555555555555556 * std::sqrt(fc));
    p.fctd = p.fctk;
    p.f2 = p.fcd;
    const aci::DeformazioniCls e = aci::deformazioniCls(p.fck);
    p.epsCu = e.epsCu;
    p.epsC2 = e.epsC2;
    p.espParabola = e.esponente;
    p.coeffOmog = 15;
    allowable(p, normativa::ntc2008);
    p.tensAmmAcc = p.fyk;
}
}

void calcolaDaNormativa(Normativa codice, ParametriCls& p)
{
    if (codice == normativa::dm1996)
        dm1996(p);
    else if (codice == normativa::nt2005)
        nt2005(p);
    else if (normativa::ntc(codice))
        ntc(p, codice);
    else if (normativa::estera(codice))
        estera(p);
    else
        segnalaErrore(0, "calcolaDaNormativa()");
}

// f'c in MPa by the exact factor, as every other value of these codes: a concrete has the
// same beta1 in both unit systems (ACI 318M-08 10.2.7.3: 0.85 up to 28 MPa).
double calcBeta1ACI(double fc, Normativa codice)
{
    double x = invE(fc);
    double r = codice == normativa::cirsoc201 ? 30 : 28;
    if (x > r)
        return std::max(0.65, 0.85 - 0.05 * (x - r) / 7);
    return 0.85;
}

// ACI 318M-08 8.6.1: lambda = fct / (0.56 sqrt(f'c)) <= 1.0; ACI 318M-05 11.2.1.1 (CIRSOC
// 201-05, NCh 430): 1.8 fct in place of sqrt(f'c), at most sqrt(f'c), that is lambda = 1.8
// fct / sqrt(f'c) <= 1.0. With f'c itself (the 8.3 MPa cap of the shear formulas is no
// part of it).
double calcLambdaACI(bool daFct, double fct, double fc, double lambdaDato, Normativa codice)
{
    if (daFct) {
        const double r = std::sqrt(invE(fc));
        return std::min(codice == normativa::aci318_08 ? invE(fct) / (0.56 * r) : 1.8 * invE(fct) / r, 1.0);
    }
    return lambdaDato > 0 ? lambdaDato : 1.0;
}

double calcTauRd(double fck)
{
    return conv(std::pow(inv(fck), 2.0 / 3.0) * 0.03571428571428571);
}

const std::vector<int>& classiCls(Normativa codice)
{
    static const std::vector<int> ntc2008 = {1215, 1620, 2025, 2530, 2835, 3240, 3545, 4050, 4555, 5060, 5567};
    static const std::vector<int> ntc2018 = {1215, 1620, 2025, 2530, 2835, 3037, 3240, 3545, 4050, 4555, 5060, 5567};
    return codice == normativa::ntc2018 ? ntc2018 : ntc2008;
}

int classeClsDaRck(double rck, Normativa codice)
{
    for (int classe : classiCls(codice))
        if (std::fabs(inv(rck) - inv(calcRckDaClasse(classe))) < 0.05)
            return classe;
    return 0;
}

double calcFckDaClasse(int classe)
{
    return conv(classe / 100);
}

double calcRckDaClasse(int classe)
{
    return conv(classe - (classe / 100) * 100);
}

std::string creaNomeClasseCls(int classe)
{
    return formatta("C%.0f/%.0f", inv(calcFckDaClasse(classe)), inv(calcRckDaClasse(classe)));
}
