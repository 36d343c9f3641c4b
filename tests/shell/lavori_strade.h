#pragma once
// Reference jobs of the calculation's roads the basic jobs do not take: the socket by
// allowable stresses and by CNR 10025/98, the water table, an undrained cohesive soil, a
// tall footing with top bars, a column near an edge with punching bars, a seismic site by
// its coordinates, a tall footing and a footing's shear of the foreign codes. Each has its
// numbers worked by hand (lavori_strade.cpp) and its documents kept in both unit systems.
#include "lavori_riferimento.h"

#include <vector>

struct LavoroStrada {
    const char* nome;
    const char* lavoro;
    const char* descrizione;
    std::vector<ControlloIndipendente> controlli;
    // Every check passes; a job kept for other numbers may fail one, which its entry names.
    bool positivo = true;
};

const std::vector<LavoroStrada>& lavoriStrade();
