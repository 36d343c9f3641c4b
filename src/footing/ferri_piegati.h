#pragma once
// The bent bars over a footing's overhangs: their diameter and count for the area a
// direction's shear asks, and where they bend.
#include <array>
#include <cstdint>

class CalcArmaQuzeto;
class RisulQuz;

// What the bent bars of an allowable-stress pass are laid for, in a direction: the area they
// carry (none: no bars), the force their strip shears give, the smallest diameter (the
// straight bars') and those strip shears.
struct DomandaPiegatiTA {
    double area = 0, forza = 0, diamMin = 0;
    const double* taglio = nullptr;
};

// The bent bars an allowable-stress pass lays in each direction: their diameter, count and
// bend positions over its two overhangs, of the directions with an area (posati); the second
// overhang's positions only where the first's did not ask for too many groups. The results
// take them once (scriviIn), no bent bars where none were laid.
struct PiegatiTA {
    struct Direzione {
        bool posati = false, secondoSbalzo = false;
        double diam = 0;
        int32_t num = 0;
        std::array<double, 50> posizioni1 = {}, posizioni2 = {};
    };
    std::array<Direzione, 2> direzioni;
    void scriviIn(RisulQuz& r) const;
};

// The bent bars a pass lays in each direction, and whether a direction asked for more groups
// than its table holds (the results' flag, which they keep once set). The results take them
// once (scriviIn).
struct PiegatiSL {
    PiegatiTA piegati;
    bool troppi = false;
    void scriviIn(RisulQuz& r) const;
};

// More than 49 groups of bent bars do not fit a table.
bool gruppiTroppi(int gruppi);
// Bend positions from the column face of n bars bent in pairs over an overhang L.
// False, with none, when more than 49 groups were asked for.
bool posizioniPiegati(double L, int n, double* P, bool dispari);
// The bend positions of direction dir of the calculator c from the strip shears, each
// strip's demand on a lever arm 0.9 d to the direction's own bottom bars. False when they
// ask for too many groups (gruppiTroppi).
bool posizioniPiegatiTA(const CalcArmaQuzeto& c, int dir, double F, const double* taglio, double L, int nBarre,
                        double* P, bool dispari, int n);
// The length (m) along which the bent bars of a direction carry the shear: they are
// spread over each of its two overhangs, so the longer one holds them thinnest.
double lunghezzaPiegati(const CalcArmaQuzeto& c, int dir);
// Force (kg) the bent bars of side lato must carry, from its strip shears, on a lever arm
// 0.9 d to the bottom bars the side loads.
double taglioPiegati(const CalcArmaQuzeto& c, int lato, const double* taglio, int n);
// The bent bars of a limit-state pass for the areas A1, A2 of each direction, none below
// 0.1 cm², at least of the straight bars' diameters the results r hold: too many groups are
// told (20085) where r does not say so already.
PiegatiSL progettaPiegatiSL(const CalcArmaQuzeto& c, double A1, double A2, const RisulQuz& r);
// The bent bars of an allowable-stress pass in both directions over n strips: too many
// groups are told (20085) where the calculator's results do not say so already.
PiegatiSL progettaPiegatiTA(const CalcArmaQuzeto& c, const std::array<DomandaPiegatiTA, 2>& domanda, int n);
