#pragma once
// Sets the unit system and the edition for one test and puts them back after it.
#include "foundation/globali.h"
#include "materials/unita.h"

class UnitaProva {
public:
    explicit UnitaProva(int sistema, int ed = 0, int mpa = 0)
        : sistema_(sistemaUnita), edizione_(edizione), mpa_(unitaTensioniMPa)
    {
        sistemaUnita = sistemaUnitaDaNumero(sistema);
        edizione = ed;
        unitaTensioniMPa = mpa;
        impostaEtichetteUnita();
    }
    ~UnitaProva()
    {
        sistemaUnita = sistema_;
        edizione = edizione_;
        unitaTensioniMPa = mpa_;
        impostaEtichetteUnita();
    }
    UnitaProva(const UnitaProva&) = delete;
    UnitaProva& operator=(const UnitaProva&) = delete;

private:
    SistemaUnita sistema_;
    int edizione_, mpa_;
};
