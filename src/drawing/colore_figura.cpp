#include "drawing/colore_figura.h"

#include "drawing/opzioni_cad.h"

namespace {
constexpr TColor bianco = 0xFFFFFF;
}

TColor coloreFiguraSchermo(TColor coloreLayer, uint8_t anteprima, const OpzioniCad* opzioni)
{
    if (opzioni && anteprima && (coloreLayer == bianco || opzioni->stampaColori == 0))
        return 0;
    return coloreLayer;
}

TColor coloreFiguraCarta(TColor coloreLayer, const OpzioniCad* opzioni)
{
    if (coloreLayer == bianco || (opzioni && opzioni->stampaColori == 0))
        return 0;
    return coloreLayer;
}
