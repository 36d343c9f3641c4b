/*
 * Converts stresses and forces between the stored technical units and the units on screen, and
 * keeps the labels that go with them. The display conversions pass a value through in technical
 * units and scale it in SI units, so what is shown and typed back returns to the stored figure.
 * The fixed conversions scale in both systems. The labels are globals, so impostaEtichetteUnita
 * must run again whenever sistemaUnita or unitaTensioniMPa changes.
 */
#include "materials/unita.h"

#include "foundation/globali.h"

SistemaUnita sistemaUnita = SistemaUnita::si;
int unitaTensioniMPa = 0;
int unitaDiametri = 0;

std::string umForza = "N";
std::string umForzaK = "KN";
std::string umTensione = "N/mm²";
std::string umTensioneTxt = "N/mm^2";

namespace {
// 1/0.0981 and 1/9.81, always multiplied, never divided.
constexpr double daKgcm2 = 10.19367991845056;
constexpr double daTon = 0.1019367991845056;
constexpr double aMpa = 0.0981;
constexpr double aKn = 9.81;

bool tecnica() { return sistemaUnita == SistemaUnita::tecnico; }
// When this holds, convMpaKgcm2 turns 25 MPa into 250 kg/cm²; otherwise it gives about 254.84.
bool arrotondata() { return sistemaUnita == SistemaUnita::tecnico && edizione == 0; }
}

void impostaEtichetteUnita()
{
    // Any other value, even an unknown number from the configuration file, gets the SI labels,
    // just as it gets the SI conversions.
    if (tecnica()) {
        umForza = "Kg";
        umForzaK = "Ton";
        umTensione = "Kg/cm²";
        umTensioneTxt = "Kg/cm^2";
    } else {
        umForza = "N";
        umForzaK = "KN";
        umTensione = unitaTensioniMPa ? "MPa" : "N/mm²";
        umTensioneTxt = unitaTensioniMPa ? "MPa" : "N/mm^2";
    }
}

double convertiTensOut(double x) { return tecnica() ? x : x * aMpa; }
double convertiTensOutEd(double x) { return convertiTensOut(x); }
double convertiTensIn(double x) { return tecnica() ? x : x * daKgcm2; }
double convertiTensInEd(double x) { return convertiTensIn(x); }
double convertiForzaOut(double x) { return tecnica() ? x : x * aKn; }
double convertiForzaOutEd(double x) { return convertiForzaOut(x); }
double convertiForzaIn(double x) { return tecnica() ? x : x * daTon; }

double convMpaKgcm2(double x) { return arrotondata() ? x * 10.0 : x * daKgcm2; }
double convMpaKgcm2Esatta(double x) { return x * daKgcm2; }
double convKgcm2Mpa(double x) { return arrotondata() ? x * 0.1 : x * aMpa; }
double convKgcm2MpaEsatta(double x) { return x * aMpa; }
double convKnTon(double x) { return arrotondata() ? x * 0.1 : x * daTon; }
double convKnTonEsatta(double x) { return x * daTon; }
double convTonKn(double x) { return x * aKn; }
