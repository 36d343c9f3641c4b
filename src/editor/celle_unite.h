#pragma once
// How far a merge reaches from its first cell.
#include "editor/documento_rtf.h"

#include <cstddef>

enum class Direzione { Orizzontale, Verticale };

// The cells a merge starting at row r, column k spans in the direction (the cell itself
// included): 1 when the cell starts no merge in that direction.
int celleUnite(const Tabella& t, size_t r, size_t k, Direzione direzione);
