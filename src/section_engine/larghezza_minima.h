#pragma once
// The smallest width of an outline over a band of levels, a figure of the outline alone.
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"

// Smallest width of the outline of n vertices over the levels strictly between lo and hi.
// Between the levels of its vertices a width is linear, so the smallest lies next to one of
// them. Every combination of a footing's section asks for the same one: the last outline
// and band asked for are kept with their width (in full, so that any other outline is
// worked out afresh), unless working it out had something to say.
double larghezzaMinima(int n, const Punto2D* const* v, double lo, double hi, Diagnostiche* dg);
