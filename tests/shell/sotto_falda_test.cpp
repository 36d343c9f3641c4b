// Footings under a water table and footings a column pulls, through the whole run: the jobs
// as an engineer reported them, judged from the results summary "Ris.rtf".
//
// The base: 150 x 150 x 50 cm under a 30 x 30 column, 10 Ø12 and 6 closed Ø12 each way. Its
// concrete weighs 1.5 x 1.5 x 0.5 m³ x 25 kN/m³ = 28.125 kN (2,866.97 kg). With its top 1 m
// below the ground it carries (2.25 - 0.09) m² x 1 m = 2.16 m³ of soil, the column's
// footprint left out: 38,141.28 N dry (1.8 t/m³), 42,379.20 N saturated (2 t/m³).
// The water table at the ground presses on the base, 1.5 m down, with U = 9,810 N/m³ x 1.5 m x
// 2.25 m² = 33,108.75 N.
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string nonPositive = "********* VERIFICHE NON TUTTE POSITIVE **********";
const std::string positive = "VERIFICHE TUTTE POSITIVE";

// The job of NTC 2018, Approach 2, its second combination as given, with or without the water
// table at the ground (the files wt_* of the reports, with and without "falda 0 2000").
std::string interrato(const std::string& seconda, bool falda, const std::string& codice = "metodo 1\nnormativa 3\napproccio 1")
{
    return codice + R"(
progetto 0
pilastro 30 30
dimensioni 75 75 75 75 50
cls 30
terreno 32 25 1800 2.5
quota 100
)" + (falda ? "falda 0 2000\n" : "") +
           "comb 2 30000 0 0 0 0\n" + seconda + R"(
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)";
}

struct SottoFalda : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione)
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"));
    }
};

}  // namespace

// wt_ntc18_N5000_falda0: N = -5,000 kg = -49,050 N. NTC 2018 6.2.4.2 (UPL, Tab. 6.2.III): the
// weights hold with γG1,fav = 0.9, 0.9 x (28,125 + 42,379.20) = 63,453.78 N, against the pull
// and the water's pressure with γG1,dst = 1.1, 49,050 + 1.1 x 33,108.75 = 85,469.63 N: the
// footing floats. It was positive with the dry weights, 61,069.95 N > 49,050, the same line
// to the digit with and without water. Dry (wt_ntc18_N5000) it holds: 0.9 x (28,125 +
// 38,141.28) = 59,639.65 N > 49,050.
TEST_F(SottoFalda, TheWaterLiftsAFootingTheDryWeightsHoldDown)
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

// wt_kr_falda0: N = 1,000 kg, My = 4,000 kg·m. About x = +75 cm the weights, the column that
// presses and the water's pressure at the base centre: Kr = ((2,866.97 + 4,320 + 1,000) x
// 0.75 x 9.81 - 33,108.75 x 0.75) / 39,240 = (60,235.65 - 24,831.56) / 39,240 = 0.90 < 1: the
// water's part taken off the weights (the dry weights read 1.48). Dry (wt_kr): (2,866.97 +
// 3,888 + 1,000) x 0.75 x 9.81 / 39,240 = 57,057.21 / 39,240 = 1.45.
// wt_ks_falda0: Tx = 2,500 kg. V = (1,000 + 2,866.97 + 4,320 - 3,375) x 9.81 = 47,205.45 N,
// Ks = 47,205.45 tan 25° / 24,525 = 22,012.26 / 24,525 = 0.90 < 1.1 (it read 1.48). Dry (wt_ks):
// (1,000 + 2,866.97 + 3,888) x 9.81 = 76,076.28 N, Ks = 35,474.95 / 24,525 = 1.45.
TEST_F(SottoFalda, OverturningAndSlidingTakeTheWatersPartOffTheWeights)
{
    const EsitoLavoro kr = esegui(interrato("comb 2 1000 0 4000 0 0", true));
    ASSERT_TRUE(kr.risultati);
    EXPECT_TRUE(kr.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=+75.00 cm (comb. 2 SLU A1+M1+R3): Kr = "
                                "(Mstab-U•Bx/2)/(M + T•Hquz) = (60235.65 Nm - 33108.75 N•0.75 m)/39240.00 Nm = 0.90 < "
                                "1.00 *** VERIFICA NEGATIVA ***"))
        << kr.riepilogo;
    EXPECT_NEAR(kr.risul.risulDirX.krRibaltamento, (60235.65 - 33108.75 * 0.75) / 39240, 1e-5);
    const EsitoLavoro krAsciutto = esegui(interrato("comb 2 1000 0 4000 0 0", false));
    EXPECT_TRUE(krAsciutto.nelRiepilogo("Kr = Mstab/(M + T•Hquz) = 57057.21/39240.00 Nm = 1.45 > 1.00")) << krAsciutto.riepilogo;

    const EsitoLavoro ks = esegui(interrato("comb 2 1000 0 0 2500 0", true));
    ASSERT_TRUE(ks.risultati);
    EXPECT_TRUE(ks.nelRiepilogo("(comb. 2 SLU A1+M1+R3; Ntot=N+pesi-U=47205.45 N con la spinta dell'acqua sulla base "
                                "U=33108.75 N, Aeff=14706.94 cm², H=24525.00 N):"))
        << ks.riepilogo;
    EXPECT_TRUE(ks.nelRiepilogo("Ks = (V•tang(δ) + ca•Aeff)/ H = 22012.26/24525.00 N = 0.90 < 1.10 *** VERIFICA "
                                "NEGATIVA ***"))
        << ks.riepilogo;
    const EsitoLavoro ksAsciutto = esegui(interrato("comb 2 1000 0 0 2500 0", false));
    EXPECT_TRUE(ksAsciutto.nelRiepilogo("Ntot=76076.28 N")) << ksAsciutto.riepilogo;
    EXPECT_TRUE(ksAsciutto.nelRiepilogo("= 35474.95/24525.00 N = 1.45 > 1.10")) << ksAsciutto.riepilogo;
}

