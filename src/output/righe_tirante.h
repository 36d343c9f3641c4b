#pragma once
// The lines of a tall footing's tie (footing/tirante_alto.h): the model of the combination
// that gives it (footing/modello_puntoni.h), how its struts share the column's N and M, its
// force on the lever arm from its bars to the node under the column, and that node's depth
// by the stress the code gives it; or the line saying that the node cannot balance the tie
// within the height, or that the model could not be made.
#include "footing/modello_puntoni.h"
#include "output/righe_verifica.h"

#include <string>

class FileRtf;
class Materiale;

namespace righe_tirante {

// The name of the axis along the tie of direction dir (1 the x bars, 2 the y ones).
inline const char* asse(int dir) { return dir == 1 ? "x" : "y"; }

// Why model m of direction dir could not be made.
std::string mancanza(const ModelloPuntoni& m, const DatiTirante& d, int dir);

// How the struts of model m share its loads, and the tie they give: the lines that every
// value of the struts' checks recomputes from. etichetta names m's combination. 1 when the
// node fails; a model that could not be made says so (a check not made).
int ripartizione(FileRtf* doc, const ModelloPuntoni& m, const DatiTirante& d, int dir, const Materiale& mat,
                 Normativa codice, MetodoCalcolo metodo, const verifica::Forze& fr, const std::string& etichetta);

}  // namespace righe_tirante
