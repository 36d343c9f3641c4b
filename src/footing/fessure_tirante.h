#pragma once
// The cracks of a tall footing's tie. The model gives the tie's force T to its bars alone,
// the concrete's tensile strength left out: a tie that is stretched is cracked, its bars'
// stress sigma_s = T / As, as the stress check takes it, the same along the tie's depth: a
// member in tension, not a bent one (the node above it is the struts', no compressed zone
// of the tie's own). The crack width is the one that stress opens along the bottom of the
// face section, the bars as they lie. The decompression and the formation of cracks judge
// the stress its effective area would carry uncracked with the bars,
//   sigma_t = -T / (Ac,eff + alpha_e As).
//   - The NTC: EN 1992-1-1 7.3.4 (the Circolare's C4.1.2.2.4), the member in tension of
//     7.3.2(3) Fig. 7.1 c): hc,ef = min(2.5 (h - d), h/2) (no (h - x)/3: no compressed
//     depth x), k2 = 1.0 (7.3.4(3), pure tension), kt = 0.4, fct,eff = fctm, alpha_e =
//     Es / Ecm; bars farther apart than 5 (c + phi/2): sr,max = 1.3 h (eq. 7.14, x = 0).
//   - The codes before the NTC: D.M. 9/1/1996 4.3.1.7.1.4, wk = 1.7 srm eps_sm, srm =
//     2 (c + s/10) + k2 k3 phi / rho_r with k2 = 0.4 (improved bond) and k3 = 0.25 (pure
//     tension), Ac,eff the concrete up to 7 diameters above the bars' centroid and no higher
//     than half the stretched depth, h/2, eps_sm = sigma_s / Es (1 - beta1 beta2 (sigma_sr /
//     sigma_s)²) at least 0.4 sigma_s / Es, beta1 = 1, beta2 = 0.5, and sigma_sr / sigma_s =
//     fctm / sigma_t: the bars' stress as the effective area cracks, fctm (Ac,eff + alpha_e
//     As) / As, over theirs, alpha_e = Es / Ec.
// Lengths cm, areas cm², stresses kg/cm² (tension negative), forces kg, the width mm.
#include <array>
#include <vector>

struct SezioneTirante {
    std::vector<double> xCls, yCls;               // the face section, y up from the base, closed
    std::vector<double> xFerri, yFerri, aree;     // the tie's bars
    double areaTirante = 0;                       // As, as the tie's strength check counts it
    double copriferro = 0;                        // c: the cover of the bars' layer
    double fctm = 0, es = 0, ec = 0;
    bool ntc = true;                              // EN 1992-1-1 7.3.4, else D.M. 1996
};

struct FessuraTirante {
    double sigmaS = 0;    // -T / As
    double sigmaT = 0;    // -T / (Ac,eff + alpha_e As)
    double wk = 0;        // the width the cracked tie opens
    // The values the results keep for the report, in the order of the code's family: EN
    // 1992-1-1 Ac,eff, As, s, phi_eq, k2, alpha_e, sr,max, hc,ef, sigma_t, sigma_s, kt, h - x,
    // eps_sm - eps_cm; D.M. 1996 Ac,eff, As, s, phi, k2, k3, srm, zeta, sigma_t, sigma_s,
    // beta1, beta2, eps_sm.
    std::array<double, 13> valori{};
};

FessuraTirante fessuraTirante(const SezioneTirante& s, double T);
