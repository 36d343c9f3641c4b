#pragma once
// Material formulas: stateless functions of their arguments and of the unit switches.
// Stresses, strengths and moduli are in kg/cm², given and returned. A design code or a
// steel type a formula does not know never stops a computation: the formula reports its
// own name through the error-report dialog and gives 0 (or writes nothing).
#include "foundation/normativa.h"
#include <string>
#include <vector>

// Steel type codes (codiceAcciaio); any other code is a steel named by the user.
namespace acciaio {
constexpr int feb22k = 0, feb32k = 1, feb38k = 2, feb44k = 3, b450a = 4, b450c = 5;
constexpr int grado40 = 20, grado60 = 21, grado75 = 22;
constexpr int adn220 = 40, adn220s = 41, adn420 = 42, adn420s = 43, atr500n = 44, am500n = 45;
constexpr int a4428h = 60, a5635h = 61, a6342h = 62;
constexpr int utente = 100;
}

// The concrete parameters of one material. The inputs are read, the outputs written by
// the code's branch; a branch leaves the fields it does not compute as they were.
struct ParametriCls {
    // inputs
    double rck = 0, rcm = 0, gammaC = 0, fyk = 0, alfaCC = 0;
    int tipoAcciaioBarre = 0, codiceClasseCls = 0;
    // outputs (fck is an input of the foreign codes)
    double moduloE = 0, fck = 0, fcd = 0, fcm = 0, fctm = 0, fcfm = 0, fctk = 0, fctd = 0,
           f2 = 0, epsCu = 0, epsC2 = 0, fbd = 0, coeffOmog = 0, espParabola = 0,
           tensAmmCls = 0, tauC0 = 0, tauC1 = 0, tensAmmAcc = 0;
};

// The steel parameters of the bars and of the stirrups, read and written the same way.
struct ParametriAcciaio {
    // inputs
    int tipoAcciaioBarre = 0, tipoAcciaioStaffe = 0;
    double gammaS = 0, rck = 0;
    // outputs
    double fyk = 0, fyd = 0, fyks = 0, fyds = 0, es = 0, epsSu = 0, coeffK = 0,
           coeffOmog = 0, tensAmmAcc = 0, tensAmmAccPiegati = 0;
};

void calcolaDaNormativa(Normativa codice, ParametriCls& p);
// Whether the program has the material formulas of the code: not for the Eurocodes, whose
// number it knows, nor for a number that is no code. A material of such a job keeps the
// values it has, and its calculation is refused at the command.
constexpr bool formuleDellaNormativa(Normativa codice)
{
    return normativa::nota(codice) && codice != normativa::eurocodici;
}
void calcParAcciaioDaNorma(Normativa codice, ParametriAcciaio& p);

// Yield strain: 0.002 for the 420-MPa steel of each selector (0 grade 60, 1 ADN 420 and
// ADN 420 S, 2 A63-42H), fyd / es otherwise.
double calcDeformSnervamento(double tipo, int selettore, double es, double fyd);
double calcBeta1ACI(double fc, Normativa codice);
// Lightweight-concrete factor of the foreign codes: from the typed splitting strength fct
// when the material asks it, by the code's own edition, else the lambda given (1 when none
// is); fct and fc kg/cm².
double calcLambdaACI(bool daFct, double fct, double fc, double lambdaDato, Normativa codice);
double calcTauRd(double fck);

// Allowable-stress method.
double calcTensCls(double rck, Normativa codice);
double calcTauC0(double rck, double fctk, Normativa codice);
double calcTauC1(double rck, Normativa codice);
double calcTensAcc(int tipo, double fyk, double rck, Normativa codice);
double calcTauB(double tensAmmAcciaio, double tauC0, Normativa codice, int aderenza);

// Concrete classes (code fck x 100 + Rck, MPa) and steel types. classiCls: the classes the
// NTC of that code offer (2018 adds C30/37); classeClsDaRck: the one of them whose Rck is
// that one (kg/cm²), 0 when none is (a concrete of its own, named by no class).
const std::vector<int>& classiCls(Normativa codice);
int classeClsDaRck(double rck, Normativa codice);
double calcFckDaClasse(int classe);
double calcRckDaClasse(int classe);
std::string creaNomeClasseCls(int classe);
double calcFykDaTipoAcc(int tipo);
std::string creaNomeAcciaio(int tipo, const std::string& nomeUtente, double fyk);
// The steel type a foreign code names a steel by: its own types as they are, an Italian
// type (a B450C kept as the stirrup steel) by the code's grade of the same fy (ACI Grade
// 60, ADN 420, A63-42H for 420 MPa), -1 when the code has no grade of that fy. Under an
// Italian code every type stays as it is.
int tipoAcciaioDellaNorma(int tipo, double fy, Normativa codice);
