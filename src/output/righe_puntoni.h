#pragma once
// The lines of a tall footing's struts and nodes as the calculation checked and recorded
// them (footing/puntoni_nodi.h): the struts' force and inclination, each strut's end and
// each bearing face of a node against the stress its code gives it, with its clause. A
// failing one says that no bar cures it.
#include "footing/puntoni_nodi.h"
#include "output/righe_verifica.h"

class FileRtf;
class RisulQuz;

namespace righe_puntoni {

// The lines of direction dir (1 the x bars, 2 the y ones) of the results r; a direction
// with a tie whose results hold no record of them (an earlier version's) says that they
// were not checked. 1 when one fails.
int scrivi(FileRtf* doc, const RisulQuz& r, int dir, const verifica::Forze& fr);

}  // namespace righe_puntoni
