#pragma once
// A random footing's bill of bars against the hand: each row of "Barre per diametro" holds
// the lengths of the groups "Barre per posizione" lists under its diameter, and weighs them
// on the real diameter of those bars (a foreign size's own, Ø15.875 and not the whole number
// printed), π/4 d² L 7850 kg/m³ in the bill's tenths of a kilogram; the footing's total is
// the sum of its rows.
#include "plinti_casuali.h"

#include <string>
#include <vector>

void distintaAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v);
