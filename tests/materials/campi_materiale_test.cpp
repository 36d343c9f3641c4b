#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/campi_materiale.h"
#include "proprietario_materiali.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

// The material a new job gets, after each code with material formulas, passes the check of
// its form: a job using it is never held back by the check of its materials. (The foreign
// codes' material leaves fctm, fcfm, fbd and the allowable stress of bent bars at 0: the
// check passes them over under those codes.)
TEST(CampiMateriale, TheBuiltInMaterialOfEveryCodeIsInsideItsForm)
{
    for (int sistema : {0, 1}) {
        UnitaProva u(sistema);
        for (int codice : {0, 1, 2, 3, 105, 108, 200, 300}) {
            ProprietarioMateriali p(codice);
            Materiale m(&p.archivio);
            m.impostaDefault();
            ElencoFuoriIntervallo elenco;
            fuoriIntervalloMateriale(m, Normativa(codice), "m", elenco);
            for (const FuoriIntervallo& f : elenco)
                ADD_FAILURE() << codice << " " << sistema << ": " << rigaFuoriIntervallo(f);
        }
    }
}

// A value the form would refuse is listed as the form shows it: the allowable concrete
// stress of 500 kg/cm² beyond the form's 410, in N/mm² in SI units (× 0.0981).
TEST(CampiMateriale, AValueTheFormRefusesIsListedInTheUnitsShown)
{
    UnitaProva u(0);
    ProprietarioMateriali p(2);
    Materiale m(&p.archivio);
    m.impostaDefault();
    m.tensAmmCls = 500;
    ElencoFuoriIntervallo elenco;
    fuoriIntervalloMateriale(m, normativa::ntc2008, "Dati sui materiali (M)", elenco);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(rigaFuoriIntervallo(elenco[0]),
              "Dati sui materiali (M), Tensione ammissibile cls (N/mm²): 49.05 (5.89 ÷ 40.22)");
}

// Under a foreign code the material is checked too: an fck of 0 is listed, the values
// its formulas leave at 0 are not.
TEST(CampiMateriale, AForeignCodesMaterialIsCheckedByTheOtherCodesForm)
{
    UnitaProva u(0);
    ProprietarioMateriali p(108);
    Materiale m(&p.archivio);
    m.impostaDefault();
    m.fck = 0;
    ElencoFuoriIntervallo elenco;
    fuoriIntervalloMateriale(m, normativa::aci318_08, "M", elenco);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(rigaFuoriIntervallo(elenco[0]), "M, fck (N/mm²): 0 (0.49 ÷ 981.00)");
}