// wt_ta_N6000_falda0, allowable stresses (D.M. 1996): the weights and the water as they are.
// 28,125 + 42,379.20 = 70,504.20 N hold the footing down against 58,860 + 33,108.75 =
// 91,968.75 N: it floats (58.86 kN of pull passed on 67.86 kN of dry weights).
TEST_F(SottoFalda, ByAllowableStressesTheWaterLiftsWithoutFactors)
{
    const EsitoLavoro e = esegui(interrato("comb 2 -6000 0 0 0 0", true, "metodo 0\nnormativa 0\napproccio 0"));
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
TEST_F(SottoFalda, ASeismicCombinationTakesTheWeightsUnfactored)
{
    const EsitoLavoro e = esegui(R"(metodo 1
progetto 0
normativa 3
approccio 1
pilastro 30 30
dimensioni 75 75 75 75 50
cls 30
terreno 32 25 1800 2.5
sismico 1
kh 0.1 0.9
comb 2 30000 0 0 0 0
comb 4 -2724 0 0 0 0
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.fattoreSollevamento, 1);
    EXPECT_TRUE(e.nelRiepilogo("- Verifica al sollevamento (comb. 1 SLV sismica+M1+R3): N=-26722.44 N; pesi che trattengono "
                               "il plinto γG,fav•(Pplinto+Pterreno)=1.00•(28125.00+0.00)=28125.00 N > |N|=26722.44 N  => "
                               "VERIFICA POSITIVA"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Kr = Mstab/(M + T•Hquz + |N|•e) = 21093.75 Nm/(0.00 Nm + 26722.44 N•0.75 m) = 1.05 > "
                               "1.00"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}

// upl_window_*: a pull of 2,724 kg = 26,722.44 N, between 0.9 W = 25,312.50 N and W = 28,125
// N. The footing lifts wherever the column stands; off centre (40 cm from the -x edge, 110 from
// the +x one) the run stopped on the bearing capacity, "B' o L' negativi (il momento agente è
// eccessivo)" with no moment typed, and said nothing of the uplift. About x = +110 cm the pull
// turns the footing: Kr = 21,093.75 / (26,722.44 x 1.10) = 0.72.
TEST_F(SottoFalda, ALiftedCombinationIsReportedWhereverTheColumnStands)
{
    for (const char* dimensioni : {"dimensioni 40 110 75 75 50", "dimensioni 75 75 75 75 50"}) {
        SCOPED_TRACE(dimensioni);
        const EsitoLavoro e = esegui(std::string("metodo 1\nprogetto 0\nnormativa 3\napproccio 1\npilastro 30 30\n") +
                                     dimensioni + R"(
cls 30
terreno 32 25 1800 2.5
comb 2 30000 0 0 0 0
comb 2 -2724 0 0 0 0
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)");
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
TEST_F(SottoFalda, AResultantOffTheBaseWithoutAMomentIsSaidForWhatItIs)
{
    const EsitoLavoro e = esegui(R"(metodo 1
progetto 0
normativa 3
approccio 1
pilastro 30 30
dimensioni 25 125 75 75 50
cls 30
terreno 32 25 1800 2.5
comb 2 30000 0 0 0 0
comb 2 -1806 0 0 0 0
barre x 10 12
barre y 10 12
)");
    EXPECT_FALSE(e.risultati);
    EXPECT_TRUE(e.mostrato("Il calcolo del carico limite non è applicabile con la combinazione di carico 2 poiché B' o L' "
                           "sono negativi: la combinazione non ha momenti né forze orizzontali, ma la risultante del "
                           "carico del pilastro eccentrico e dei pesi cade fuori dalla base (il plinto si ribalta)"));
}

// A column 40 cm from the -x edge and 110 from the +x one pulls 1,500 kg = 14,715 N with no
// moment, by allowable stresses (Kr 1.5): the footing's 28,125 N hold it down, but about x =
// +110 cm the pull turns it, Kr = 28,125 x 0.75 / (14,715 x 1.10) = 21,093.75 / 16,186.50 =
// 1.30 < 1.5; about y = ±75, 21,093.75 / 11,036.25 = 1.91. With no moment the report said
// "Momento ribaltante nullo" and the verdict was positive.
TEST_F(SottoFalda, APullTurnsTheFootingOverTheFarEdge)
{
    const EsitoLavoro e = esegui(R"(metodo 0
progetto 0
normativa 0
approccio 0
pilastro 30 30
dimensioni 40 110 75 75 50
cls 30
terreno 32 25 1800 2.5
comb 2 15000 0 0 0 0
comb 2 -1500 0 0 0 0
barre x 10 12
barre y 10 12
staffoni x 6 12
staffoni y 6 12
chiusi 1
)");
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(e.nelRiepilogo("Coeff. di sicur. lungo x attorno al bordo x=+110.00 cm (comb. 2): Kr = Mstab/(M + T•Hquz "
                               "+ |N|•e) = 21093.75 Nm/(0.00 Nm + 14715.00 N•1.10 m) = 1.30 < 1.50 *** VERIFICA NEGATIVA "
                               "***"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("(comb. 2): Kr = Mstab/(M + T•Hquz + |N|•e) = 21093.75 Nm/(0.00 Nm + 14715.00 N•0.75 m) = "
                               "1.91 > 1.50"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
}
