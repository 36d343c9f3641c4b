#pragma once
// The footing calculator base on its own, for the tests of its routines.
#include "footing/base_calc.h"

class CalcProva : public BaseCalc {
public:
    using BaseCalc::BaseCalc;
    int scriviDati(FileBin&) override { return 1; }
    int leggiDati(FileBin&) override { return 1; }
};
