#pragma once
// The part of a region where a linear function is positive (where the soil's grains press
// under a base that lifts in part): its area and centroid in closed form, for a region whose
// outline is cut again and again by other lines. Millimetres.
#include "footing/integrali_green.h"

#include <vector>

// A stretch of a closed outline with its Green integrals, worked once.
struct TrattoIntegrato {
    TrattoPerimetro t;
    Integrali g;
    double freccia = 0;     // how far an arc strays from its chord
};
using ContornoIntegrato = std::vector<TrattoIntegrato>;

ContornoIntegrato integra(const Tratti& contorno);
// Area and centroid of the part of the region inside the closed outline (run anticlockwise)
// where g0 + gx x + gy y > 0; 0 when it has none.
int areaNelSemipiano(const ContornoIntegrato& contorno, double g0, double gx, double gy,
                     double& area, double& xG, double& yG);
