#pragma once
// The concrete's stress under a strain in the ultimate states (compression negative, none in
// tension), with the material's constants read once: the integration of a section asks it of
// every compressed strip.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct LeggeCalcestruzzo {
    bool italiana = true;        // the Italian codes' parabola-rectangle
    int32_t legge = 1;           // of the foreign codes: 1 parabola-rectangle, 2 power curve, else stress block
    double epsC2 = 0, epsCu = 0, fcdDominio = 0, fcd = 0, esponente = 2, beta1 = 0.8;
    // The parabola's coefficients of the Italian codes.
    double coeffParabola1 = 0, coeffParabola2 = 0;

    double operator()(double eps) const
    {
        if (eps >= 0)
            return 0;
        if (italiana) {
            if (eps <= -epsC2)
                return -fcdDominio;
            return fcdDominio * (eps * coeffParabola1) * (1 + eps * coeffParabola2);
        }
        switch (legge) {
        case 1:
            if (eps <= -epsC2)
                return -fcd;
            [[fallthrough]];
        case 2: {
            // Beyond eps_c2 the power curve has no meaning: the full strength holds there.
            double base = std::max(1 + eps / epsC2, 0.0);
            return -(1 - std::pow(base, esponente)) * fcd;
        }
        default:
            return eps > -(1 - beta1) * epsCu ? 0 : -fcd;
        }
    }
};
