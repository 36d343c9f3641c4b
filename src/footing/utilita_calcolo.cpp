#include "footing/utilita_calcolo.h"

#include <cmath>

int quasiUguali(double a, double b, double tol)
{
    double media = std::fabs(a + b) / 2.0;
    if (media > 1.0)
        return std::fabs(b - a) < media * tol ? 1 : 0;
    return std::fabs(b - a) < tol ? 1 : 0;
}

double valoreAssoluto(double x)
{
    return std::fabs(x);
}

double epsilonMacchina()
{
    // volatile keeps every sum a stored double, whatever precision the unit computes in.
    volatile double e = 1.0;
    volatile double somma = 1.0 + e;
    while (somma > 1.0) {
        e = e / 2.0;
        somma = 1.0 + e;
    }
    return 2.0 * e;
}

