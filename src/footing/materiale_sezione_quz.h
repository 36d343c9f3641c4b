#pragma once
// The material of a footing or socket section as the section engine reads it. A value the
// archive leaves at 0 takes the engine's own default; a positive allowable steel stress
// of the calculation replaces the material's.
#include "section_engine/materiale_sezione.h"

class Materiale;

MaterialeSezione materialeSezioneDa(const Materiale& m, double tensAmmAcciaio, double tensAmmStaffe);
