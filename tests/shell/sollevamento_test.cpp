// A footing the column pulls out of the ground or the water lifts, through the whole run: jobs
// typed as an engineer types them, run by the design driver with the program's calculators,
// judged from the results file and the results summary "Ris.rtf".
//
// The base: 150 x 150 x 50 cm under a 30 x 30 column, at the ground (no soil on it), 10 Ø12
// and 6 closed Ø12 each way. Its concrete weighs 1.5 x 1.5 x 0.5 m³ x 25 kN/m³ = 28.125 kN,
// 28,125 / 9.81 = 2,866.97 kg. Combination 1 presses with 30 t; combination 2 pulls.
//
// Buried with its top 1 m below the ground it carries (2.25 - 0.09) m² x 1 m = 2.16 m³ of
// soil, the column's footprint left out: 38,141.28 N dry (1.8 t/m³), 42,379.20 N saturated
// (2 t/m³). A water table at the ground presses on the base, 1.5 m down, with U = 9,810 N/m³ x
// 1.5 m x 2.25 m² = 33,108.75 N.
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace {

const std::string nonPositive = "********* VERIFICHE NON TUTTE POSITIVE **********";

// The footing of a code and method under its combinations, its base reaching As, Ad, Bs, Bg
// from the column axis.
std::string plinto(const std::string& codice, const std::string& combinazioni, const std::string& lati = "75 75 75 75")
{
    return codice + "\npilastro 30 30\ndimensioni " + lati + R"( 50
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
const std::string dm1996ta = "metodo 0\nnormativa 0\napproccio 0\ncls 30";
const std::string positive = "VERIFICHE TUTTE POSITIVE";

// The footing buried 1 m, with or without the water table at the ground (the reports' wt_*,
// with and without "falda 0 2000"), under 30 t and the second combination given.
std::string interrato(const std::string& seconda, bool falda, const std::string& codice = ntc2018)
{
    return plinto(codice, std::string("quota 100\n") + (falda ? "falda 0 2000\n" : "") + "comb 2 30000 0 0 0 0\n" + seconda);
}

// A job of the fault reports, as it came (tests/shell/acqua/).
std::string riproduzione(const std::string& nome)
{
    const std::filesystem::path f =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell/acqua" / (nome + ".job");
    std::ifstream in(f);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << f;
    return s.str();
}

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
// holds a footing that rises: it has no overturning check (neither a Kr nor a governing
// combination), the report says so once, and the verdict is not positive.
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
    // Combination 1 presses: its moment-free overturning is the direction's, no action.
    for (const RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        EXPECT_EQ(d->krRibaltamento, 1000);
        EXPECT_EQ(d->combRibaltamento, 1);
    }
    EXPECT_TRUE(e.nelRiepilogo("- Verifica al sollevamento (comb. 2 SLU A1+M1+R3): N=-32373.00 N; pesi che trattengono il "
                               "plinto γG,fav•(Pplinto+Pterreno)=0.90•(28125.00+0.00)=25312.50 N < |N|=32373.00 N: il "
                               "plinto si solleva"))
        << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Kr = ")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Le combinazioni che sollevano il plinto non poggiano su alcun bordo: non si verificano al "
                               "ribaltamento")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;

    // Without moments the pull alone turns it, about every edge: Kr 0 there too.
    const EsitoLavoro senza = esegui(tirato(ntc2018, -3300, 0));
    ASSERT_TRUE(senza.risultati);
    EXPECT_TRUE(senza.risul.sollevato(1));
    EXPECT_EQ(senza.risul.risulDirX.krRibaltamento, 1000);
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
        EXPECT_EQ(e.risul.risulDirX.krRibaltamento, 1000);
        EXPECT_FALSE(e.nelRiepilogo("Kr = ")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("il plinto si solleva")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
    }
}

