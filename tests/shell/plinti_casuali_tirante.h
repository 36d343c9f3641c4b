#pragma once
// A random tall footing's tie worked by hand from its description, its bars and its
// material, against what the run printed into its results: each ultimate combination's
// struts in equilibrium with its N and the column's moment, the tie they give on the lever
// arm from the bars to the node under the column, the stress in its bars, the service tie of
// the rare steel check and, for a parallelepiped whose tie's bars are of one diameter, the
// crack width of the governing combination of each crack check, the tie a member in tension
// (EN 1992-1-1 7.3.4 with k2 = 1.0 under the NTC, D.M. 1996 4.3.1.7.1.4 with k3 = 0.25
// before them), and every tie's crack block recorded and printed so; its struts and nodes
// recorded as checked, and no positive verdict where the strut of either side of any
// combination, the heavier first, fails by hand or its model cannot be made; every
// combination's struts recorded on its own model, each one whose model the hand makes
// checked and printed whatever another combination's model lacks; the tie's T z never below
// the statics at the section through the column's axis, whatever footprint the job reads
// its overhangs with; the tie the report prints recorded as worked by hand, and a foreign
// code's anchorage recorded.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void tiranteAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
