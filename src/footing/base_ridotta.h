#pragma once
// The base cut short for u* (EN 1992-1-1 Fig. 6.20), asked for by every perimeter built.
#include "footing/dati_perim_punz.h"

// The base of b cut short along its touched edges for u* (tagliaBaseBordi, modo 1); null
// where no edge cut it. The last cut is kept, with the column, base, edges, weights and
// depth it was worked from, and handed back while they are the same bit for bit: the
// perimeters of one footing, built by the thousand, all ask for the same. Valid until the
// next call on the same thread.
const Punti* baseRidotta(const DatiPerimPunz& b);
