#pragma once
// The strips of a section that can carry concrete stress under a strain plane. Concrete
// carries none in tension, nor, under the rectangular block, short of the block's strain
// limit; the strain is linear in the level, so the strips that carry stress lie at one end
// and the integration need walk those only, about 3 of 80 in a footing's section.
#include "section_engine/piano_deformazione.h"

// Strips [primo, ultimo) of n equal strips dy high from yMin.
struct StrisceCompresse {
    int primo = 0, ultimo = 0;
};

// Every strip outside the range is one the integration skips as it stands: no stress at its
// centre and, under the block (blocco, strain limit limite), no cut by the block's edge. The
// range may hold strips that carry nothing too; a plane without curvature, or one of
// unknown values, keeps all n.
StrisceCompresse strisceCompresse(const PianoDeformazione& p, double yMin, double dy, int n, bool blocco,
                                  double limite);
