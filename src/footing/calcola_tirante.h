#pragma once
// What a tall footing's tie takes from the calculation (footing/tirante_alto.h,
// footing/verifica_tirante.h): its model and section in a direction, a combination as the
// ties take it, and what the struts have to say.
#include "footing/calc_arma_quzeto.h"

#include <array>

// What the tie of direction dir takes: its bars at their depth (the stored ones, or before a
// design lays them its main diameter), the node under the column by the code and the method.
DatiTirante datiTiranteDir(const CalcArmaQuzeto& c, int dir);
// The face section and the tie's bars of direction dir for its cracks.
SezioneTirante sezioneTirante(const CalcArmaQuzeto& c, int dir);
// Combination i of table tab, which e evaluated, as the ties take it: its moments at the
// base on the lever arm altezzaLeva (cm), its face moments where it stands on the soil.
CaricoTirante caricoTirante(const TabellaCarichi& tab, int i, const IdCombinazioneIndice& id,
                            const EsitoCombinazione& e, double altezzaLeva);
// What a design says of each direction's struts as the report prints them: the ones no bar
// cures (20112), the combinations whose model is not made (20143).
void dicePuntoni(const std::array<PuntoniDirezione, 2>& p, Diagnostiche& diagnostiche);
