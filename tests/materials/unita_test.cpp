/*
 * Checks the conversions of stresses and forces and their labels under each unit system, then how
 * design codes are classified by number. The unit system, the edition and the MPa choice are
 * globals read by the conversions, so each case holds a UnitaProva, which sets them and restores
 * them at the end of its scope. Its first argument is 1 for technical units and 0 for SI. Expected
 * values rest on 1 kg = 9.81 N, hence 1 kg/cm² = 0.0981 N/mm².
 */
#include "foundation/normativa.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

TEST(Unita, TechnicalUnitsLeaveDisplayedValuesUnchanged)
{
    for (int ed : {0, 1, 2}) {
        UnitaProva u(1, ed);
        // The braces hold plain function pointers, which must all share one signature for the loop
        // to compile.
        for (auto f : {convertiTensOut, convertiTensOutEd, convertiTensIn, convertiTensInEd,
                       convertiForzaOut, convertiForzaOutEd, convertiForzaIn})
            EXPECT_EQ(f(123.5), 123.5);
    }
}

TEST(Unita, SiDisplayConversions)
{
    for (int ed : {0, 1, 2}) {
        UnitaProva u(0, ed);
        EXPECT_DOUBLE_EQ(convertiTensOut(100), 9.81);
        EXPECT_DOUBLE_EQ(convertiTensOutEd(100), 9.81);
        // The way back divides by a factor that binary fractions cannot hold exactly, so it is
        // compared with a tolerance.
        EXPECT_NEAR(convertiTensIn(9.81), 100, 1e-12);
        EXPECT_NEAR(convertiTensInEd(9.81), 100, 1e-12);
        EXPECT_DOUBLE_EQ(convertiForzaOut(1), 9.81);
        EXPECT_DOUBLE_EQ(convertiForzaOutEd(1), 9.81);
        EXPECT_NEAR(convertiForzaIn(9.81), 1, 1e-15);
    }
}

TEST(Unita, RoundedConversionsOnlyInTechnicalUnitsOfTheItalianEdition)
{
    struct Caso { int sistema, ed; double mpa, kn, kgcm2; };
    // Only the first case rounds, taking 1 MPa as 10 kg/cm² and 1 t as 10 kN: 25 MPa gives 250 and
    // 100 kN gives 10. The second case changes just the edition and the third just the system, and
    // either is enough for the exact factors: 25 / 0.0981 = 254.84 and 100 / 9.81 = 10.19.
    for (Caso c : {Caso{1, 0, 250, 10, 2.5}, Caso{1, 1, 254.84199796126398, 10.19367991845056, 2.4525},
                   Caso{0, 0, 254.84199796126398, 10.19367991845056, 2.4525}}) {
        UnitaProva u(c.sistema, c.ed);
        EXPECT_DOUBLE_EQ(convMpaKgcm2(25), c.mpa);
        EXPECT_DOUBLE_EQ(convKnTon(100), c.kn);
        EXPECT_DOUBLE_EQ(convKgcm2Mpa(25), c.kgcm2);
        // From here on the results are the same in all three cases. convTonKn is among them, so
        // where convKnTon rounds the two are not inverse: 100 kN becomes 10 t, and 10 t becomes
        // 98.1 kN.
        EXPECT_DOUBLE_EQ(convMpaKgcm2Esatta(25), 254.84199796126398);
        EXPECT_DOUBLE_EQ(convKgcm2MpaEsatta(25), 2.4525);
        EXPECT_DOUBLE_EQ(convKnTonEsatta(100), 10.19367991845056);
        EXPECT_DOUBLE_EQ(convTonKn(2), 19.62);
    }
}

TEST(Unita, Labels)
{
    {
        // The MPa choice is on, yet it has no effect in technical units: the labels stay in
        // Kg/cm².
        UnitaProva u(1, 0, 1);
        EXPECT_EQ(umForza, "Kg");
        EXPECT_EQ(umForzaK, "Ton");
        EXPECT_EQ(umTensione, "Kg/cm²");
        EXPECT_EQ(umTensioneTxt, "Kg/cm^2");
    }
    {
        UnitaProva u(0, 0, 0);
        EXPECT_EQ(umTensione, "N/mm²");
        EXPECT_EQ(umTensioneTxt, "N/mm^2");
    }
    UnitaProva u(0, 0, 1);
    EXPECT_EQ(umForza, "N");
    EXPECT_EQ(umForzaK, "KN");
    EXPECT_EQ(umTensione, "MPa");
    EXPECT_EQ(umTensioneTxt, "MPa");
}

TEST(Unita, DesignCodeFamiliesAndNames)
{
    // The foreign codes begin just above 70. The answer depends on the number alone, as neither 70
    // nor 71 is a known code in the last test.
    EXPECT_FALSE(normativa::estera(Normativa(70)));
    EXPECT_TRUE(normativa::estera(Normativa(71)));
    EXPECT_EQ(nomeNormativa(normativa::eurocodici), "Eurocodici");
    EXPECT_EQ(nomeNormativa(normativa::aci318_08), "!!!Errore");
}

// Each code by the number the job files keep, and the families the calculations ask for:
// NT 2005 has the seismic rules of the NTC, the Eurocodes are limit states but no national
// code.
TEST(Unita, DesignCodesAndTheirFamilies)
{
    using normativa::Famiglia;
    struct Caso {
        int numero;
        Famiglia famiglia;
        bool normeTecniche, nazionale, statiLimite;
    };
    // The flags cannot be derived from the family: 0 and 1 are both preNtc, but only 1 has
    // normeTecniche.
    for (const Caso& k : {Caso{0, Famiglia::preNtc, false, true, false}, Caso{1, Famiglia::preNtc, true, true, false},
                          Caso{2, Famiglia::ntc, true, true, true}, Caso{3, Famiglia::ntc, true, true, true},
                          Caso{35, Famiglia::eurocodici, false, false, true}, Caso{105, Famiglia::estera, false, false, false},
                          Caso{108, Famiglia::estera, false, false, false}, Caso{200, Famiglia::estera, false, false, false},
                          Caso{300, Famiglia::estera, false, false, false}}) {
        SCOPED_TRACE(k.numero);
        const Normativa c(k.numero);
        EXPECT_TRUE(normativa::nota(c));
        EXPECT_EQ(c.numero(), k.numero);
        EXPECT_EQ(normativa::famiglia(c), k.famiglia);
        EXPECT_EQ(normativa::normeTecniche(c), k.normeTecniche);
        EXPECT_EQ(normativa::nazionale(c), k.nazionale);
        EXPECT_EQ(normativa::statiLimiteItaliana(c), k.statiLimite);
    }
    // A Normativa can be built from any number without complaint, so nota is what tells a real
    // code from gaps such as 4 or 70.
    for (int numero : {-1, 4, 7, 70, 71, 1000})
        EXPECT_FALSE(normativa::nota(Normativa(numero))) << numero;
}
