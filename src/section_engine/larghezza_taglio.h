#pragma once
// The widths the shear check of a section takes, in the section's frame once turned to the
// combination's angle: the narrowest web between the extreme bars and the width at the
// lowest bars.
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"

struct LarghezzeTaglio {
    double anima = 1e6;   // narrowest web between the levels of the lowest and highest bars
    double ferri = 0;     // width at the level of the lowest bars
};

// The outline of n vertices between the bar levels ybMin and ybMax: the web is sampled every
// half centimetre (five levels when the bars lie on one level), skipping jumps of more than
// 10 % and slivers of 1 cm or less; a level the outline misses counts 5 cm wide.
// The widths depend on the outline and the two levels alone, and every combination of a
// section at the same angle asks for the same ones: the last outline and levels asked for
// are kept with their widths (in full, so that any other outline is worked out afresh),
// unless working them out had something to say.
LarghezzeTaglio larghezzeTaglio(int n, const Punto2D* const* contorno, double ybMin, double ybMax,
                                Diagnostiche* diagnostiche);
