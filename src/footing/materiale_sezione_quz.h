#pragma once
// The material of a footing or socket section as the section engine reads it. A value the
// archive leaves at 0 takes the engine's own default; a positive allowable steel stress
// of the calculation replaces the material's.
#include "section_engine/materiale_sezione.h"

class Materiale;

MaterialeSezione materialeSezioneDa(const Materiale& m, double tensAmmAcciaio, double tensAmmStaffe);
// The material as a foreign code's section checks read it, whatever code it was made under:
// the specified yield strengths fy and fyt of the bars and of the stirrups and bent bars, the
// concrete's strains by f'c and Es of the code (formule_aci.h), the rectangular block and
// bars without hardening.
MaterialeSezione materialeSezioneEstera(const Materiale& m);
