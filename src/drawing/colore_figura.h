#pragma once
// The colour of a figure from its layer's: black where white would vanish on white paper
// or where the settings print in black, and every light colour darkened on paper (and in
// the preview, which shows the paper) so that thin lines and small texts read on white.
#include "drawing/tela.h"

#include <cstdint>

struct OpzioniCad;

// The colour as printed on white paper: a light one darkened in its own hue to a contrast
// of at least 4.5 to 1 with the paper; a dark one as it is.
TColor coloreSuCarta(TColor colore);
// On screen: in a preview, as on paper.
TColor coloreFiguraSchermo(TColor coloreLayer, uint8_t anteprima, const OpzioniCad* opzioni);
// On paper: black for white figures or a black-and-white print, else coloreSuCarta.
TColor coloreFiguraCarta(TColor coloreLayer, const OpzioniCad* opzioni);
