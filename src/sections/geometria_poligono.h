#pragma once
// Area, centroid and second moments of a closed outline (the count includes the
// closing vertex), summed over the triangles (origin, vertex i, vertex i+1). Signs
// follow the triangle areas: a clockwise outline (y up) gives positive values.
#include "sections/forma_sez.h"

// 0, with the centroid at (0, 0), when the area is below 1e-5 in magnitude; else 1.
int calcAreaBaricentro(const Vertice* v, int n, double& x, double& y, double& area);

// Second moments about (x0, y0): ix of (y - y0)², iy of (x - x0)², ixy of the product.
void calcMomentiInerzia(const Vertice* v, int n, double x0, double y0,
                        double& ix, double& iy, double& ixy);

// v² for |v| <= 1e12; a larger value is reported as a mathematical error and counts 0.
double quadratoControllato(double v);
