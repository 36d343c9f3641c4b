#pragma once
// A control perimeter (straight parts and arcs) cut by a polygon: the stretches lying
// inside, their length and their integral W about an axis (EN 1992-1-1 eq. 6.40) in
// closed form, so that a footing and its mirror image or its axes swapped give the same
// figures; the area and centroid of the region inside both. Millimetres.
#include "footing/perimetro_punzonamento.h"

#include <vector>

// A straight stretch from (x1, y1) to (x2, y2) when r is 0; else an arc of radius r round
// (xc, yc) from angle t1 to angle t2 (t2 < t1: swept clockwise), its ends in x1 .. y2.
struct TrattoPerimetro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double xc = 0, yc = 0, r = 0, t1 = 0, t2 = 0;

    double lunghezza() const;
};
using Tratti = std::vector<TrattoPerimetro>;

// The perimeter's stretches, arcs split into parts of at most a quarter turn.
Tratti trattiContorno(const ContornoRaccordato& c);
// How far inside the outline a stretch must lie to be kept, mm.
constexpr double tolleranzaTratti = 0.1;
// The stretches of the perimeter lying inside the closed polygon farther than tolleranza
// from its outline; tutti is set when that is the whole perimeter.
Tratti trattiInterni(const Tratti& perimetro, const Punti& poligono, bool& tutti,
                     double tolleranza = tolleranzaTratti);
double lunghezzaTratti(const Tratti& t);
// Integral of |e| dl along the stretches, e the distance from the line through the two
// points (EN 1992-1-1 6.4.3(3)).
double integraleWTratti(const Tratti& t, double x1, double y1, double x2, double y2);
// Area and centroid of the region inside the perimeter, in closed form; 0 when it has none.
int areaRegione(const Tratti& perimetro, double& area, double& xG, double& yG);
// Area of the region inside both the perimeter and the closed polygon, and its centroid;
// 0 when they do not overlap. The perimeter's arcs are sampled at a fixed angular step,
// at the radius that keeps their area, and the region and the polygon intersected by the
// clipping library on a micrometre grid: the area keeps to about 1e-7 of its exact value.
int areaComune(const Tratti& perimetro, const Punti& poligono, double& area, double& xG,
               double& yG);
