#pragma once
// What the shear and the torsion of one ultimate combination work on, and what a
// verification's combinations hand on to the next one. Forces kg, lengths cm.
#include "section_engine/risultato_taglio.h"
#include "section_engine/risultato_torsione.h"

#include <cstdint>

// The shear values of one combination: VEd across the direction of the neutral axis, the
// effective depth, the height and the web width in that direction, the stirrup legs.
struct TaglioInLavoro {
    double taglioSd = 0, dTaglio = 0, hTaglio = 0, bwTaglio = 0;
    // The width the tension bars are spread over (at the level of the lowest bar), at
    // least bw: the ratio rho_l of the bars over a web narrower than their row (a
    // truncated pyramid's) counts only the bars the web holds.
    double bRhoTaglio = 0;
    int32_t nBracciTaglio = 0;
    // The stretched bars that the shear counts in rho_l: those in the tension half of
    // the section's depth, the ones anchored beyond it (NTC 2018 4.1.2.3.5.1, EN 1992-1-1
    // 6.2.2(1)); a footing's top legs of closed stirrup-bars, stretched too when the
    // neutral axis lies above them, are not among them.
    double areaTesaTaglioComb = 0;
    // The plane has a compressed part (the domain found a reacting outline).
    bool conParteCompressa = false;
};

// What the shear and the torsion of a verification's combinations leave to the next one,
// started afresh by each verification: the shear values of the last combination that
// reached the shear (the torsion and the stirrup rules read them), the shear and torsion
// outcomes whose steps a combination did not reach keep the last one's values, and the
// strut inclination cot theta, which the first pass of a combination through the domain
// sets and the shear of the NTC family moves.
struct UltimiTaglioTorsione {
    TaglioInLavoro comb;
    RisultatoTaglio taglio;
    RisultatoTorsione torsione;
    double cotTheta = 2.5;
};
