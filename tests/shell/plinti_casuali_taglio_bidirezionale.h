#pragma once
// A random foreign footing's own two-way shear at d/2 from the column, worked by hand from its
// description and the values its results keep: an interior rectangular column's section
// b0 = 2 (c1 + d) + 2 (c2 + d) and the base inside it, the least of the edition's three
// stresses (ACI 318M-08 11.11.2.1; 318M-05 11.12.2.1 for CIRSOC 201-05 and NCh 430), the
// soil inside b0 taken off, the moments of one of its combinations by eccentric shear
// (11.11.7.2, 13.5.3.2) and the ratio to phi vc. A positive verdict needs it made and passed.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void taglioBidirezionaleAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
