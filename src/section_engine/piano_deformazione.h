#pragma once
// The strain planes of the ultimate states on a turned section: strains positive in
// tension, eps(y) = curvatura y + deformOrigine.
#include <cmath>

// A region of the interaction domain: the planes turning about one pivot (the strain
// deformPivot at the level yPivot) from the curvature curvIniziale to curvFinale.
struct RegioneDominio {
    double deformPivot = 0, yPivot = 0;
    double curvIniziale = 0, curvFinale = 0;
    double passo() const { return curvFinale - curvIniziale; }
};

struct PianoDeformazione {
    double curvatura = 0, deformOrigine = 0;

    // The plane of the region with the curvature k.
    static PianoDeformazione diRegione(const RegioneDominio& r, double k)
    {
        return {k, r.deformPivot - k * r.yPivot};
    }
    double deformazione(double y) const { return curvatura * y + deformOrigine; }
    // The level of zero strain; a plane without curvature puts it 10 km off, on the side
    // of its sign.
    double yAsseNeutro() const
    {
        if (std::fabs(curvatura) < 1e-6)
            return deformOrigine >= 0 ? 1000000.0 : -1000000.0;
        return -deformOrigine / curvatura;
    }
};

// The resultant of the stresses of a plane: N and the moments about the turned frame.
struct SforziSezione {
    double n = 0, mx = 0, my = 0;
};
