#pragma once
// One load case of the bearing capacity, seen in one orientation: B is the side along
// which HB acts. Loads at the base centre (kg, kg·cm), sizes cm, angles degrees.
#include "data/approccio_geotecnico.h"
#include "data/famiglia_carichi.h"

#include <cstdint>

struct CasoCaricoLimite {
    int32_t indice = 0;                  // 0-based combination index
    ApproccioGeotecnico approccio = ApproccioGeotecnico::approccio1;
    int32_t gruppo = 1;
    FamigliaCarichi famiglia = FamigliaCarichi::slu;
    double coesione = 0, coesioneNDre = 0, phi = 0;
    double eta = 0, beta = 0;            // foundation-plane inclination, ground slope
    double N = 0, ML = 0, MB = 0, HB = 0, HL = 0;
    double Bp = 0, Lp = 0, B = 0, L = 0, eB = 0, eL = 0;   // effective and full sides
    bool nastro = false;
    double gPhi = 1, gCoes = 1, gCu = 1, gGamma = 1, gR = 1;
    int sismico = 0;                     // 0: no seismic factors
    double zc = 1, zq = 1, zg = 1;
    // The combination has no moment nor horizontal force: what moves its resultant from the
    // base centre is the column's place and the weights.
    bool soloAssiale = false;
    // The water's pressure on the foundation plane is an action, taken off N (a drained case
    // under a water table): qlim holds no qw.
    bool acquaComeAzione = false;
};

// The outcome of Terzaghi or Meyerhof given a ground slope or a base tilt, which neither
// method takes: refused, like the cases the other methods cannot take (-1 to -7).
constexpr int32_t esitoSenzaInclinazioni = -8;
