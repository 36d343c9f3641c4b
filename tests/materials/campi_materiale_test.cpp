#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/campi_materiale.h"
#include "proprietario_materiali.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

// The material a new job gets, after each Italian code, passes its own form: a job using it
// is never held back by the check of its materials. (The foreign codes' material leaves
// fields at 0 that the form refuses: the job's check leaves their materials alone.)
TEST(CampiMateriale, TheBuiltInMaterialOfEveryItalianCodeIsInsideItsForm)
{
    for (int sistema : {0, 1}) {
        UnitaProva u(sistema);
        for (int codice : {0, 1, 2, 3}) {
            ProprietarioMateriali p(codice);
            Materiale m(&p.archivio);
            m.impostaDefault();
            ElencoFuoriIntervallo elenco;
            fuoriIntervalloMateriale(m, normativa::ntc(Normativa(codice)), "m", elenco);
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
    fuoriIntervalloMateriale(m, true, "Dati sui materiali (M)", elenco);
    ASSERT_EQ(elenco.size(), 1u);
    EXPECT_EQ(rigaFuoriIntervallo(elenco[0]),
              "Dati sui materiali (M), Tensione ammissibile cls (N/mm²): 49.05 (5.89 ÷ 40.22)");
}
