#pragma once
// An owner that counts what the data dialogs ask of the main form.
#include "common/fixtures.h"

struct ProprietarioDialoghi : ProprietarioProva {
    int ridisegni = 0;
    int adattamenti = 0;
    int configurazioni = 0;
    Normativa normativa = normativa::ntc2008;
    void ridisegna() override { ++ridisegni; }
    void adattaBicchiere() override { ++adattamenti; }
    bool scriviConfigurazione() override { ++configurazioni; return true; }
    Normativa getNormativa() const override { return normativa; }
};
