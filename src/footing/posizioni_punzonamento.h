#pragma once
// Where the rows of punching bars of a footing's two directions lie.
#include <array>

class RisulQuz;

// Where the punching rows of each direction with bars in a row lie (cm from the column axis,
// along either side); a direction without them keeps its positions. The results take them
// once (scriviIn).
struct PosizioniPunz {
    std::array<bool, 2> posate = {};
    std::array<std::array<double, 50>, 2> tab1 = {}, tab2 = {};
    void scriviIn(RisulQuz& r) const;
};

// n rows at half the depth dP (mm) from the column face, which lies mezzoPilastro (cm) from
// the column axis, and three quarters apart.
void posizioniFile(double mezzoPilastro, int file, double dP, double* tab1, double* tab2);
// The punching rows of the directions the results r lay bars in a row of, about a column
// ingPilX by ingPilY (cm).
PosizioniPunz posizioniPunzonamento(const RisulQuz& r, double ingPilX, double ingPilY);
