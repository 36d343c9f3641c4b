#pragma once
// One verification after another on the same engine, and a design after them, its record
// and its last shear and torsion outcomes read off the engine between them: what the
// reference program prints, and what the value form of the verification is held to.
#include "section_engine/calc_sl.h"

struct VerificaSulMotore {
    static int verifica(CalcSl& c, int progetto, ModoVerifica modo)
    {
        return c._verificheNew(progetto, modo);
    }
    static int progetta(CalcSl& c) { return c.progetta(); }
};
