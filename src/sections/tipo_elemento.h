#pragma once
// The kind of element a section belongs to, which picks the engine's element rules. The
// section results keep its number (RisulSez2::tipoVerifica); the engine's rules for columns
// and beams apply to those two kinds only.
#include <cstdint>

enum class TipoElemento : int32_t {
    pilastro = 0,      // column
    trave = 1,         // beam
    dueFacce = 2,      // bars on two opposite faces
    baseTerreno = 5,   // base under soil pressure, without bars
    plinto = 6,        // footing section
};
