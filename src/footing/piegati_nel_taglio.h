#pragma once
// Whether a footing's one-way shear counts the bent punching bars beside its bent shear bars,
// one rule for the design that lays them and the check that reads them: the check of the NTC
// 2008 and 2018 adds them ("AfTgIns + AfPunzIns"); that of the D.M. 1996 and of the NT 2005
// ("AfpIns") and the foreign codes' on the section at d from the face take the bent shear bars
// alone, and a design lays those in full for them.
#include "foundation/normativa.h"

inline bool punzonamentoNelTaglio(Normativa codice)
{
    return normativa::ntc(codice);
}
