#pragma once
// The lines of a tall footing's tie (footing/tirante_alto.h): its force from the column's
// load on the lever arm from its bars to the node under the column, and that node's depth
// by the stress the code gives it, or the line saying that the node cannot balance the tie
// within the height.
#include "footing/tirante_alto.h"
#include "output/righe_verifica.h"

#include <string>

class FileRtf;
class Materiale;

namespace righe_tirante {

// etichettaN names the combination of the largest axial load; 1 when the node fails.
int modello(FileRtf* doc, const Tirante& t, const DatiTirante& d, const Materiale& m, Normativa codice,
            MetodoCalcolo metodo, const verifica::Forze& fr, const std::string& etichettaN);

}  // namespace righe_tirante
