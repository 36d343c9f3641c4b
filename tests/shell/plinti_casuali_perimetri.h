#pragma once
// The punching control perimeters a random footing's results record keeps, against their
// geometry sampled here apart from the program's closed forms (a column not turned, mm):
//   - none shorter than the column's own outline less the column's width along each base
//     edge the perimeter ends on or the column stands near (its class's edges): every
//     line round the column from edge to edge is at least that long;
//   - none made only of pieces of the outline the base cuts off near its corners (each from
//     one edge to the next, short of their corner, the column on its other side).
#include "plinti_casuali.h"

#include <string>
#include <vector>

std::vector<std::string> perimetriViolati(const PlintoCasuale& p, const EsitoCasuale& e);
