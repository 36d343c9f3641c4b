#pragma once
// Outlines made of stretches beyond a column's own control perimeter: the outline at a
// distance round a convex polygon, and where a closed outline of stretches lies. Millimetres.
#include "footing/tratti_perimetro.h"

// The outline at r round a convex polygon (closed, clockwise; a single point or a segment
// too): its sides moved out by r, joined by arcs of radius r round its vertices, clockwise.
Tratti trattiAttornoConvesso(const Punti& poligono, double r);
// Whether the closed outline made of the stretches winds round the point (a point on it is
// not inside).
bool dentroRegione(const Tratti& contorno, double x, double y);
