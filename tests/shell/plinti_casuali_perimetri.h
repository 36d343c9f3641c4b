#pragma once
// The punching control perimeters a random footing's results record keeps, against their
// geometry sampled here apart from the program's closed forms (a column not turned, mm):
//   - none shorter than the column's own outline less the column's width along each base
//     edge the perimeter ends on or the column stands near (its class's edges): every
//     line round the column from edge to edge is at least that long, so a shorter one is a
//     piece of the outline the base cuts off near a corner, no perimeter;
//   - near an edge or a corner none longer than the one of EN 1992-1-1 Fig. 6.15 at its
//     distance from the column (straight from the column's sides to the edges the column
//     stands near, round it at a; 6.4.2(4) takes the shorter).
#include "plinti_casuali.h"

#include <string>
#include <vector>

std::vector<std::string> perimetriViolati(const PlintoCasuale& p, const EsitoCasuale& e);
