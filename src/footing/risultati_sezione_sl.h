#pragma once
// What a limit-state pass takes from the section engine's results into a direction's.
#include "footing/risul_dir.h"

#include <vector>

class RisulSez2;

// The shear-check values of the engine.
void copiaTaglioSL(const RisulSez2& rs, RisulDir& r);
// The service-check results of the engine, with the face moments of the service
// combinations (servizio: 0 rare, 1 frequent, 2 quasi-permanent) each was checked under.
void copiaServizioSL(const RisulSez2& rs, const std::vector<double>* servizio, RisulDir& r);
