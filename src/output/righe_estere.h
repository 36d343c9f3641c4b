#pragma once
// The lines a foreign code adds to the limit-state checks of a face section, each with the
// values it compares and the clause it applies: the tie's stress against phi fy and its
// anchorage beyond the node, the net tensile strain of the bending, the smallest flexural
// bars and their spacing. Each returns 1 when its check fails, else 0.
#include "footing/regole_estere.h"

class FileRtf;
class Materiale;
class RisulDir;
class RisulQuz;

namespace righe_estere {

// The tie's stress |T/As| of direction direzione (0 x, 1 y) against the stress it is designed
// with (phi fy of the foreign codes, fyd of the Italian ones), as the check of the results r
// compared them; results without the record (an earlier version's) say it was not checked.
int tensioneTirante(FileRtf* doc, const RisulQuz& r, int direzione, Normativa codice);
// The anchorage of direction dir's tie (1 the x bars, 2 the y ones) as the calculation
// recorded it; results without the record (an earlier version's) say it was not checked.
int ancoraggio(FileRtf* doc, const RisulQuz& r, int dir);
// ACI 318M-08 10.3.5: eps_t >= 0.004 at nominal strength (the strain of the section's
// check, tension positive).
int deformazioneNetta(FileRtf* doc, const RisulDir& d);
// The development of a low footing's bottom bars of direction dir beyond the column face
// (ACI 318M-08 15.6.3 with 12.2 and 12.5), as the calculation recorded it; results without
// the record (an earlier version's) say it was not checked.
int sviluppoOltreFilo(FileRtf* doc, const RisulQuz& r, int dir, Normativa codice);
// The same of a section no moment bends: the strain of the section as reinforced, with the
// values it follows from; without bars along the base, not made.
int deformazioneNettaSezione(FileRtf* doc, const DeformazioneNetta& e);
int armaturaMinima(FileRtf* doc, const ArmaturaMinima& a);
// The short direction's central band (ACI 318M-08 15.4.4.2): gammaS of the steel in it;
// direzione 1 for the x bars, across y.
int bandaCentrale(FileRtf* doc, const DisposizioneBanda& b, int direzione, double diametro);
// The punching check's upper limit at the column, vRd,max = 0.4 nu fcd (MPa), on the design
// strength 0.85 f'c / gammaC of its vRd,c (fcdPunzonamentoEstero), with its values.
void vRdMaxPunzonamento(FileRtf* doc, const Materiale* m, double vRdMax);

}  // namespace righe_estere
