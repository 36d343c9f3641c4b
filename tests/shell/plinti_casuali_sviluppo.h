#pragma once
// A random foreign low footing's straight bottom bars developed beyond the column face
// (ACI 318M-08 15.6.3 with 15.4.2, 12.2.2, 12.2.5 and 12.5), worked by hand from its
// description and its bars after the run: each direction's faces and their overhangs, none
// checked that has no overhang (the column on the base's edge), nothing checked where neither
// has one; the straight length from the face checked to the bars' end, ld of the results (not
// below the first line of 12.2.2) times As,req / As,prov, at least 30 cm; no positive verdict
// with bars shorter than that, unless they end in a standard hook (a bend of 7.2.1's inside
// diameter, 6, 8 or 10 db by the bar's size, then a leg of 12 db, rising straight within the
// edge's height) whose ldh by hand (0.24 fy db / sqrt(f'c) by the same ratio, at least 8 db
// and 15 cm) reaches the hook's outer edge; and the recorded straight length the hand's.
// Where the check credits the straight bars a hook, the drawing's DXF, read by ezdxf, bends
// them at that radius and carries at least that leg beyond the bend, at both ends of the bar
// in its schedule and in its section.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void sviluppoAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
