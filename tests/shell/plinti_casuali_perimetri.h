#pragma once
// The punching control perimeters a random footing's results record keeps, against their
// geometry sampled here apart from the program's closed forms (a column not turned, mm):
//   - none shorter than the column's own outline less the column's width along each base
//     edge the perimeter ends on or the column stands near (its class's edges): every
//     line round the column from edge to edge is at least that long;
//   - none longer than Fig. 6.15's towards any edge the basic perimeter at 2d crosses,
//     whatever the gap to the edge opposite (EN 1992-1-1 6.4.2(4); of two opposite edges
//     both within 2d, the nearer), nor towards the corner of two such edges where the
//     column stands near both or the corner lies within 2d, where it stands off them;
//   - none made only of pieces of the outline the base cuts off near its corners (each from
//     one edge to the next, short of their corner, the column on its other side).
#include "plinti_casuali.h"

#include <string>
#include <vector>

std::vector<std::string> perimetriViolati(const PlintoCasuale& p, const EsitoCasuale& e);
