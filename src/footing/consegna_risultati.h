#pragma once
// What a pass of the footing reinforcement calculator takes from the results of the pass
// before it in the same run: every other value of its results a pass works out afresh, on a
// new record.
#include <array>
#include <cstdint>

class RisulQuz;

struct ConsegnaRisultati {
    // The bars a design laid in each direction (x, y). The verification of those bars lays
    // its bent bars no thinner than their straight bars, and its results, which the run
    // writes, list them as the design laid them.
    struct Barre {
        int32_t numStaffoni = 0, numDritti = 0;
        double diamStaffoni = 0, diamDritti = 0;
    };
    std::array<Barre, 2> barre;
    // An earlier pass of the run laid more bent bars than a table holds and said so: a run
    // says it once, and its results keep saying so.
    uint8_t troppiPiegatiTaglio = 0;

    // What the results of a pass hand the next.
    static ConsegnaRisultati di(const RisulQuz& r);
    // Into the new results of the next pass.
    void scriviIn(RisulQuz& r) const;
};
