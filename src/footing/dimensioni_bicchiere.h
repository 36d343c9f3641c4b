#pragma once
// The dimensional checks of a socket (embedded length, wall thicknesses, play between
// column and walls): no bar can make one of them pass, so a socket that fails one is not
// designed; the design and the report name the failing check the same way.
#include "data/metodo_bicchiere.h"
#include "footing/risul_bicc.h"

#include <string>

struct VerificaDimensionaleFallita {
    std::string verifica;        // the check with its numbers, as the report prints it
    const char* direzione = "";  // "A" or "B"
    bool presente() const { return !verifica.empty(); }
};

// The first dimensional check that fails, direction A before B and in the report's order;
// none when every one passes.
VerificaDimensionaleFallita primaVerificaDimensionaleFallita(const RisulBicc& r, MetodoBicchiere norma);
