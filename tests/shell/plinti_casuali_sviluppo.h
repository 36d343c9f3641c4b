#pragma once
// A random foreign low footing's straight bottom bars developed beyond the column face
// (ACI 318M-08 15.6.3 with 12.2.2, 12.2.5 and 12.5), worked by hand from its description and
// its bars after the run: the straight length from the face on the shorter overhang to the
// bars' end, ld of the results (not below the first line of 12.2.2) times As,req / As,prov,
// at least 30 cm; no positive verdict with bars shorter than that, unless they end in a
// standard hook (a leg of 12 db rising straight within the edge's height) whose ldh by hand
// (0.24 fy db / sqrt(f'c) by the same ratio, at least 8 db and 15 cm) reaches the hook's outer
// edge; and the recorded straight length the hand's.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void sviluppoAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
