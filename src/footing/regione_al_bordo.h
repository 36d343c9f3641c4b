#pragma once
// The region whose soil a control perimeter holds, where a straight run of the perimeter lies
// within tolleranzaTratti of a free edge inside the base. The run is the edge (EN 1992-1-1
// 6.4.2(4): it is left out of u and of W1), so the region runs to the edge along it and the
// soil of the strip between counts inside (6.4.4(2), the net force within the perimeter).
#include "footing/tratti_perimetro.h"

// The perimeter's outline with each such run (or one on the edge, or within tolleranzaTratti
// outside it) moved out to tolleranzaTratti beyond its edge
// and joined to its neighbours by short runs across the edge: cut by the base, that outline
// bounds the region up to the edge itself. The outline as it is where no run lies so.
Tratti regioneFinoAlBordo(const Tratti& tutto, const Punti& base);
// The same with the base's sides' lines worked already.
Tratti regioneFinoAlBordo(const Tratti& tutto, const LatiBase& lati);
