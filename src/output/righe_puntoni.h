#pragma once
// The lines of a tall footing's struts and nodes as the calculation checked and recorded
// them (footing/puntoni_nodi.h): every combination's on its own model, the side kept, the
// strut's load, force and inclination, each strut's end and each bearing face of a node
// against the stress its code gives it, with its clause. A failing one says that no bar
// cures it; a combination whose model could not be made says that its struts were not
// checked, and why.
#include "footing/puntoni_nodi.h"
#include "output/righe_verifica.h"

#include <functional>
#include <string>

class FileRtf;
class Materiale;
class RisulQuz;

namespace righe_puntoni {

using Etichetta = std::function<std::string(const IdCombinazioneIndice&)>;

// The lines of direction dir (1 the x bars, 2 the y ones) of the results r, combination by
// combination: where it is not the tie's, its model's lines first (output/righe_tirante.h);
// a direction with a tie whose results hold no record of them (an earlier version's) says
// that they were not checked. 1 when one fails.
int scrivi(FileRtf* doc, const RisulQuz& r, int dir, const verifica::Forze& fr, const Etichetta& etichetta,
           const Materiale& m, Normativa codice, MetodoCalcolo metodo);

}  // namespace righe_puntoni
