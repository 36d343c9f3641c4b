#pragma once
// The punching control perimeters a random footing's results record keeps, against their
// geometry sampled here apart from the program's closed forms (a column not turned, mm):
//   - none shorter than the column's own outline less the column's width along each base
//     edge the perimeter ends on, the column stands near (its class's edges) or is near at
//     its distance (Fig. 6.15's candidates end on them): every
//     line round the column from edge to edge is at least that long;
//   - none longer than any of the clause's candidates (EN 1992-1-1 6.4.2(1), (4)): the
//     basic outline cut by the base, Fig. 6.15's towards any edge the basic perimeter at 2d
//     (or the perimeter's own outline, farther out) crosses, whatever lies across the base
//     from it, and towards the corner of two such edges, where the column stands off them;
//   - no straight run within a millimetre of a free edge counted in u: such a run is the
//     edge, which 6.4.2(4) leaves out;
//   - none made only of pieces of the outline the base cuts off near its corners (each from
//     one edge to the next, short of their corner, the column on its other side).
#include "plinti_casuali.h"

#include <string>
#include <vector>

std::vector<std::string> perimetriViolati(const PlintoCasuale& p, const EsitoCasuale& e);
