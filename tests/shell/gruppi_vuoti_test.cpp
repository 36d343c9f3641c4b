// Approach 1 checks the soil in two groups of combinations, A1+M1+R1 and A2+M2+R2 (NTC 2008 and
// NTC 2018 6.4.2.1), each typed in its own load table. A job that leaves the second table
// empty has the soil checks of that group not made: the report says which, and they count
// apart from the failed ones. The jobs of the fault report (tests/shell/approccio1/): NTC 2008,
// a 150 x 150 x 80 base under a 40 x 40 column 100 cm down, N 115 t in A1+M1+R1 alone
// (solo_a1), and with the A2+M2+R2 combination typed, 88.5 t = 115 / 1.3 (con_a2).
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string nonEseguite = "********* VERIFICHE NON TUTTE ESEGUITE **********";

struct GruppiVuoti : ::testing::Test {
    CartellaTemporanea t;
    EsitoLavoro esegui(const std::string& nome) { return eseguiLavoro(lavoroDiProva("approccio1", nome), t / (nome + "/")); }
};

}  // namespace

// With the A2+M2+R2 table empty the bearing capacity was checked with γR 1.0 alone (R1) and
// the summary closed VERIFICHE TUTTE POSITIVE, the header naming both groups. The bearing
// capacity, the sliding and the overturning of that group (NTC 2008 Tab. 6.4.I: γR 1.8, 1.1
// and, by the job's table of factors, the overturning's R2) are said not made, and the
// summary closes "not all made".
TEST_F(GruppiVuoti, AnEmptyA2TableLeavesItsSoilChecksNotMade)
{
    const EsitoLavoro e = esegui("solo_a1");
    ASSERT_TRUE(e.risultati);
    for (const char* verifica : {"- Verifica carico limite verticale", "- Verifica allo scorrimento"})
        EXPECT_TRUE(e.nelRiepilogo(std::string(verifica) + " con le combinazioni SLU A2+M2+R2 non eseguita: il lavoro non "
                                   "ha combinazioni SLU A2+M2+R2 (Approccio 1)"))
            << verifica << "\n" << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonEseguite)) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// Typed, the A2+M2+R2 combination fails its bearing capacity: Qlim / γR = 1,683,836.33 / 1.8 =
// 935,464.63 N < N = 952,915.50 N (88.5 t and the weights, 1.019); nothing is said not made.
TEST_F(GruppiVuoti, TheA2CombinationTypedIsChecked)
{
    const EsitoLavoro e = esegui("con_a2");
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("Qlim/γR=1683836.33/1.8000=935464.63")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("N=952915.50 N")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("non eseguita: il lavoro non ha combinazioni")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("********* VERIFICHE NON TUTTE POSITIVE **********")) << e.riepilogo;
}
