#pragma once
// Which crack checks of the three service sets pass, by the environment class, the
// sensitivity of the bars and the code's family (D.M. 1996 4.3.1.7.1 for the codes before
// the NTC, NTC 2008 4.1.2.2.4 and EN 1992-1-1 7.3.1 for the others): a width against w1, w2
// or w3, the decompression (the least uncracked stress not in tension) or the formation of
// cracks (that stress within its limit). Values in, values out: the section engine judges
// its sections with it, the footing the tie of a tall footing.
#include <array>

struct InsiemeFessure {
    double apertura = 0;      // the set's governing width (mm); one that is not a number fails
    double tensMin = 0;       // its least uncracked concrete stress (compression positive)
    double limite = 0;        // the stress limit of its crack-formation check (positive)
    bool giudicato = false;   // it had combinations to judge
};

struct AmpiezzeLimite {
    double w1 = 0.2, w2 = 0.3, w3 = 0.4;   // mm
};
AmpiezzeLimite ampiezzeLimite(bool primaDelleNtc);

// The width limit each set's check judges (frequent, quasi-permanent, rare; mm): 0 where it
// judges no width (the decompression, the formation of cracks, a set the code does not
// judge). A width that fails its check narrows with more bars; a stress check hardly does.
std::array<double, 3> ampiezzeGiudicate(bool primaDelleNtc, int ambiente, int sensibile);

struct EsitiFessure {
    bool valido = true;   // the environment and the sensitivity are among those known
    bool freq = true, rara = true, qp = true;
};
// primaDelleNtc chooses the checks of the very aggressive environment (the characteristic
// set's width and the frequent set's decompression of the D.M. 1996), w the widths.
EsitiFessure esitiFessure(const AmpiezzeLimite& w, bool primaDelleNtc, int ambiente, int sensibile,
                          const InsiemeFessure& freq, const InsiemeFessure& rara, const InsiemeFessure& qp);