// wt_ntc18_N5000_falda0: N = -5,000 kg = -49,050 N. NTC 2018 6.2.4.2 (UPL, Tab. 6.2.III): the
// weights hold with γG1,fav = 0.9, 0.9 x (28,125 + 42,379.20) = 63,453.78 N, against the pull
// and the water's pressure with γG1,dst = 1.1, 49,050 + 1.1 x 33,108.75 = 85,469.63 N: the
// footing floats. It was positive with the dry weights, 61,069.95 N > 49,050, the same line
// to the digit with and without water. Dry (wt_ntc18_N5000) it holds: 0.9 x (28,125 +
// 38,141.28) = 59,639.65 N > 49,050.
TEST_F(Sollevamento, TheWaterLiftsAFootingTheDryWeightsHoldDown)
{
    const EsitoLavoro e = esegui(interrato("comb 2 -5000 0 0 0 0", true));
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.acquaSullaBase(), 0.001 * 150 * 22500, 1e-9);
    EXPECT_TRUE(e.nelRiepilogo("- Verifica al sollevamento (comb. 2 SLU A1+M1+R3): N=-49050.00 N; spinta dell'acqua sulla "
                               "base U=33108.75 N; pesi che trattengono il plinto γG,fav•(Pplinto+Pterreno)=0.90•(28125.00"
                               "+42379.20)=63453.78 N < -N+γG,dst•U=49050.00+1.10•33108.75=85469.62 N: il plinto si "
                               "solleva"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;

    const EsitoLavoro asciutto = esegui(interrato("comb 2 -5000 0 0 0 0", false));
    ASSERT_TRUE(asciutto.risultati);
    EXPECT_EQ(asciutto.risul.acquaSullaBase(), 0);
    EXPECT_TRUE(asciutto.nelRiepilogo("γG,fav•(Pplinto+Pterreno)=0.90•(28125.00+38141.28)=59639.65 N > |N|=49050.00 N  => "
                                      "VERIFICA POSITIVA"))
        << asciutto.riepilogo;
}

// wt_kr_falda0: N = 1,000 kg, My = 4,000 kg·m. Overturning is a loss of equilibrium of the
// footing as a rigid body (NTC 2018 2.6.1, Tab. 2.6.I EQU), as the uplift is: about x = +75 cm
// the weights with γG1,fav = 0.9, Mpesi = (28,125 + 42,379.20) x 0.75 = 52,878.15 Nm, the column
// that presses, 9,810 x 0.75 = 7,357.50 Nm, and the water's pressure at the base centre with
// γG1,dst = 1.1: Kr = (0.9 x 52,878.15 + 7,357.50 - 1.1 x 33,108.75 x 0.75) / 39,240 =
// 27,633.12 / 39,240 = 0.70 < 1 (the water's pressure × 1.0 and the weights × 1.0 read 0.90).
// Dry (wt_kr): (0.9 x (28,125 + 38,141.28) x 0.75 + 7,357.50) / 39,240 = 52,087.24 / 39,240 =
// 1.33 (1.45 with the weights × 1.0).
// wt_ks_falda0: Tx = 2,500 kg. Sliding is a GEO check (NTC 2018 6.4.2.1): the water's pressure
// a permanent unfavourable action of A1, γG1 = 1.3 (Tab. 6.2.I), the weights favourable × 1.0:
// V = 9,810 + 28,125 + 42,379.20 - 1.3 x 33,108.75 = 37,272.825 N, Ks = 37,272.825 tan 25° /
// 24,525 = 17,380.60 / 24,525 = 0.71 < 1.1 (0.90 with U × 1.0). Dry (wt_ks): (1,000 +
// 2,866.97 + 3,888) x 9.81 = 76,076.28 N, Ks = 35,474.95 / 24,525 = 1.45.
TEST_F(Sollevamento, OverturningAndSlidingTakeTheWatersPressureWithItsFactor)
{
    const EsitoLavoro kr = esegui(interrato("comb 2 1000 0 4000 0 0", true));
    ASSERT_TRUE(kr.risultati);
    EXPECT_TRUE(kr.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=+75.00 cm (comb. 2 SLU A1+M1+R3): Kr = "
                                "(γG,fav•Mpesi + N•e - γG,dst•U•Bx/2)/(M + T•Hquz) = (0.90•52878.15 Nm + 9810.00 N•0.7500 "
                                "m - 1.10•33108.75 N•0.7500 m)/39240.00 Nm = 0.70 < 1.00 *** VERIFICA NEGATIVA ***"))
        << kr.riepilogo;
    EXPECT_NEAR(kr.risul.risulDirX.krRibaltamento, (0.9 * 52878.15 + 7357.5 - 1.1 * 33108.75 * 0.75) / 39240, 1e-6);
    const EsitoLavoro krAsciutto = esegui(interrato("comb 2 1000 0 4000 0 0", false));
    EXPECT_TRUE(krAsciutto.nelRiepilogo("Kr = Mstab/(M + T•Hquz) = 52087.24/39240.00 Nm = 1.33 > 1.00 (Mstab con "
                                        "γG,fav=0.90 sui pesi)"))
        << krAsciutto.riepilogo;

    const EsitoLavoro ks = esegui(interrato("comb 2 1000 0 0 2500 0", true));
    ASSERT_TRUE(ks.risultati);
    EXPECT_NEAR(ks.risul.nTotScorr * 9.81, 9810 + 28125 + 42379.2 - 1.3 * 33108.75, 1e-6);
    EXPECT_TRUE(ks.nelRiepilogo("(comb. 2 SLU A1+M1+R3; Ntot=N+pesi-γG•U=37272.82 N con la spinta dell'acqua sulla "
                                "base U=33108.75 N e γG=1.30, Aeff="))
        << ks.riepilogo;
    EXPECT_TRUE(ks.nelRiepilogo("Ks = (V•tang(δ) + ca•Aeff)/ H = 17380.60/24525.00 N = 0.71 < 1.10 *** VERIFICA "
                                "NEGATIVA ***"))
        << ks.riepilogo;
    const EsitoLavoro ksAsciutto = esegui(interrato("comb 2 1000 0 0 2500 0", false));
    EXPECT_TRUE(ksAsciutto.nelRiepilogo("Ntot=76076.28 N")) << ksAsciutto.riepilogo;
    EXPECT_TRUE(ksAsciutto.nelRiepilogo("= 35474.95/24525.00 N = 1.45 > 1.10")) << ksAsciutto.riepilogo;
}

