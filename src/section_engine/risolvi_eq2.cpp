/*
 * Solves a t² + b t + c = 0, or b t + c = 0 when a is below 1e-8 in magnitude, with the single
 * root in both t1 and t2.
 */
#include "section_engine/risolvi_eq2.h"

#include <cmath>
#include <utility>

RadiciEq2 risolviEq2Grado(double a, double b, double c)
{
    RadiciEq2 r;
    if (std::fabs(a) > 1e8)
        return r;
    if (std::fabs(a) >= 1e-8) {
        double disc = b * b - 4 * a * c;
        if (disc < 0) {
            r.testoErrore = 10322;
            return r;
        }
        r.t1 = (std::sqrt(disc) - b) / (2 * a);
        r.t2 = (-b - std::sqrt(disc)) / (2 * a);
        // -t² + t + 6 = 0 first gives t1 = -2 and t2 = 3; the swap brings 3 to t1.
        if (r.t1 < 0)
            std::swap(r.t1, r.t2);
        r.trovate = true;
        return r;
    }
    if (std::fabs(c) >= 1e-8 && b != 0) {
        r.t1 = r.t2 = -c / b;
        r.trovate = true;
        return r;
    }
    r.testoErrore = 10323;
    return r;
}
