#pragma once
// The actions too small for a section's domain: a combination that presses or pulls by less
// than 100 kg and bends by less than 200 kg·cm about each axis gets no plane at failure, so
// no safety factor and no strains of its own. Whoever reads a section's plane asks this first.
#include <cmath>

inline constexpr double forzaMinimaPiano = 100;     // kg
inline constexpr double momentoMinimoPiano = 200;   // kg·cm

inline bool azioniSenzaPiano(double n, double mx, double my)
{
    return std::fabs(n) < forzaMinimaPiano && std::fabs(mx) < momentoMinimoPiano && std::fabs(my) < momentoMinimoPiano;
}
