#pragma once
// The weights of a family of combinations, as the checks of each of its combinations take
// them: worked out once for the family (BaseCalc::pesiPropri) and handed to each check.
#include "footing/equilibrio.h"

struct PesiPropri {
    // The footing's concrete (cm³), which the results print.
    double volume = 0;
    // The footing's concrete (with the socket's walls) and the soil, with the factors of the
    // family where they press the soil (Sfav) and where they hold the footing down (Fav).
    double pesoQuzetoSfav = 1e200, pesoQuzetoFav = 1e200;
    double pesoTerraSfav = 1e200, pesoTerraFav = 1e200;
    // The unfactored weights of the footing's concrete (with the socket's walls) and of the
    // soil on it, the surcharge on the footing left out.
    double pesoQuzetoCar = 0, pesoTerraCar = 0;
    // The weights that hold the footing down and the water that lifts it, unfactored, and
    // the uplift factors of the family. pesoTerraFav is the favourable factor times the soil
    // that rests on the footing and the surcharge; pesoTerraSfav the unfavourable one times
    // the soil over the whole base at its natural unit weight and the surcharge.
    PesiEquilibrio equilibrio;
    FattoriSollevamento fattoriSoll;
    // The factor of the water's pressure on the base in the sliding check
    // (fattoreAcquaScorrimento).
    double fattoreAcquaScorr = 1;
    // The offsets of the weights' centroid (the footing's concrete and the socket's walls
    // round the column) from the column axis (cm).
    double eccPesoX = 0, eccPesoY = 0;
    // γφ' and γc' of the family: M2 in group 2 of Approach 1 (A2+M2+R2), M1 otherwise by
    // limit states past the 1996 code, 1 elsewhere (NTC 2018 Tab. 6.2.II, EN 1997-1 A.4).
    // The interface friction derived from φ' is reduced with it.
    double gPhiScorr = 1, gCoesScorr = 1;
    // The factors of the unfavourable and the favourable weights (1 where they are not
    // factored).
    double gammaPesiSfav = 1, gammaPesiFav = 1;
};
