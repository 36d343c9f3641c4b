// The foreign codes' rules by the edition each follows: see formule_aci.h.
#include "materials/formule_aci.h"

#include "materials/materiale.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace aci {

CostantiTaglio costantiTaglio(Normativa codice)
{
    if (testo2008(codice))
        return {0.17, 0.66, 0.29, 17, 0.16, "0.17", "0.66", "11.11.1.1"};
    return {1.0 / 6, 2.0 / 3, 0.3, 120.0 / 7, 1.0 / 7, "(1/6)", "(2/3)", "11.12.1.1"};
}

double fy(const Materiale& m) { return m.fyk; }

double fyt(const Materiale& m) { return m.fyks; }

double moduloAcciaio() { return convMpaKgcm2Esatta(200000); }

// Between 49.05 and 50 MPa the strain formula's base is negative: it is taken as 0, where
// the formula meets the fixed 0.002, instead of giving no number at all.
DeformazioniCls deformazioniCls(double fc)
{
    const double mpa = convKgcm2MpaEsatta(fc);
    if (fc < 500)
        return {0.003, 0.002, 2.0};
    const double q = std::pow((90 - mpa) * 0.01, 4);
    return {0.0026 + 0.035 * q, 0.002 + 0.000085 * std::pow(std::max(0.0, mpa - 50), 0.53), 1.4 + 23.4 * q};
}

double rapportoMinimoFlessione(double fyMpa)
{
    switch (rigaMinimaFlessione(fyMpa)) {
    case RigaMinima::fino350: return 0.0020;
    case RigaMinima::grado420: return 0.0018;
    case RigaMinima::oltre420: return 0.0018 * 420 / fyMpa;
    case RigaMinima::limite: break;
    }
    return 0.0014;
}

RigaMinima rigaMinimaFlessione(double fyMpa)
{
    // Within the hundredth of a MPa a strength is printed with: 420 MPa in kg/cm² and back.
    if (fyMpa < 419.995)
        return RigaMinima::fino350;
    if (fyMpa <= 420.005)
        return RigaMinima::grado420;
    return 0.0018 * 420 / fyMpa > 0.0014 ? RigaMinima::oltre420 : RigaMinima::limite;
}

double passoMassimoFlessione(double h)
{
    return std::min(3 * h, 45.0);
}

double radiceLimitata(double fc)
{
    return std::min(std::sqrt(convKgcm2MpaEsatta(fc)), 8.3);
}

double divisoreSviluppo(double db, bool spaziatura2db)
{
    return barraFinoA19(db) ? (spaziatura2db ? 2.1 : 1.4) : (spaziatura2db ? 1.7 : 1.1);
}

double lunghezzaSviluppo(double fy, double fc, double lambda, double db, bool spaziatura2db)
{
    const double k = divisoreSviluppo(db, spaziatura2db);
    return std::max(convKgcm2MpaEsatta(fy) / (k * lambda * radiceLimitata(fc)) * db * 0.1, 30.0);
}

bool barraFinoA19(double db)
{
    // 19.05 mm, within the 0.01 mm the bar tables match a diameter by.
    return db < 19.06;
}

GancioNormale gancioNormale(double db)
{
    // No. 25 is 25.4 mm, No. 36 35.8 mm, within the 0.01 mm the bar tables match a diameter
    // by: a metric bar between two sizes takes the larger bend, which 7.2.1 allows.
    return {db / 10, db < 25.41 ? 6.0 : db < 35.81 ? 8.0 : 10.0};
}

double lunghezzaUncino(double fy, double fc, double lambda, double db)
{
    const double l = 0.24 * convKgcm2MpaEsatta(fy) / (lambda * radiceLimitata(fc)) * db * 0.1;
    return std::max({l, 8 * db * 0.1, 15.0});
}

}  // namespace aci
