#pragma once
// The colour of a figure from its layer's: black where white would vanish on white paper
// or where the settings print in black.
#include "drawing/tela.h"

#include <cstdint>

struct OpzioniCad;

// On screen: black in a preview for white figures or a black-and-white print.
TColor coloreFiguraSchermo(TColor coloreLayer, uint8_t anteprima, const OpzioniCad* opzioni);
// On paper: black for white figures or a black-and-white print.
TColor coloreFiguraCarta(TColor coloreLayer, const OpzioniCad* opzioni);
