#pragma once
// The readings of beta of the results' governing perimeters (the critical u, and the basic
// perimeter u1 whose beta u0 takes) among the lists beyond the results image: "BETA_U" and
// "BETA_U1", each the fields of LettureBeta (footing/liste_registrate.h). u keeps
// the column's class also where no perimeter could be evaluated. Results without them
// (written by an earlier version) keep no readings.
#include "footing/risul_aggiunti.h"

class RisulPunz;

namespace letture_registrate {

constexpr const char* nomeU = "BETA_U";
constexpr const char* nomeU1 = "BETA_U1";

// a with the readings of the results' u and u0 where they have them.
RisulAggiunti conLetture(RisulAggiunti a, const RisulPunz& u, const RisulPunz& u0);
// Into u and u0 the readings a keeps for them; none where a holds no list of this version
// and length.
void leggi(const RisulAggiunti& a, RisulPunz& u, RisulPunz& u0);

}  // namespace letture_registrate
