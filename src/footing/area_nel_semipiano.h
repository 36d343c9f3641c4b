#pragma once
// The part of a region where a linear function is positive (where the soil's grains press
// under a base that lifts in part): its area and centroid in closed form, for a region whose
// outline is cut again and again by other lines. Millimetres.
#include "footing/integrali_green.h"

#include <vector>

// How much each monomial of x and y up to the third degree changes along a stretch, from
// its start to its end: what moves its integrals into the frame of a cutting line.
struct Monomi {
    double x = 0, y = 0, xx = 0, xy = 0, yy = 0, xxx = 0, xxy = 0, xyy = 0, yyy = 0;

    static Monomi di(const TrattoPerimetro& t);
};

// A stretch of a closed outline with its Green integrals and monomials, worked once.
struct TrattoIntegrato {
    TrattoPerimetro t;
    Integrali g;
    double freccia = 0;     // how far an arc strays from its chord
    Monomi m;
};
using ContornoIntegrato = std::vector<TrattoIntegrato>;

ContornoIntegrato integra(const Tratti& contorno);
// Area and centroid of the part of the region inside the closed outline (run anticlockwise)
// where g0 + gx x + gy y > 0; 0 when it has none.
int areaNelSemipiano(const ContornoIntegrato& contorno, double g0, double gx, double gy,
                     double& area, double& xG, double& yG);
