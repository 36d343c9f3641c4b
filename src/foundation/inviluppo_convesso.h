#pragma once
// The convex hull of a set of points in the plane (Andrew's monotone chain).
#include "foundation/punto2d.h"

#include <vector>

// Counter-clockwise, without repeating its first point, points in line on a side left out;
// fewer than three distinct points come back sorted by x, then y.
std::vector<Punto2D> inviluppoConvesso(std::vector<Punto2D> q);
