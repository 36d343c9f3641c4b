#pragma once
// The verdicts of a random footing's report held to the checks it printed: the D.M. 1996
// punching cone prints no figure of a check no combination made, and a report that closes
// "VERIFICHE NON TUTTE POSITIVE" prints the failed check that makes it so; an Approach 1 job
// without A2+M2+R2 combinations says the checks of that group not made and is not positive;
// no "Kr ... = 0.00" stands beside a combination that lifts the footing; the allowable soil
// pressure, the tall tie's stress and a foreign code's one-way shear are recorded as the run
// took them; every check the job's code, method and kind of footing ask of a combination is
// recorded exactly once under its name, and none it does not ask.
#include "plinti_casuali.h"

#include <string>
#include <vector>

// The invariants of the verdicts a run breaks, one line each.
std::vector<std::string> verdettiViolati(const PlintoCasuale& p, const EsitoCasuale& e);
