#pragma once
// The lines of a polygon's sides (a base), worked once for all the cuts a control perimeter's
// build makes by it: the stretches inside, the region run to a free edge and the region
// clipped one side at a time each ask for them, for the perimeter and for each candidate.
#include "footing/tratti_perimetro.h"

#include <vector>

// A side's line with its normal pointing into the polygon: e = nx x + ny y - c is the depth
// inside it.
struct LatoBase {
    double nx = 0, ny = 0, c = 0;
    double profondita(double x, double y) const { return nx * x + ny * y - c; }
};

// A side's line for the clipping, e(x, y) the distance from it, positive on the polygon's side.
struct Semipiano {
    RettaTaglio retta;
    double nx = 0, ny = 0, c = 0;
    double e(double x, double y) const { return nx * x + ny * y - c; }
};

struct LatiBase {
    std::vector<RettaTaglio> rette;     // every side's line, in order
    std::vector<LatoBase> versoDentro;  // the sides of some length, normal inwards
    // The polygon clips one side at a time: it is closed, has an area and is convex; then
    // its sides of some length, in order.
    bool convesso = false;
    std::vector<Semipiano> semipiani;
};

LatiBase latiBase(const Punti& poligono);
