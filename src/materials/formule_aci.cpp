// The foreign codes' rules by the edition each follows: see formule_aci.h.
#include "materials/formule_aci.h"

#include "materials/unita.h"

#include <algorithm>
#include <cmath>

namespace aci {

CostantiTaglio costantiTaglio(Normativa codice)
{
    if (testo2008(codice))
        return {0.17, 0.66, 0.29, 17, 0.16, "0.17", "0.66"};
    return {1.0 / 6, 2.0 / 3, 0.3, 120.0 / 7, 1.0 / 7, "(1/6)", "(2/3)"};
}

double rapportoMinimoFlessione(double fyMpa)
{
    if (fyMpa < 420)
        return 0.0020;
    return std::max(0.0018 * 420 / fyMpa, 0.0014);
}

double passoMassimoFlessione(double h)
{
    return std::min(3 * h, 45.0);
}

namespace {
double radiceLimitata(double fc)
{
    return std::min(std::sqrt(convKgcm2MpaEsatta(fc)), 8.3);
}
}  // namespace

double lunghezzaSviluppo(double fy, double fc, double lambda, double db, bool spaziatura2db)
{
    const double k = db <= 20 ? (spaziatura2db ? 2.1 : 1.4) : (spaziatura2db ? 1.7 : 1.1);
    return std::max(convKgcm2MpaEsatta(fy) / (k * lambda * radiceLimitata(fc)) * db * 0.1, 30.0);
}

double lunghezzaUncino(double fy, double fc, double lambda, double db)
{
    const double l = 0.24 * convKgcm2MpaEsatta(fy) / (lambda * radiceLimitata(fc)) * db * 0.1;
    return std::max({l, 8 * db * 0.1, 15.0});
}

}  // namespace aci
