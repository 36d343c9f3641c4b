#include "section_engine/risolvi_eq2.h"

#include "foundation/testi.h"

#include <cmath>
#include <utility>

int risolviEq2Grado(double a, double b, double c, double* t1, double* t2)
{
    *t1 = *t2 = 0;
    if (std::fabs(a) > 1e8)
        return 0;
    if (std::fabs(a) >= 1e-8) {
        double disc = b * b - 4 * a * c;
        if (disc < 0) {
            erroreId(10322);
            return 0;
        }
        *t1 = (std::sqrt(disc) - b) / (2 * a);
        *t2 = (-b - std::sqrt(disc)) / (2 * a);
        if (*t1 < 0)
            std::swap(*t1, *t2);
        return 1;
    }
    if (std::fabs(c) >= 1e-8 && b != 0) {
        *t1 = *t2 = -c / b;
        return 1;
    }
    erroreId(10323);
    return 0;
}
