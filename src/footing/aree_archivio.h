#pragma once
// The section areas of the bars a job stores.
#include "footing/calc_arma_quzeto.h"

#include <array>

// Section areas of the stored bars of each direction: straight bars, closed stirrup-bars
// on top (and again at the bottom when closed).
std::array<AreeDirezione, 2> areeDaArchivio(const DatiArmaQuz& barre);
