#pragma once
// The bearing capacity of one case as a value, and the envelope of cases folded from such
// values a case at a time. Named as the results record names the places they are written
// to; a case that gives no usable capacity keeps the values a fresh record holds (no
// combination, qlim and qamm 1e10).
#include "footing/id_combinazione.h"
#include "foundation/diagnostica.h"

#include <array>
#include <cstdint>

class RisulQuz;

// The smallest allowable pressure: its qlim, its combination and its value.
struct PressioneAmmissibile {
    double qlimQamm = 0;
    int32_t combQamm = 0;
    double qamm = 1e10;
    IdCombinazione idCombQamm;
};

// The case of the largest utilisation, or a refused one: its outcome (1, or why it was
// refused), the loads and sides it was taken on, the soil's design values, the exponents,
// the factors of the three terms, qlim, Qlim and the ratio.
struct CasoGovernante {
    int32_t esitoCarLim = 1;
    int32_t combCarLim = -1;
    IdCombinazione idCombCarLim;
    double fattoreSicurezza = 0, rapportoCarLim = 0, caricoLimite = 0, qlim = 1e10;
    uint8_t deformazionePiana = 0;
    double betaCarLim = 0;
    std::array<double, 5> carichiCarLim = {};   // N, MB, ML, HB, HL
    double bCarLim = 0, lCarLim = 0, hCarLim = 0, vCarLim = 0, dPiano = 0;
    double eccB = 0, eccL = 0, bEff = 0, lEff = 0;
    double gammaSatCarLim = 0, gammaCarLim = 0, gammaNgamma = 0, qwCarLim = 0;
    double coesioneCarLim = 0, coesioneNDreCarLim = 0, phiCarLim = 0;
    double qDrenato = 0, qNonDrenato = 0, inclCarico = 0, thetaH = 0;
    std::array<double, 4> esponentiM = {};     // mB, mL, m, k
    double kpGamma = 0, rGamma = 0;
    std::array<double, 6> fattoriC = {}, fattoriQ = {}, fattoriGamma = {};   // N, s, d, i, g, b
    std::array<double, 3> fattoriSismici = {}; // zc, zq, zgamma
};

struct ValoriCaricoLimite {
    PressioneAmmissibile ammissibile;
    CasoGovernante caso;
    // No effective base was left in some case.
    uint8_t dimEffNegative = 0;

    // The values the results hold.
    static ValoriCaricoLimite di(const RisulQuz& r);
    void scriviIn(RisulQuz& r) const;
};

// The bearing capacity of one case: 1 computed, 0 unusable, -1 not applicable or failed
// (the values' esitoCarLim tells why); its values and its messages.
struct CaricoLimiteCaso {
    int stato = 1;
    ValoriCaricoLimite valori;
    Diagnostiche messaggi;
};

// A case folded into the envelope, which keeps the smallest allowable pressure and the
// largest utilisation; a failed case always replaces them, and a refusal the envelope
// holds is replaced by no case that computes.
ValoriCaricoLimite piegaCaricoLimite(ValoriCaricoLimite inviluppo, const ValoriCaricoLimite& caso);
