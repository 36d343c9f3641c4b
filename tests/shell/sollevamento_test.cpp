// A footing the column pulls out of the ground, through the whole run: jobs typed as an
// engineer types them, run by the design driver with the program's calculators, judged
// from the results file and the results summary "Ris.rtf".
//
// The base: 150 x 150 x 50 cm under a 30 x 30 column, at the ground (no soil on it), 10 Ø12
// and 6 closed Ø12 each way. Its concrete weighs 1.5 x 1.5 x 0.5 m³ x 25 kN/m³ = 28.125 kN,
// 28,125 / 9.81 = 2,866.97 kg. Combination 1 presses with 30 t; combination 2 pulls.
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string nonPositive = "********* VERIFICHE NON TUTTE POSITIVE **********";

// The footing of a code and method under its combinations.
std::string plinto(const std::string& codice, const std::string& combinazioni)
{
    return codice + R"(
pilastro 30 30
dimensioni 75 75 75 75 50
terreno 32 25 1800 2.5
)" + combinazioni + R"(
progetto 0
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)";
}

// The job whose second combination pulls N (kg) with moments M (kg·m) about both axes.
std::string tirato(const std::string& codice, double N, double M)
{
    return plinto(codice, "comb 2 30000 0 0 0 0\ncomb 2 " + std::to_string(N) + " " + std::to_string(M) + " " +
                              std::to_string(M) + " 0 0");
}

const std::string ntc2018 = "metodo 1\nnormativa 3\napproccio 1\ncls 30";

struct Sollevamento : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione)
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"));
    }
};

}  // namespace

// NTC 2018 Tab. 6.2.III (UPL): the weights hold the footing down with gamma_G1,fav = 0.9,
// 0.9 x 28.125 = 25.3125 kN, against the column's 3,300 kg x 9.81 = 32.373 kN: it lifts.
// The overturning read the pull as stabilising: with the job's gamma_G,fav = 1 the net force
// is 2,866.97 - 3,300 = -433.03 kg, up; about the edge 75 cm away the old larger of
// R2/M and -R1/M gave -R1/M = 433.03 x 0.75 / 0.5 = 6.50 > 1, "Kr = 3186.00/490.50". No edge
// holds a footing that rises: Kr is 0, and the verdict is not positive. The pull turns it
// about every edge: about x = +75 cm with the moment, 50 kg·m x 9.81 = 490.50 Nm + 32,373 N x
// 0.75 m.
TEST_F(Sollevamento, AColumnThatPullsOutTheFootingFailsWhateverKrSays)
{
    const EsitoLavoro e = esegui(tirato(ntc2018, -3300, 50));
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_EQ(r.combSollevamento, 2);
    EXPECT_EQ(r.nSollevamento, -3300);
    EXPECT_NEAR(r.pesiSollevamento[0], 28125 / 9.81, 1e-6);
    EXPECT_EQ(r.pesiSollevamento[1], 0);
    EXPECT_EQ(r.fattoreSollevamento, 0.9);
    EXPECT_TRUE(r.sollevato(1));
    for (const RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        EXPECT_EQ(d->krRibaltamento, 0);
        EXPECT_EQ(d->combRibaltamento, 2);
    }
    EXPECT_TRUE(e.nelRiepilogo("- Verifica al sollevamento (comb. 2 SLU A1+M1+R3): N=-32373.00 N; pesi che trattengono il "
                               "plinto γG,fav•(Pplinto+Pterreno)=0.90•(28125.00+0.00)=25312.50 N < |N|=32373.00 N: il "
                               "plinto si solleva"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("lungo x attorno al bordo x=+75.00 cm (comb. 2 SLU A1+M1+R3): Kr = Mstab/(M + T•Hquz + "
                               "|N|•e) = 0.00 Nm/(490.50 Nm + 32373.00 N•0.75 m) = 0.00 < 1.00 (forza verticale netta "
                               "verso l'alto: nessun momento stabilizzante)"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;

    // Without moments the pull alone turns it, about every edge: Kr 0 there too.
    const EsitoLavoro senza = esegui(tirato(ntc2018, -3300, 0));
    ASSERT_TRUE(senza.risultati);
    EXPECT_TRUE(senza.risul.sollevato(1));
    EXPECT_EQ(senza.risul.risulDirX.krRibaltamento, 0);
    EXPECT_TRUE(senza.nelRiepilogo("il plinto si solleva")) << senza.riepilogo;
    EXPECT_TRUE(senza.nelRiepilogo(nonPositive)) << senza.riepilogo;
}

// 2,500 kg x 9.81 = 24.525 kN < 25.3125 kN: the weights hold the footing down and the line
// says so. The soil pressure takes the weights as the overturning does, favourable where the
// column pulls: 2,866.97 - 2,500 = 366.97 kg on the base, where the unfavourable 1.3 found
// 1.3 x 2,866.97 - 2,500 = 1,227.06 kg.
TEST_F(Sollevamento, AFootingItsWeightsHoldDownSaysSo)
{
    const EsitoLavoro e = esegui(tirato(ntc2018, -2500, 0));
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.combSollevamento, 2);
    EXPECT_FALSE(e.risul.sollevato(1));
    EXPECT_TRUE(e.nelRiepilogo("=0.90•(28125.00+0.00)=25312.50 N > |N|=24525.00 N  => VERIFICA POSITIVA")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
    // Combination 2 alone on the same base: its uniform pressure is the net force over
    // 150 x 150 cm.
    const EsitoLavoro sola = esegui(plinto(ntc2018, "comb 2 -2500 0 0 0 0"));
    ASSERT_TRUE(sola.risultati);
    EXPECT_NEAR(sola.risul.tensVertici[0], (28125 / 9.81 - 2500) / (150.0 * 150), 1e-9);
}

// Every code and method: a column pulling 3,500 kg out of the footing is not positive, and
// the line names the factor of the code. Limit states 0.9 (NTC 2008 and 2018 Tab. 6.2.III,
// ACI 318-08 9.2.1, CIRSOC 201-05 and NCh 430 with the ACI combinations; the D.M. 1996 and
// the NT 2005, which have none for uplift, the gamma_G,inf = 0.9 of EN 1990 Tab. A1.2(A));
// allowable stresses 1: 2,866.97 < 3,500 either way.
TEST_F(Sollevamento, EveryCodeAndMethodFailsALiftedFooting)
{
    struct Caso {
        const char* codice;
        double fattore;
    };
    const Caso casi[] = {
        {"metodo 1\nnormativa 0\ncls 30", 0.9},
        {"metodo 1\nnormativa 1\napproccio 1\ncls 30", 0.9},
        {"metodo 1\nnormativa 2\napproccio 0\ncls 30", 0.9},
        {"metodo 1\nnormativa 108\napproccio 1\nestero 28 60", 0.9},
        {"metodo 1\nnormativa 200\napproccio 1\nestero 28 60", 0.9},
        {"metodo 1\nnormativa 300\napproccio 1\nestero 28 60", 0.9},
        {"metodo 0\nnormativa 0", 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        const EsitoLavoro e = esegui(tirato(c.codice, -3500, 50));
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.fattoreSollevamento, c.fattore);
        EXPECT_TRUE(e.risul.sollevato(1));
        EXPECT_EQ(e.risul.risulDirX.krRibaltamento, 0);
        EXPECT_TRUE(e.nelRiepilogo("il plinto si solleva")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
    }
}