// kr_falda_50: the water table 50 cm down. The soil on the footing weighs (2.25 - 0.09) m² x
// (0.5 m x 1.8 + 0.5 m x 2.0) t/m³ = 4,104 kg = 40,260.24 N; the water presses on the base,
// 1 m under the table, with U = 9,810 x 1 x 2.25 = 22,072.50 N. About x = +75 cm: Mpesi =
// (28,125 + 40,260.24) x 0.75 = 51,288.93 Nm, Kr = (0.9 x 51,288.93 + 7,357.50 - 1.1 x
// 22,072.50 x 0.75) / 39,240 = 35,307.73 / 39,240 = 0.90 < 1. It read "(58646.43 Nm -
// 22072.50 N•0.75 m)/39240.00 Nm = 1.07 > 1.00 POSITIVA" beside an uplift line that takes
// U × 1.1.
TEST_F(Sollevamento, OverturningTakesTheFactorsOfTheUpliftLine)
{
    const EsitoLavoro e = esegui(riproduzione("kr_falda_50"));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("Kr = (γG,fav•Mpesi + N•e - γG,dst•U•Bx/2)/(M + T•Hquz) = (0.90•51288.93 Nm + 9810.00 "
                               "N•0.7500 m - 1.10•22072.50 N•0.7500 m)/39240.00 Nm = 0.90 < 1.00 *** VERIFICA NEGATIVA ***"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
}

// wt_ta_N6000_falda0, allowable stresses (D.M. 1996): the weights and the water as they are.
// 28,125 + 42,379.20 = 70,504.20 N hold the footing down against 58,860 + 33,108.75 =
// 91,968.75 N: it floats (58.86 kN of pull passed on 67.86 kN of dry weights).
TEST_F(Sollevamento, ByAllowableStressesTheWaterLiftsWithoutFactors)
{
    const EsitoLavoro e = esegui(interrato("comb 2 -6000 0 0 0 0", true, dm1996ta));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("γG,fav•(Pplinto+Pterreno)=1.00•(28125.00+42379.20)=70504.20 N < -N+γG,dst•U=58860.00+"
                               "1.00•33108.75=91968.75 N: il plinto si solleva"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
}

// sism_ntc18_N095W: a seismic combination takes every partial factor 1 (NTC 2018 2.5.3 eq.
// (2.5.5), 7.11.1): 28,125 N of concrete hold down the 2,724 kg x 9.81 = 26,722.44 N it pulls,
// where 0.9 x 28,125 = 25,312.50 N read "il plinto si solleva". About each edge 75 cm away
// the pull alone turns it: Kr = 28,125 x 0.75 / (26,722.44 x 0.75) = 1.05.
TEST_F(Sollevamento, ASeismicCombinationTakesTheWeightsUnfactored)
{
    const EsitoLavoro e = esegui(plinto(ntc2018, "sismico 1\nkh 0.1 0.9\ncomb 2 30000 0 0 0 0\ncomb 4 -2724 0 0 0 0"));
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.fattoreSollevamento, 1);
    EXPECT_TRUE(e.nelRiepilogo("- Verifica al sollevamento (comb. 1 SLV sismica+M1+R3): N=-26722.44 N; pesi che trattengono "
                               "il plinto γG,fav•(Pplinto+Pterreno)=1.00•(28125.00+0.00)=28125.00 N > |N|=26722.44 N  => "
                               "VERIFICA POSITIVA"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Kr = (γG,fav•Mpesi)/(M + T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 Nm + 26722.44 "
                               "N•0.7500 m) = 1.05 > 1.00"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}

// upl_window_*: a pull of 2,724 kg = 26,722.44 N, between 0.9 W = 25,312.50 N and W = 28,125
// N. The footing lifts wherever the column stands; off centre (40 cm from the -x edge, 110 from
// the +x one) the run stopped on the bearing capacity, "B' o L' negativi (il momento agente è
// eccessivo)" with no moment typed, and said nothing of the uplift. About x = +110 cm the pull
// turns the footing: Kr = 21,093.75 / (26,722.44 x 1.10) = 0.72.
TEST_F(Sollevamento, ALiftedCombinationIsReportedWhereverTheColumnStands)
{
    for (const char* lati : {"40 110 75 75", "75 75 75 75"}) {
        SCOPED_TRACE(lati);
        const EsitoLavoro e = esegui(plinto(ntc2018, "comb 2 30000 0 0 0 0\ncomb 2 -2724 0 0 0 0", lati));
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.risul.sollevato(1.1));
        EXPECT_TRUE(e.nelRiepilogo("=0.90•(28125.00+0.00)=25312.50 N < |N|=26722.44 N: il plinto si solleva")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
        for (const EventoUtente& u : e.eventi)
            EXPECT_EQ(u.testo.find("B' o L'"), std::string::npos) << u.testo;
    }
}

// The column 25 cm from the -x edge and 125 from the +x one pulls 1,806 kg (0.63 of the
// footing's 2,866.97 kg, 0.9 of which hold it down): 1,060.97 kg are left at 1,806 x 50 /
// 1,060.97 = 85.1 cm from the base centre, beyond its 75 cm. No moment is typed: the bearing
// capacity cannot be worked because the footing tips, and says so.
TEST_F(Sollevamento, AResultantOffTheBaseWithoutAMomentIsSaidForWhatItIs)
{
    const EsitoLavoro e = esegui(plinto(ntc2018, "comb 2 30000 0 0 0 0\ncomb 2 -1806 0 0 0 0", "25 125 75 75"));
    EXPECT_FALSE(e.risultati);
    EXPECT_TRUE(e.mostrato("Il calcolo del carico limite non è applicabile con la combinazione di carico 2 poiché B' o L' "
                           "sono negativi: la combinazione non ha momenti né forze orizzontali, ma la risultante del "
                           "carico del pilastro eccentrico e dei pesi cade fuori dalla base (il plinto si ribalta)"));
}

// upl_window_75_75_75_75 (tests/shell/acqua/): NTC 2018, comb. 2 pulls 2,724 kg = 26,722.44 N
// against 0.9 x 28,125 = 25,312.50 N of weights: it lifts. It printed "Kr = Mstab/(...) = 0.00
// Nm/(0.00 Nm + 26722.44 N•0.75 m) = 0.00 < 1.00 ... NEGATIVA" about each of the four edges
// beside its uplift NEGATIVA, and the box counted 5 failed checks. A footing that lifts rests on
// no edge: that combination's overturning is said once not worked; comb. 1 (30 t, no moment)
// turns the footing about none. One failed check, the uplift.
TEST_F(Sollevamento, ALiftedCombinationHasNoOverturningAndCountsOnce)
{
    const EsitoLavoro e = esegui(riproduzione("upl_window_75_75_75_75"));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("=0.90•(28125.00+0.00)=25312.50 N < |N|=26722.44 N: il plinto si solleva")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Kr = ")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Le combinazioni che sollevano il plinto non poggiano su alcun bordo: non si verificano al "
                               "ribaltamento (vedi la verifica al sollevamento)"))
        << e.riepilogo;
    EXPECT_TRUE(e.mostrato(caricaTesto(21423)));
}

// D.M. 1996 by limit states, a centric pull of 2,350 kg = 23,053.50 N: the weights hold it down,
// 0.9 x 28,125 = 25,312.50 N, and about each edge Kr = 0.9 x 28,125 x 0.75 / (23,053.50 x 0.75) =
// 1.10 < 1.50. One overturning check that fails about four edges is one failed check: the box
// counted four.
TEST_F(Sollevamento, AnOverturningThatFailsAboutFourEdgesCountsOnce)
{
    const EsitoLavoro e = esegui(tirato("metodo 1\nnormativa 0\napproccio 0\ncls 30", -2350, 0));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("25312.50 N > |N|=23053.50 N  => VERIFICA POSITIVA")) << e.riepilogo;
    for (const char* bordo : {"x=-75.00", "x=+75.00", "y=-75.00", "y=+75.00"})
        EXPECT_TRUE(e.nelRiepilogo(std::string("attorno al bordo ") + bordo + " cm (comb. 2): Kr = (γG,fav•Mpesi)/(M + "
                                   "T•Hquz + |N|•e) = (0.90•21093.75 Nm)/(0.00 Nm + 23053.50 N•0.7500 m) = 1.10 < 1.50 *** "
                                   "VERIFICA NEGATIVA ***"))
            << bordo << "\n" << e.riepilogo;
    EXPECT_TRUE(e.mostrato(caricaTesto(21423)));
}

// A column 40 cm from the -x edge and 110 from the +x one pulls 1,500 kg = 14,715 N with no
// moment, by allowable stresses (Kr 1.5): the footing's 28,125 N hold it down, but about x =
// +110 cm the pull turns it, Kr = 28,125 x 0.75 / (14,715 x 1.10) = 21,093.75 / 16,186.50 =
// 1.30 < 1.5; about y = ±75, 21,093.75 / 11,036.25 = 1.91. With no moment the report said
// "Momento ribaltante nullo" and the verdict was positive.
TEST_F(Sollevamento, APullTurnsTheFootingOverTheFarEdge)
{
    const EsitoLavoro e = esegui(plinto(dm1996ta, "comb 2 15000 0 0 0 0\ncomb 2 -1500 0 0 0 0", "40 110 75 75"));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=+110.00 cm (comb. 2): Kr = (γG,fav•Mpesi)/(M "
                               "+ T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 Nm + 14715.00 N•1.1000 m) = 1.30 < 1.50 *** "
                               "VERIFICA NEGATIVA ***"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("(comb. 2): Kr = (γG,fav•Mpesi)/(M + T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 Nm + "
                               "14715.00 N•0.7500 m) = 1.91 > 1.50"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
    // Every edge it turns the footing about is printed, the near one too: about x = -40 cm,
    // 21,093.75 / (14,715 x 0.40) = 21,093.75 / 5,886 = 3.58; about y = -75 and +75 alike.
    EXPECT_TRUE(e.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=-40.00 cm (comb. 2): Kr = (γG,fav•Mpesi)/(M "
                               "+ T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 Nm + 14715.00 N•0.4000 m) = 3.58 > 1.50"))
        << e.riepilogo;
    for (const char* bordo : {"y=-75.00", "y=+75.00"})
        EXPECT_TRUE(e.nelRiepilogo(std::string("Coeff. di sicur. lungo y attorno al bordo ") + bordo +
                                   " cm (comb. 2): Kr = (γG,fav•Mpesi)/(M + T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 "
                                   "Nm + 14715.00 N•0.7500 m) = 1.91 > 1.50"))
            << bordo << "\n" << e.riepilogo;
}

// The lever arms of a Kr line recompute it: the column 55.5 cm from the -x edge and 94.5 from the
// +x one pulls 1,500 kg = 14,715 N by allowable stresses. About x = +94.5 cm Kr = 21,093.75 /
// (14,715 x 0.945) = 1.517 > 1.50; the arm printed "0.94 m" gave 21,093.75 / 13,832.10 = 1.525
// from the page, 1.53 where 1.52 stood. Arms in metres to the tenth of a millimetre.
TEST_F(Sollevamento, TheLeverArmsOfAKrLineRecomputeIt)
{
    const EsitoLavoro e = esegui(plinto(dm1996ta, "comb 2 15000 0 0 0 0\ncomb 2 -1500 0 0 0 0", "55.5 94.5 75 75"));
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=+94.50 cm (comb. 2): Kr = (γG,fav•Mpesi)/(M "
                               "+ T•Hquz + |N|•e) = (1.00•21093.75 Nm)/(0.00 Nm + 14715.00 N•0.9450 m) = 1.52 > 1.50"))
        << e.riepilogo;
}

// falda_meno_100 / falda_0: a water table 100 cm above the ground is the level of every check.
// The soil on the footing is saturated from the ground down, (2.25 - 0.09) m² x 1 m x 2 t/m³ =
// 4,320 kg, and the water stands 1 m over it, (2.25 - 0.09) x 1 x 1 t/m³ = 2,160 kg: Pterreno
// = 6,480 kg = 63,568.80 N. The water presses on the base from its surface, 2.5 m above it: U
// = 9,810 x 2.5 x 2.25 = 55,181.25 N (at the ground 33,108.75, which both jobs printed). The
// pull of 3 t: 0.9 x (28,125 + 63,568.80) = 82,524.42 N hold the footing down against 29,430 +
// 1.1 x 55,181.25 = 90,129.38 N: it floats (at the ground 63,453.78 N against 65,849.63 N).
// The bearing capacity took the level typed already: its plane, 1.65 m down, under 2.65 m of
// water.
TEST_F(Sollevamento, AWaterTableAboveTheGroundIsTheLevelOfEveryCheck)
{
    const EsitoLavoro sopra = esegui(riproduzione("falda_meno_100"));
    ASSERT_TRUE(sopra.risultati);
    EXPECT_NEAR(sopra.risul.acquaSullaBase(), 0.001 * 250 * 22500, 1e-9);
    EXPECT_NEAR(sopra.risul.pesiSollevamento[1], 6480, 1e-9);
    EXPECT_TRUE(sopra.nelRiepilogo("spinta dell'acqua sulla base U=55181.25 N; pesi che trattengono il plinto "
                                   "γG,fav•(Pplinto+Pterreno)=0.90•(28125.00+63568.80)=82524.42 N < "
                                   "-N+γG,dst•U=29430.00+1.10•55181.25=90129.38 N: il plinto si solleva (falda 100.00 cm "
                                   "sopra il piano di campagna: Pterreno comprende l'acqua sopra il terreno)"))
        << sopra.riepilogo;
    EXPECT_NEAR(sopra.risul.qwCarLim, 0.001 * 265, 1e-12);
    const EsitoLavoro terra = esegui(riproduzione("falda_0"));
    ASSERT_TRUE(terra.risultati);
    EXPECT_NEAR(terra.risul.acquaSullaBase(), 0.001 * 150 * 22500, 1e-9);
    EXPECT_NEAR(terra.risul.qwCarLim, 0.001 * 165, 1e-12);
}

// b_M13000_w0: the water table at the ground, N 30 t, My 13 t·m, NTC 2018 A1+M1+R3, Brinch-
// Hansen, φ' 32°, D = 165 cm. EN 1997-1 6.5.2.1: the water's pressure is an action. V' = 30,000
// + 1.3 x (2,866.97 + 4,500) - 3,375 = 36,202.06 kg (the soil saturated over the whole base,
// the water's pressure on the base with γG1,fav = 1.0) = 355,142.25 N; e' = 1,300,000 /
// 36,202.06 = 35.91 cm, B' = 150 - 2 x 35.91 = 78.18 cm. Nq = e^(π tan 32°) tan²(61°) = 23.177,
// Nγ = 2 (Nq + 1) tan φ = 30.215, sq = sγ = 1 + 0.1 (1 + sin φ)/(1 - sin φ) B'/L' = 1.1696,
// dq = 1 + 2 tan φ (1 - sin φ)² atan(1.1) = 1.2300, q' = γ' D = 0.165 kg/cm²: qlim = 0.165 x
// 23.177 x 1.1696 x 1.2300 + 0.5 x 0.001 x 78.18 x 30.215 x 1.1696 = 6.8833 kg/cm², Qlim =
// 6.8833 x 78.18 x 150 = 80,720.80 kg; 36,202.06 x 2.3 / 80,720.80 = 1.031 > 1. It read 0.996
// POSITIVA, B' from the total load with the dry soil and qw = 0.165 kg/cm² added to qlim.
TEST_F(Sollevamento, TheBearingCapacityUnderWaterTakesTheWatersPressureOffTheLoad)
{
    const EsitoLavoro e = esegui(riproduzione("b_M13000_w0"));
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_NEAR(r.vCarLim, 30000 + 1.3 * (28125 / 9.81 + 4500) - 3375, 1e-6);
    EXPECT_NEAR(r.bEff, 78.18089, 1e-4);
    EXPECT_NEAR(r.rapportoCarLim, 1.03152, 1e-4);
    EXPECT_TRUE(e.nelRiepilogo("< N=355142.25 N")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
}

// Sliding is a check of a footing standing on the ground (NTC 2018 6.4.2.1, GEO): a
// combination that lifts it has none, and never governs it. Combination 1 presses 30 t with
// Tx = 2 t; combination 2 pulls 3,300 kg with Tx = 1 t and lifts the footing (0.9 x 2,866.97 =
// 2,580.28 kg < 3,300 by limit states, 2,866.97 < 3,300 by allowable stresses and in a
// seismic combination). Its "sliding", V = -3,300 + 2,866.97 = -433.03 kg, Ks = -433.03 tan
// 25° / 1,000 = -0.20, was the smallest and was printed as the governing one. Combination 1
// with the weights favourable x 1.0: V = 32,866.97 kg = 322,425.00 N, Ks = 322,425.00 tan 25°
// / 19,620 = 150,349.25 / 19,620 = 7.66 (R3 1.1; 1.3 by allowable stresses and in the foreign
// codes' options), on Aeff = (150 - 2 x 2,000 x 50 / 32,866.97) x 150 = 21,587.23 cm².
TEST_F(Sollevamento, ALiftedCombinationNeverGovernsTheSliding)
{
    struct Caso {
        const char* codice;
        const char* combinazioni;
        FamigliaCarichi famiglia;
        const char* riga;   // the governing line's figures, "" where the code takes its own δ
    };
    const Caso casi[] = {
        {ntc2018.c_str(), "comb 2 30000 0 0 2000 0\ncomb 2 -3300 0 0 1000 0", FamigliaCarichi::slu,
         "(comb. 1 SLU A1+M1+R3; Ntot=322425.00 N, Aeff=21587.23 cm², H=19620.00 N):"},
        {ntc2018.c_str(), "sismico 1\nkh 0.1 0.9\ncomb 2 30000 0 0 2000 0\ncomb 4 -3300 0 0 1000 0", FamigliaCarichi::slu,
         "Ks = (V•tang(δ) + ca•Aeff)/ H = 150349.25/19620.00 N = 7.66 > 1.10  => VERIFICA POSITIVA"},
        {"metodo 0\nnormativa 0\napproccio 0\ncls 30", "comb 2 30000 0 0 2000 0\ncomb 2 -3300 0 0 1000 0",
         FamigliaCarichi::ta, "Ks = (V•tang(δ) + ca•Aeff)/ H = 150349.25/19620.00 N = 7.66 > 1.30  => VERIFICA POSITIVA"},
        {"metodo 1\nnormativa 108\napproccio 1\nestero 28 60", "comb 2 30000 0 0 2000 0\ncomb 2 -3300 0 0 1000 0",
         FamigliaCarichi::slu, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice + std::string("\n") + c.combinazioni);
        const EsitoLavoro e = esegui(plinto(c.codice, c.combinazioni));
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        EXPECT_TRUE(e.nelRiepilogo("il plinto si solleva")) << e.riepilogo;
        EXPECT_EQ(r.combScorr, 1);
        EXPECT_EQ(r.idCombScorr.famiglia, c.famiglia);
        EXPECT_NEAR(r.nTotScorr, 30000 + 28125 / 9.81, 1e-6);
        EXPECT_GT(r.ksScorr, 0);
        if (*c.riga) {
            EXPECT_NEAR(r.ksScorr, (30000 + 28125 / 9.81) * std::tan(25 * std::numbers::pi / 180) / 2000, 1e-9);
        }
        EXPECT_TRUE(e.nelRiepilogo(c.riga)) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("= -0.20 <")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
    }
}

// Every combination lifts the footing: no sliding check can be made. It is said, counted
// apart from the failures, and no Ks is printed for it.
TEST_F(Sollevamento, SlidingIsNotMadeWhenEveryCombinationLifts)
{
    struct Caso {
        const char* codice;
        const char* riga;
    };
    const Caso casi[] = {
        {ntc2018.c_str(), "- Verifica allo scorrimento S.L.U. non eseguita: il plinto si solleva in tutte le combinazioni"},
        {"metodo 0\nnormativa 0\napproccio 0\ncls 30",
         "- Verifica allo scorrimento non eseguita: il plinto si solleva in tutte le combinazioni"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        const EsitoLavoro e = esegui(plinto(c.codice, "comb 2 -3300 0 0 1000 0\ncomb 2 -4000 0 0 0 500"));
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.combScorr, 0);
        EXPECT_TRUE(e.nelRiepilogo(c.riga)) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("Ks = (V")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("Inoltre")) << e.riepilogo;
    }
}

// falda_meno_100, combination 1 (30 t, centred), NTC 2018 A1: the soil pressures take the
// water at the level typed, as the other checks do. The grains carry N' = 30,000 + 1.3 x
// (2,866.97 + 4,500 + 2,250) - 1.0 x 5,625 = 36,877.06 kg (the soil saturated over the whole
// base, the water 1 m over the ground, U = 0.001 x 250 x 22,500 = 5,625 kg taken off with
// γG1,fav), σ' = 1.63898 kg/cm²; the base sees σ' + u = 1.63898 + 0.25 = 1.88898 kg/cm², all
// that stands on the soil over the base. It read 1.73298: the soil at its natural weight and
// no water over the ground.
TEST_F(Sollevamento, TheSoilPressuresTakeTheWaterAboveTheGround)
{
    const EsitoLavoro e = esegui(riproduzione("falda_meno_100"));
    ASSERT_TRUE(e.risultati);
    const double sigma = (30000 + 1.3 * (28125 / 9.81 + 4500 + 2250)) / 22500;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(e.risul.tensVertici[static_cast<size_t>(k)], sigma, 1e-9) << k;
}

// falda_meno_100, combination 1 (30 t, centred): the corners take σ = σ' + u = 1.88898 kg/cm²
// (above). The overhangs, 60 cm from the face, are loaded from above by the soil saturated
// from the ground, the water 1 m over it and the concrete, 0.002 x 100 + 0.001 x 100 +
// 0.0025484 x 50 = 0.42742 kg/cm²: M = (1.88898 - 0.42742) x 150 x 60²/2 = 394,621.10 kg·cm,
// the grains' σ' = 1.63898 less the buoyant weights γ' 100 + (γc - γw) 50 = 0.17742 over the
// same area. It read 427,021.10: the soil dry from the ground to the base and no water over it
// (0.0018 x 150 + (0.0025484 - 0.0018) x 50 = 0.30742).
TEST_F(Sollevamento, AnOverhangUnderWaterAboveTheGroundTakesTheBuoyantWeights)
{
    const EsitoLavoro e = esegui(riproduzione("falda_meno_100"));
    ASSERT_TRUE(e.risultati);
    const double sigma = (30000 + 1.3 * (28125 / 9.81 + 4500 + 2250)) / 22500;
    const double peso = 0.002 * 100 + 0.001 * 100 + 25000 / 9.81 * 1e-6 * 50;
    EXPECT_NEAR(e.risul.risulDirX.momentoFilo, (sigma - peso) * 150 * 3600 / 2, 1e-6);
    EXPECT_NEAR(e.risul.risulDirY.momentoFilo, (sigma - peso) * 150 * 3600 / 2, 1e-6);
}

// sbalzo_appeso: 150 x 150 x 50 with its base 3.5 m down, the water table at the ground, NTC
// 2018 A1 (γG1 1.3, γG1,fav 1.0 on the water's pressure). The base holds N' = 1,000 + 1.3 x
// (2,866.97 + 13,500) - 7,875 = 14,402.06 kg: the concrete, the soil saturated over the whole
// base, (22,500 x 350 - 1,125,000) x 0.002 = 13,500 kg, less U = 0.001 x 350 x 22,500. My =
// 300,000 kg·cm, e = 20.83 < 25 cm: the base is pressed whole, σ' = N'/A + My x / I with I =
// 150⁴/12 = 42,187,500 cm⁴, and the corners take u = 0.35 kg/cm² besides. Overhang 1 (x from
// -15 to -75, o = -15 - x) is loaded from above by 1.3 x (0.002 x 300 + 0.0025484 x 50) kg/cm²,
// which 1.3 x (Wc + 13,500)/A and u - U/A balance: its net load is N/A - (My/I)(15 + o) =
// 0.044444 - 0.0071111 (15 + o) kg/cm², all downwards. Over 50 strips of 1.2 cm, at their
// midpoints (∫o² short by 60 x 1.2²/12 = 7.2): M = 150 x (0.044444 x 1,800 - 0.0071111 x 15 x
// 1,800 - 0.0071111 x 71,992.8) = 150 x (80 - 192 - 511.9488) = -93,592.32 kg·cm = -9,181.41
// Nm. With the soil dry over the base and no water above the ground, as it read: -72,532.32
// kg·cm = -7,115.42 Nm.
TEST_F(Sollevamento, AnOverhangUnderWaterHangsUnderTheSaturatedSoil)
{
    const EsitoLavoro e = esegui(riproduzione("sbalzo_appeso"));
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_EQ(x.latoNegativo, 1);
    EXPECT_NEAR(x.momentoNegativo, -93592.32, 0.01);
    EXPECT_TRUE(e.nelRiepilogo("Sbalzo 1 sollevato (comb. 1 SLU A1+M1+R3): M = -9181.41 Nm")) << e.riepilogo;
}

// A truncated pyramid 200 x 200 at the base, top face 60 x 60, 60 cm high with a 30 cm edge,
// its top 10 cm above the ground: its concrete, 1.2 m³ of slab and 0.556 m³ of slopes, weighs
// 1.756 x 25 = 43,900 N; the soil over its base lies round its buried part alone, 2 m³ of the
// base's prism less the 1,684,740.74 cm³ of concrete below the ground (the slab and 20 cm of
// slopes, 1,200,000 + 40,000 x 20 - 2,800/3 x 20² + 196/27 x 20³), 0.31525926 m³ x 1.8 t/m³ x
// 9.81 = 5,566.85 N (the whole footing taken off the prism from the ground left 0.244 m³,
// 4,308.55 N). A pull of 4 t, 39,240 N: 0.9 x (43,900 + 5,566.85) = 44,520.16 N hold it down.
// Under a water table 100 cm above the ground: the soil saturated, 0.31525926 x 2 x 9.81 =
// 6,185.39 N, and the water over the ground less the 71,259.26 cm³ of concrete above it and the
// column's 30 x 30 x 90 cm up to the water's surface, (4 - 0.07125926 - 0.081) x 9.81 =
// 37,746.34 N: Pterreno 43,931.72 N; U = 9,810 x 1.5 x 4 = 58,860 N.
TEST_F(Sollevamento, ATruncatedPyramidAboveTheGroundHoldsTheSoilRoundItsBuriedPart)
{
    const std::string tronco = ntc2018 + R"(
pilastro 30 30
dimensioni 100 100 100 100 60
tronco 30 30 30 30 30
terreno 32 25 1800 2.5
quota -10
comb 2 30000 0 0 0 0
comb 2 -4000 0 0 0 0
progetto 0
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)";
    const EsitoLavoro e = esegui(tronco);
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.pesiSollevamento[1], 315259.259259 * 1.8e-3, 1e-6);
    EXPECT_TRUE(e.nelRiepilogo("γG,fav•(Pplinto+Pterreno)=0.90•(43900.00+5566.85)=44520.16 N > |N|=39240.00 N  => "
                               "VERIFICA POSITIVA"))
        << e.riepilogo;

    const EsitoLavoro falda = esegui(tronco + "falda -100 2000\n");
    ASSERT_TRUE(falda.risultati);
    EXPECT_NEAR(falda.risul.pesiSollevamento[1], 315259.259259 * 2e-3 + (4000000 - 71259.259259 - 81000) * 1e-3, 1e-6);
    EXPECT_NEAR(falda.risul.acquaSullaBase(), 6000, 1e-9);
    EXPECT_TRUE(falda.nelRiepilogo("γG,fav•(Pplinto+Pterreno)=0.90•(43900.00+43931.72)")) << falda.riepilogo;
}
