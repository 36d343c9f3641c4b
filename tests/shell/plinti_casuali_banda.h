#pragma once
// A random foreign footing's central band (ACI 318M-08 15.4.4.2), as its report prints it,
// against the hand: gammaS = 2 / (beta + 1) of the base's sides; the steel the band shares
// out no more than what the direction needs, the larger of its required area (the results
// keep it, a design always) and As,min = rho b h (7.12.2.1), the bottom legs of closed
// stirrup-bars only lowering it; and a positive verdict only with the band and the sides
// holding their shares.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void bandaAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
