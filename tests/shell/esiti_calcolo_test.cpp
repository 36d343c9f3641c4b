// Verdicts through the whole run: jobs typed as an engineer types them, run by the design
// driver with the program's calculators, judged from the results files and the results
// summary "Ris.rtf". A check that was not made never reads as passed, and the job's bars
// change only when what replaces them has passed.
//
// Units: kg, cm; moments kg·cm; stresses kg/cm². The built-in material: allowable steel
// stress 2599.4 kg/cm², n = 15; the column 30 x 30.
#include "data/dati_arma_quz.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "shell/driver_calcolo.h"

#include "contenuto_cartella.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

namespace fs = std::filesystem;

namespace {

const std::string positive = "VERIFICHE TUTTE POSITIVE";
const std::string nonPositive = "********* VERIFICHE NON TUTTE POSITIVE **********";

// D.M. 1996 by allowable stresses, a centred 60 t on a 200 x 200 x 60 base.
const std::string ta60 = R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 0 0 0 0
)";

// The NTC 2018 reference job (Approach 2), which passes every check.
const std::string ntc2018 = R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)";

double area(int n, double d) { return n * std::numbers::pi * d * d / 400; }

// Each run in a folder of its own, as a new job.
struct Esiti : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione,
                       const std::function<void(FormaProva&)>& prima = {},
                       const std::function<void(FormaProva&)>& dopo = {})
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"), prima, dopo);
    }
};

TEST_F(Esiti, AllowableStressVerificationWithoutBarsStopsLikeTheLimitStateOne)
{
    // No stored bottom bars: the section would have no equilibrium (text 20069 of each
    // direction) and σc = σs = 0 would print as passed. The run stops before it.
    const EsitoLavoro senza = esegui(ta60 + "progetto 0\n");
    EXPECT_TRUE(senza.mostrato(caricaTesto(10389)));
    EXPECT_FALSE(senza.risultati);
    EXPECT_TRUE(senza.riepilogo.empty());
    EXPECT_FALSE(senza.mostrato(caricaTesto(20051)));

    // With 9 Ø10 each way the stresses are real. Net pressure 60000/40000 = 1.5 kg/cm² on
    // the 85 cm overhang: M = 200·1.5·85²/2 = 1,083,750 kg·cm. Cracked section, b = 200,
    // d = 60 − 4 − 0.5 = 55.5, As = 9·0.7854 = 7.0686: 100·x² = 15·As·(d − x) gives
    // x = 7.159 cm, z = d − x/3 = 53.114, σs = M/(As·z) = 2886.5 > 2599.4 allowable.
    const EsitoLavoro con = esegui(ta60 + "progetto 0\nbarre x 9 10\nbarre y 9 10\n");
    ASSERT_TRUE(con.risultati);
    EXPECT_NEAR(con.risul.risulDirX.momentoFilo, 1083750, 1);
    EXPECT_NEAR(-con.risul.risulDirX.tensAcciaio, 2886.5, 3);
    EXPECT_TRUE(con.nelRiepilogo(nonPositive)) << con.riepilogo;
}

// The same base with 9 Ø16 each way: the x bars' centre lies 4 + 0.8 = 4.8 cm up, d = 55.2;
// the y bars lie on them, d = 60 - 4 - 1.6 - 0.8 = 53.6. The stresses and the shear take
// those depths. As = 9 x 2.010619 = 18.09557 cm², M = 1,083,750 kg·cm, 100 x² = 15 As (d - x):
//   x: x = 10.95840, z = d - x/3 = 51.54720, sigma_s = M / (As z) = 1161.854 kg/cm²,
//      tau = V / (0.9 b d) = 25,500 / (0.9 x 200 x 55.2) = 2.566425 kg/cm² (V = 1.5 x 200 x 85);
//   y: x = 10.78080, z = 50.00640, sigma_s = 1197.653, tau = 2.643035.
TEST_F(Esiti, AllowableStressChecksTakeEachLayersDepth)
{
    const EsitoLavoro e = esegui(ta60 + "progetto 0\nbarre x 9 16\nbarre y 9 16\n");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    const RisulDir& y = e.risul.risulDirY;
    EXPECT_NEAR(-x.tensAcciaio, 1161.854, 0.01);
    EXPECT_NEAR(-y.tensAcciaio, 1197.653, 0.01);
    EXPECT_NEAR(x.altezzaUtileTaglio, 55.2, 1e-9);
    EXPECT_NEAR(y.altezzaUtileTaglio, 53.6, 1e-9);
    EXPECT_NEAR(x.tensTaglio, 2.566425, 1e-6);
    EXPECT_NEAR(y.tensTaglio, 2.643035, 1e-6);
    EXPECT_TRUE(e.nelRiepilogo("d=55.20 cm; b=200.00 cm")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("d=53.60 cm; b=200.00 cm")) << e.riepilogo;
}

TEST_F(Esiti, AFailureAfterTheDesignLeavesTheTypedBars)
{
    // Typed bars 3 Ø12 each way. The design passes succeed; the verification pass that
    // follows cannot write its bearing-capacity file (a full folder stands in its place), so it
    // stops with 20097: the designed bars never passed and must not replace the typed ones.
    const auto blocca = [](FormaProva& f) {
        fs::create_directories(nomeFileRisulComb(f.dirDatiLavoro, "risultCarLimNCmb", FamigliaCarichi::slu, 1) + "/occupato");
    };
    const EsitoLavoro e = esegui(ntc2018 + "barre x 3 12\nbarre y 3 12\n", blocca);
    EXPECT_TRUE(e.mostrato(caricaTesto(20097)));
    EXPECT_FALSE(e.risultati);
    for (const ArmaturaDirezione& a : e.armatura) {
        EXPECT_EQ(a.numDritti, 3);
        EXPECT_EQ(a.diamDritti, 12);
    }
    // The same run unblocked stores the design: 5 Ø10 each way (the reference job).
    const EsitoLavoro ok = esegui(ntc2018 + "barre x 3 12\nbarre y 3 12\n");
    ASSERT_TRUE(ok.risultati);
    EXPECT_EQ(ok.armatura[0].numDritti, 5);
    EXPECT_EQ(ok.armatura[0].diamDritti, 10);
    EXPECT_TRUE(ok.nelRiepilogo(positive));
}

TEST_F(Esiti, AServiceCheckWithoutItsTableIsSaidNotMadeAndIsNoFailure)
{
    // Service checks with a rare and a quasi-permanent combination and no frequent one:
    // the stress checks and the quasi-permanent crack check run and pass; the frequent
    // crack check asked for (environment 0) has no combination, in each direction: printed
    // as not made, with no negative verdict; the summary's verdict says that two checks
    // were not made and the made ones passed, and so does the box after the run, which
    // counts no failure.
    const EsitoLavoro e = esegui(ntc2018 + "sle 1\ncomb 5 45000 1500 800 0 0\ncomb 7 35000 1000 500 0 0\n");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.risulDirX.combServizio[5], 0);
    EXPECT_NE(e.risul.risulDirX.combServizio[4], 0);
    EXPECT_TRUE(e.nelRiepilogo("Comb. freq.: nessuna combinazione, verifica a fessurazione non eseguita")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Comb. q. per.")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("NEGATIVA")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("********* VERIFICHE NON TUTTE ESEGUITE **********\n"
                               " Le verifiche eseguite sono tutte positive; 2 verifiche non sono state eseguite (il motivo è "
                               "detto sopra)."))
        << e.riepilogo;
    EXPECT_TRUE(e.mostrato(caricaTesto(21450, 2)));
}

// NTC 2018, Approach 1, 12 Ø12 each way verified under a centred 84 t with moments;
// service checks in environment 1 with sensitive bars (the job descriptions of the
// verdicts found wrong, items N2).
const std::string servizioN2 = R"(metodo 1
normativa 3
approccio 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 84000 2800 1400 0 0
progetto 0
barre x 12 12
barre y 12 12
sle 1
ambiente 1
sensibile 1
comb 6 57000 1900 950 0 0
comb 7 54000 1800 900 0 0
)";

TEST_F(Esiti, FrequentAndQuasiPermanentTablesAreCheckedWithoutARareOne)
{
    // Frequent and quasi-permanent combinations typed, no rare one: the quasi-permanent
    // stress check and both crack checks run on their own tables; the two rare stress
    // checks are said not made. The quasi-permanent decompression check (environment 1,
    // sensitive bars: no tension under the quasi-permanent combinations, NTC 2018
    // Tab. 4.1.IV) fails as it does when a rare combination is typed besides.
    const EsitoLavoro e = esegui(servizioN2);
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_EQ(x.combServizio[0], 0);
    EXPECT_EQ(x.combServizio[2], 0);
    EXPECT_EQ(x.combServizio[1], 1);
    EXPECT_EQ(x.combServizio[4], 1);
    EXPECT_EQ(x.combServizio[5], 1);
    EXPECT_LT(x.tensMinServizio[1], 0);
    EXPECT_EQ(x.verFess[1], 0);
    EXPECT_TRUE(e.nelRiepilogo("Comb. rara: nessuna combinazione, verifica della tensione nel cls non eseguita"))
        << e.riepilogo;
    // The failed check counts, the ones not made are said beside it: the service stresses of
    // each section (one check, its rare lines not made), and the bearing capacity, sliding
    // and overturning of the A2+M2+R2 group, which this Approach 1 job has no combination of.
    EXPECT_TRUE(e.nelRiepilogo(nonPositive + "\n Inoltre 5 verifiche non sono state eseguite (il motivo è detto sopra)."))
        << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive));

    const EsitoLavoro conRara = esegui(servizioN2 + "comb 5 60000 2000 1000 0 0\n");
    ASSERT_TRUE(conRara.risultati);
    EXPECT_EQ(conRara.risul.risulDirX.verFess[1], 0);
    EXPECT_DOUBLE_EQ(conRara.risul.risulDirX.tensMinServizio[1], x.tensMinServizio[1]);
}

TEST_F(Esiti, SlidingInCombinationTwoTakesTheFactoredFriction)
{
    // NTC 2008, Approach 1, combination 2 (A2+M2+R2) in the second ultimate table: N 40 t,
    // Tx 17.9 t. M2 divides tan φ' by 1.25 and the friction of the base with it (NTC 2008
    // Tab. 6.2.II, 6.4.2.1): the weights resist with their favourable factor 1.0, concrete
    // 200·200·60·2548.42e-6 = 6116.2 kg and the soil above but for the 30 x 30 column's
    // footprint (200·200 - 30·30)·50·1900e-6 = 3714.5 kg, V = 49830.7 kg; Ks = V tan 25° / 1.25
    // / H = 49830.7 x 0.373046 / 17904.854 = 1.0382 < γR2 = 1.1 (it read 1.30 with tan 25°
    // unfactored).
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 2
approccio 0
dimensioni 100 100 100 100 60
terreno 38 25 1900 2.5
quota 50
comb 2 52000.0 0 0 0 0
comb 3 40000 0 0 17904.854 0
progetto 0
barre x 12 16
barre y 12 16
)");
    ASSERT_TRUE(e.risultati);
    const double V = 40000 + 200.0 * 200 * 60 * 2548.42e-6 + (200.0 * 200 - 30 * 30) * 50 * 1900e-6;
    EXPECT_NEAR(e.risul.nTotScorr, V, 0.1);
    EXPECT_NEAR(e.risul.ksScorr, V * std::tan(25 * std::numbers::pi / 180) / 1.25 / 17904.854, 1e-6);
    EXPECT_NEAR(e.risul.ksScorr, 1.0382, 1e-4);
    EXPECT_EQ(e.risul.idCombScorr.gruppo, 2);
    EXPECT_EQ(e.risul.ksScorrRichiesto, 1.1);
    // The printed line recomputes from the design friction it prints with.
    EXPECT_NEAR(std::tan(e.risul.deltaScorr * std::numbers::pi / 180), std::tan(25 * std::numbers::pi / 180) / 1.25, 1e-12);
    // and says the factors the check took: tan 25° / 1.25 = 0.373046, and the adhesion's γc'
    // of M2, 1.25 (on an adhesion of 0).
    EXPECT_TRUE(e.nelRiepilogo("tang(δ)/1.25 = 0.3730; ca/1.25 = 0.0000 N/mm²")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Coeff. di sicurezza: Ks = (V•tang(δ)/1.25 + ca/1.25•Aeff)/ H = ")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;
}

// D.M. 1996 by allowable stresses, the column pulling 2 t out of a 200 x 200 x 60 base:
// the base still bears N = 6116.2 - 2000 = 4116.2 kg, 0.102905 kg/cm², under its own
// 0.152905 kg/cm² of concrete. Each 85 cm overhang hangs from the column:
// M = (0.102905 - 0.152905) x 200 x 85²/2 = -36,125 kg·cm.
const std::string sollevato = R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 -2000 0 0 0 0
progetto 0
barre x 9 12
barre y 9 12
)";

TEST_F(Esiti, AHoggingOverhangWithoutTopBarsFailsWithItsReason)
{
    const EsitoLavoro e = esegui(sollevato);
    ASSERT_TRUE(e.risultati);
    for (const RisulDir* d : {&e.risul.risulDirX, &e.risul.risulDirY}) {
        EXPECT_NEAR(d->momentoNegativo, -36125, 1);
        EXPECT_EQ(d->esitoNegativo, RisulDir::senzaArmaturaSuperiore);
        // No overhang sags: the bottom bars are checked under no moment, not under the
        // search's start value.
        EXPECT_EQ(d->momentoFilo, 0);
    }
    EXPECT_TRUE(e.mostrato(caricaTesto(20096, 1, 1)));
    EXPECT_TRUE(e.nelRiepilogo("Armatura superiore assente: lo sbalzo non è verificato")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("-98.10")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive)) << e.riepilogo;

    // Three top bars Ø12 (3.393 cm²) over the 9 Ø12 below (10.18 cm²), each layer at its
    // own depth: n = 15, d = 60 - 4 - 0.6 = 55.4, d' = 4.6: 100 x² + 15 x 10.18 (x - 4.6) =
    // 15 x 3.393 (55.4 - x) gives x = 5.0033 cm; I = 200 x³/3 + 15 x 10.18 (x - d')² + 15 x
    // 3.393 (d - x)² = 137,637 cm⁴: σc = M x / I = 1.3132, σs = 15 M (d - x) / I = 198.41
    // kg/cm² < 2599.4 (D.M. 1996, cracked elastic section).
    const EsitoLavoro con = esegui(sollevato + "staffoni x 3 12\nstaffoni y 3 12\nchiusi 0\n");
    ASSERT_TRUE(con.risultati);
    const RisulDir& x = con.risul.risulDirX;
    EXPECT_EQ(x.esitoNegativo, RisulDir::negativoVerificato);
    EXPECT_NEAR(-x.sicNegativo, 198.41, 0.01);
    EXPECT_NEAR(x.tensClsNegativo, 1.3132, 0.0001);
    EXPECT_TRUE(con.nelRiepilogo(positive)) << con.riepilogo;
}

// The same lifted base checked by limit states (NTC 2018): the line of the hogging check
// names the top bars it checked, 3 Ø12 = 3 x 1.131 = 3.39 cm².
TEST_F(Esiti, AHoggingCheckByLimitStatesNamesItsTopBars)
{
    std::string descrizione = sollevato + "staffoni x 3 12\nstaffoni y 3 12\nchiusi 0\n";
    descrizione.replace(descrizione.find("metodo 0\nnormativa 0"), 20, "metodo 1\nnormativa 3\napproccio 1");
    const EsitoLavoro e = esegui(descrizione);
    ASSERT_TRUE(e.risultati);
    EXPECT_NEAR(e.risul.risulDirX.areaSup, 3 * 1.1309734, 1e-6);
    EXPECT_EQ(e.risul.risulDirX.esitoNegativo, RisulDir::negativoVerificato);
    EXPECT_TRUE(e.nelRiepilogo("Armatura superiore (Af'=3.39 cm²): Coeff. sicurezza: ")) << e.riepilogo;
}

TEST_F(Esiti, ACornerColumnsLiftedOverhangIsSaidUnderItsDirection)
{
    // NTC 2018, Approach 2, the 30 x 30 column in the corner of a 150 x 150 x 60 base, 40 t,
    // 12 Ø16 each way and no top bars: the soil bears under the column's corner, the far
    // overhangs hang from it. Their directions fail with the reason printed, and no safety
    // factor reads "< 1" against a number above 1.
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 3
approccio 1
dimensioni 15 135 15 135 60
terreno 35 25 1900 20
tensamm 1 0
ridecc 0
comb 2 40000 0 0 0 0
progetto 0
barre x 12 16
barre y 12 16
)");
    ASSERT_TRUE(e.risultati);
    for (const RisulDir* d : {&e.risul.risulDirX, &e.risul.risulDirY}) {
        EXPECT_LT(d->momentoNegativo, 0);
        EXPECT_EQ(d->esitoNegativo, RisulDir::senzaArmaturaSuperiore);
        EXPECT_EQ(d->verPressoflessione, d->sicMin >= 1 ? 1 : 0);
    }
    EXPECT_TRUE(e.nelRiepilogo("Armatura superiore assente: lo sbalzo non è verificato")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("60.0000 < 1")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
}

TEST_F(Esiti, ATallFootingsHoggingOverhangIsCheckedBesideItsTie)
{
    // NTC 2018, Approach 1, a tall footing (85 + 85 across a 40 cm column, 100 cm high) whose
    // +x overhang the first seismic combination lifts: the tie of direction x is no check
    // of a hogging overhang. The x bars have no top bars: the overhang is not verified, said
    // under its direction, and the verdict is not positive (it was, with the tie alone).
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 3
approccio 0
pilastro 40 60
dimensioni 85 85 130 130 100
terreno 27.3 23.9 1800 3.37
quota 50
cls 25
copriferro 4
comb 2 89416.1 54339.4 35204.7 0.0 0.0
comb 2 59366.6 -27250.6 -7629.9 -16.4 0.0
comb 2 110543.0 10108.6 38684.9 0.0 0.0
comb 3 70784.1 -4166.0 0.0 1784.0 0.0
comb 3 28656.2 -15629.6 -4246.8 0.0 -2789.2
sismico 1
kh 0.0352 0.9
comb 4 23637.9 -4631.7 -15771.3 -101.2 0.0
comb 4 28752.0 -9928.8 -6741.7 -98.2 0.0
sle 1
ambiente 0
sensibile 1
comb 5 80385.6 0.0 -21782.4 1658.5 6999.9
comb 6 53468.4 -1880.3 -4284.0 2569.3 0.0
progetto 0
barre x 29 14
barre y 12 12
staffoni y 3 10
chiusi 1
)");
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(e.risul.quzetoAlto, 1);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_LT(x.momentoNegativo, 0);
    EXPECT_EQ(x.latoNegativo, 3);
    EXPECT_EQ(x.idCombNegativo.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(x.esitoNegativo, RisulDir::senzaArmaturaSuperiore);
    EXPECT_TRUE(e.mostrato(caricaTesto(20096, 3, 1)));
    EXPECT_TRUE(e.nelRiepilogo("Sbalzo 3 sollevato (comb. 1 SLV sismica+M1+R1)")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
}

TEST_F(Esiti, ATallFootingsServiceSteelStressIsItsTiesAndPrintsIt)
{
    // D.M. 1996, 200 x 200 x 80 on a 40 x 40 column (overhangs of 80: a tall footing), 10 Ø10
    // and 2 closed Ø10 each way, As = 12 x 0.785398 = 9.424778 cm²; the built-in C25/30 (fcd
    // = 143.83282 kg/cm², fck 24.9 MPa). The ultimate N 60 t sets the model's lever arm: l N
    // / 8 = 160 x 60,000 / 8 = 1.2e6, the node's stress 0.9004 fcd = 129.50707 (EN 1992-1-1
    // 6.5.4(4)a), b = 40, a (2 d - a) = 463.29515: across x (d = 75.5) a = 3.133192, z =
    // 73.933404; across y (on the x bars, d = 74.5) a = 3.177109, z = 72.911446.
    // The rare N 46 t, My 17 t·m: net pressure 1.15 + 0.01275 x kg/cm², face moment across x
    // 200 ∫ p (x - 20) dx over 20..100 = 1,334,400 kg·cm, more than l N / 8 = 920,000:
    // T = 1,334,400 / 73.933404 = 18,048.68 kg, sigma_s = 1915.02 kg/cm² within 0.7 fyk =
    // 3211.01 (D.M. 1996 4.3.1); across y T = 920,000 / 72.911446 = 12,618.05 kg, 123,783.03
    // N, 131.34 N/mm².
    // The same loads frequent: the tie's crack (D.M. 1996 4.3.1.7.1.4) with Ac,eff up to 4.5 +
    // 7 = 11.5 cm, 2300 cm², rho_r = 0.0040977295; s = min(14 phi, 191/9) = 14; the tie a
    // member in tension, k3 = 0.25: srm = 2 (4 + 1.4) + 0.4 x 0.25 x 1 / rho_r = 35.203758;
    // sigma_t = -18,048.68 / (2300 + 6.550664 As) = -7.6421, zeta = max(1 - 0.5 (26.076651 /
    // 7.6421)², 0.4) = 0.4; eps_sm = 1915.02 x 0.4 / 2,099,898 = 3.647842e-4; wk = 1.7 srm
    // eps_sm = 0.218303 mm, within w3 = 0.4 (frequent) but past w2 = 0.2 (quasi-permanent) of
    // bars not sensitive in a slightly aggressive environment (0.142642 with the bending k3 =
    // 0.125, which passed): the verdict is not positive.
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 0
pilastro 40 40
dimensioni 100 100 100 100 80
terreno 30 20 1800 2.5
comb 2 60000 0 0 0 0
sle 1
ambiente 0
sensibile 0
comb 5 46000 0 17000 0 0
comb 6 46000 0 17000 0 0
comb 7 46000 0 17000 0 0
progetto 0
barre x 10 10
staffoni x 2 10
barre y 10 10
staffoni y 2 10
chiusi 1
)");
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(e.risul.quzetoAlto, 1);
    const RisulDir& x = e.risul.risulDirX;
    const RisulDir& y = e.risul.risulDirY;
    const double As = area(12, 10);
    // The face moment of 50 strips, within 0.01 % of the integral.
    EXPECT_NEAR(x.tiroServizio, 18048.68, 1.8);
    EXPECT_NEAR(x.tensServizio[1], -x.tiroServizio / As, 1e-9);
    EXPECT_EQ(x.verTensioni[2], 1);
    EXPECT_NEAR(x.aperturaFess[0], 0.218303, 3e-5);
    EXPECT_NEAR(x.aperturaFess[1], 0.218303, 3e-5);
    EXPECT_EQ(x.verFess[0], 1);
    EXPECT_EQ(x.verFess[1], 0);
    // The job's data pass through its files in single precision.
    EXPECT_NEAR(y.tiroServizio, 12618.05, 1e-2);
    EXPECT_NEAR(y.tensServizio[1], -y.tiroServizio / As, 1e-9);
    EXPECT_TRUE(e.nelRiepilogo("T=123783.03 N; As=9.42 cm²;  Tens. acciaio=-T/As= -131.34 > -0.70•fyk = -315.00 N/mm²"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("wk=1.7•srm•εsm=0.2183 mm > w2=0.2 mm")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive)) << e.riepilogo;
}

TEST_F(Esiti, ADesignEndsWithBarsThatPassItsOwnChecks)
{
    // D.M. 1996 limit states, 280 x 280 x 45, centred 160 t: the y bars lie on the x bars,
    // and the design works their section at that depth: every direction passes its bending
    // check on the bars laid out, with no round of growth past what it needs. Independently,
    // the y bars' resisting moment by the rectangular block (EN 1992-1-1 3.1.7(3)) and the
    // steel's inclined branch (3.2.7(2), k = 1.15 reached at εuk = 7.5 %, εs up to εud =
    // 6.75 %): x = As σs / (0.8 b fcd), εs = 3.5 ‰ (d - x) / x, MRd = As σs (d - 0.4 x), with
    // d = 45 - c - φx - φy/2: at least the face moment, and the engine's factor.
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 0
dimensioni 140 140 140 140 45
terreno 30 20 1800 5
comb 2 160000 0 0 0 0
)");
    ASSERT_TRUE(e.risultati);
    EXPECT_FALSE(e.mostrato(caricaTesto(20099, 2)));
    for (const RisulDir* d : {&e.risul.risulDirX, &e.risul.risulDirY}) {
        EXPECT_EQ(d->verPressoflessione, 1);
        EXPECT_GE(d->sicMin, 1);
    }
    const ArmaturaDirezione& x = e.armatura[0];
    const ArmaturaDirezione& y = e.armatura[1];
    // C25/30 (fck = 0.83 x 30 MPa), γc 1.5 of the built-in material, B450C.
    const double k = 10.19367991845056;
    const double fcd = 0.85 * 24.9 / 1.5 * k;
    const double As = area(y.numDritti, y.diamDritti) + area(y.numStaffoni, y.diamStaffoni);
    const double fyd = 450 / 1.15 * k, epsYd = fyd / (200000 * k);
    const double d = 45 - 4 - x.diamDritti / 10 - y.diamDritti / 20;
    double sigma = fyd, xn = 0;
    for (int i = 0; i < 50; ++i) {
        xn = As * sigma / (0.8 * 280 * fcd);
        const double eps = std::min(0.0035 * (d - xn) / xn, 0.0675);
        sigma = fyd + 0.15 * fyd * (eps - epsYd) / (0.075 - epsYd);
    }
    const double MRd = As * sigma * (d - 0.4 * xn);
    // The face moment: weights 280·280·45·2548.42e-6 = 8990.8 kg, x 1.5 in the soil pressure
    // (2.212834 kg/cm²), unfactored on the overhang (0.114679): M = 2.098155 x 280 x 125²/2.
    EXPECT_NEAR(e.risul.risulDirY.momentoFilo, 4589716, 5);
    EXPECT_GE(MRd, e.risul.risulDirY.momentoFilo);
    EXPECT_NEAR(MRd / e.risul.risulDirY.momentoFilo, e.risul.risulDirY.sicMin, 0.01);
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}

// The socket reference job: NTC 2018, the default socket, CNR 10025/98.
const std::string bicchiere = ntc2018 + "bicchiere 1\ncnr 1\n";

// Walls of 17.5 cm all round a 50 x 50 pocket 50 deep: every CNR 10025/98 check can pass
// (the default socket's 10 cm top walls fail the top concrete, FRd,cls < FS1, and the
// lateral walls must reach a third of the inner side, 16.7 cm).
void pareti(FormaProva& f)
{
    BicchiereElemQuze& b = *f.bicchiere;
    b.Aei = b.Aes = b.Bei = b.Bes = 85;
    b.Aii = b.Ais = b.Bii = b.Bis = 50;
}

TEST_F(Esiti, AVerificationChecksTheStoredSocketBarsAndKeepsThem)
{
    const EsitoLavoro progetto = esegui(bicchiere, pareti);
    ASSERT_EQ(progetto.risulBicc.origineBarre, RisulBicc::Progettate);
    EXPECT_TRUE(progetto.nelRiepilogo(positive)) << progetto.riepilogo;
    ASSERT_TRUE(progetto.risultatiBicc);
    ASSERT_GT(progetto.barreBicc[0].nOrizz1, 0);
    const RisulBiccDir& p = progetto.risulBicc.direzioneA;

    // The engineer halves the frontal bar area of both layers in both directions and
    // verifies. CNR 10025/98: cs1 = 2·As·(1 + α)·fyd/λ / FS1 with α = A's/As
    // unchanged, so cs1 halves; the stored bars stay as typed.
    const auto dimezza = [&](FormaProva& f) {
        pareti(f);
        DatiArmaQuz& a = *f.datiArma;
        a.armaturaX = progetto.armatura[0];
        a.armaturaY = progetto.armatura[1];
        a.barreBicc1 = progetto.barreBicc[0];
        a.barreBicc2 = progetto.barreBicc[1];
        a.datiBicc = progetto.datiBicc;
        for (ArmaturaBicchiere* b : {&a.barreBicc1, &a.barreBicc2}) {
            b->areaOrizz1 /= 2;
            b->areaOrizz2 /= 2;
        }
    };
    const EsitoLavoro verifica = esegui(bicchiere + "progetto 0\n", dimezza);
    ASSERT_TRUE(verifica.risultatiBicc);
    EXPECT_EQ(verifica.risulBicc.origineBarre, RisulBicc::Verificate);
    EXPECT_NEAR(verifica.risulBicc.direzioneA.cs1, p.cs1 / 2, 1e-9 * p.cs1);
    EXPECT_DOUBLE_EQ(verifica.barreBicc[0].areaOrizz1, progetto.barreBicc[0].areaOrizz1 / 2);
    EXPECT_EQ(verifica.barreBicc[0].nOrizz1, progetto.barreBicc[0].nOrizz1);
    // By hand, direction A: FS1 = 1.5·M/lp = 1.5·200000/50 = 6000 kg; two Ø8 each layer,
    // As = A's = 1.0053 cm² (α = 1); d = 17.5 − 2 − 0.4 = 15.1, z = 0.9·d = 13.59,
    // c = (50 + 17.5)/2 − 30/4 = 26.25, λ = c/z = 1.9316: cs1 = 2·As·(1 + α)·fyd/λ/FS1 =
    // 2·1.0053·2·3988.8/1.9316/6000 = 1.3840, halved 0.6920 < 1.
    EXPECT_NEAR(p.areaBarreFront, area(2, 8), 1e-9);
    EXPECT_NEAR(p.cs1, 1.3840, 0.0005);
    EXPECT_NEAR(verifica.risulBicc.direzioneA.cs1, 0.6920, 0.0005);
    EXPECT_TRUE(verifica.nelRiepilogo(nonPositive)) << verifica.riepilogo;

    // A verification of a job without socket bars designs them and says so.
    const EsitoLavoro senza = esegui(bicchiere + "progetto 0\nbarre x 5 10\nbarre y 5 10\n", pareti);
    ASSERT_TRUE(senza.risultatiBicc);
    EXPECT_EQ(senza.risulBicc.origineBarre, RisulBicc::ProgettateInVerifica);
    EXPECT_TRUE(senza.nelRiepilogo(caricaTesto(20986))) << senza.riepilogo;
    EXPECT_EQ(senza.barreBicc[0].nOrizz1, progetto.barreBicc[0].nOrizz1);
}

TEST_F(Esiti, ACutSocketResultsFileIsSaidAndNoPositiveVerdict)
{
    // The summary rewritten after the socket results were cut to 2,000 of 2,040 bytes.
    const auto taglia = [](FormaProva& f) {
        const std::string percorso = RisulBicc::nomeFile(f.dirDatiLavoro);
        std::vector<uint8_t> b = leggiByteFile(percorso);
        b.resize(2000);
        scriviByteFile(percorso, b);
        f.relazioneProva->scriviRelazione(1);
    };
    const EsitoLavoro e = esegui(bicchiere, {}, taglia);
    EXPECT_TRUE(e.nelRiepilogo(caricaTesto(20985))) << e.riepilogo;
    // The socket is a check not made, every other one passed.
    EXPECT_TRUE(e.nelRiepilogo("********* VERIFICHE NON TUTTE ESEGUITE **********")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive));
}

// D.M. 1996 by allowable stresses, a 200 x 200 x 60 base with the default socket by
// CNR 10025/84; each test adds its load.
const std::string biccTA84 = R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
cnr 0
)";

// The default socket leaves 35 - 30 = 5 cm of play along B at its base, less than the 6 cm
// it needs, and so is not designed: its pocket widened to 36 cm, its walls kept.
void gioco6(FormaProva& f)
{
    f.bicchiere->Bii = 36;
    f.bicchiere->Bei = 71;
}

TEST_F(Esiti, AnAllowableStressSocketEndingWithAnOverstressedFrontalBeamFailsItsDesign)
{
    // D.M. 1996 by allowable stresses, socket by CNR 10025/84: a frontal beam whose concrete
    // no bars can relieve ends the design, which says which check.
    const EsitoLavoro e = esegui(biccTA84 + "comb 2 60000 12000 0 0 3000\n", gioco6);
    ASSERT_TRUE(e.risultatiBicc);
    const RisulBiccDir& a = e.risulBicc.direzioneA;
    // Smooth walls, lp = 50: F'Sd = 1.5·(1.2e6/50 + 11·3000/12) = 40,125 kg on the frontal
    // beam, q = F'Sd/bps = 40125/40 over L = bps + tps = 40 + 10: Ms = q·L²/12.
    EXPECT_NEAR(a.fSdSup, 40125, 1e-6);
    EXPECT_NEAR(a.mSolTrave, 40125.0 / 40 * 50 * 50 / 12, 1e-6);
    // The frontal bars grow until the steel passes; the 10 cm beam's concrete cannot.
    EXPECT_GE(a.csTensAcc, 1) << a.tensAccTrave;
    EXPECT_LT(a.csTensCls, 1) << a.tensClsTrave;
    EXPECT_TRUE(e.mostrato(caricaTesto(20989, "σc trave frontale", "A")));
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::NonProgettabile);
    EXPECT_TRUE(e.mostrato(caricaTesto(20988)));
    EXPECT_EQ(e.barreBicc[0].nOrizz1, 0);   // the job had none and keeps none
    EXPECT_TRUE(e.nelRiepilogo(caricaTesto(20987))) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
}

TEST_F(Esiti, AResultsRecordWithAValueThatIsNotANumberGivesNoPositiveVerdict)
{
    // The NTC 2018 job passes everything; its summary is written again from a results file
    // whose vmin of the x section is not a number.
    const auto guasta = [](FormaProva& f) {
        RisulQuz r;
        ASSERT_TRUE(r.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
        r.risulDirX.vMin = std::nan("");
        ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
        f.relazioneProva->scriviRelazione(1);
    };
    const EsitoLavoro ok = esegui(ntc2018);
    EXPECT_TRUE(ok.nelRiepilogo(positive));
    const EsitoLavoro e = esegui(ntc2018, {}, guasta);
    EXPECT_TRUE(e.nelRiepilogo("I risultati del calcolo contengono valori non numerici")) << e.riepilogo;
    // The checks that use the value are not valid: not made, every other one passed.
    EXPECT_TRUE(e.nelRiepilogo("********* VERIFICHE NON TUTTE ESEGUITE **********")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive));
}

TEST_F(Esiti, AnAllowableStressFrontalBeamGetsTheBarsItNeeds)
{
    // D.M. 1996 by allowable stresses, the default socket by CNR 10025/84, N 30 t, Mx 0.7
    // t·m: smooth walls, lp = 50, F'Sd = 1.5·70000/50 = 2100 kg on the frontal beam, q =
    // 2100/40, L = 50: Ms = q L²/12 = 10937.5 kg·cm on b x h = 25 x 10, d = 7.6, d' = 2.4,
    // the cracked elastic section with n = Es/Ecm = 206000/31447.5 = 6.5506 (the built-in
    // C25/30): x = t (√(1 + 2 (As d + A's d')/(t (As + A's))) - 1), t = n (As + A's)/b,
    // I = b x³/3 + n As (d - x)² + n A's (x - d')², σc = Ms x / I, σf = n Ms (d - x) / I.
    // With 1 Ø8 a layer x = 1.3809, I = 152.72: σf = 2917.9 kg/cm² > 2599.4, where the
    // design used to stop. With 2 Ø8 a layer x = 1.8281, I = 272.455: σc = 73.388 and
    // σf = 1517.8 kg/cm²: the beam passes.
    const EsitoLavoro e = esegui(biccTA84 + "comb 2 30000 700 0 0 0\n", gioco6);
    ASSERT_TRUE(e.risultatiBicc);
    const RisulBiccDir& a = e.risulBicc.direzioneA;
    EXPECT_NEAR(a.mSolTrave, 10937.5, 1e-6);
    EXPECT_EQ(a.nBarreFront, 2);
    EXPECT_EQ(e.risulBicc.diamFrontA, 8);
    EXPECT_NEAR(std::abs(a.tensAccTrave), 1517.8, 0.2);
    EXPECT_NEAR(a.tensClsTrave, 73.388, 0.01);
    EXPECT_GE(a.csTensAcc, 1);
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::Progettate);
}

TEST_F(Esiti, ASocketTooShallowForItsColumnIsNotDesignedAndSaysWhy)
{
    // A 60 x 60 column in the socket fitted to it ("Adatta al pilastro automat.": 3 cm of
    // play at the base, 5 at the top, 10 cm walls), which keeps its 50 cm depth: fitting
    // sets the plan sizes only. lp = 50 < 1.2·60 = 72 cm (e = 2·10^5/6·10^4 = 3.3 cm ≤
    // 0.15·60): no bar mends it. The design stops before any bar and names the check in its
    // box and in the summary; no strength check is printed, nor any bar of the socket.
    const auto adatta = [](FormaProva& f) {
        f.bicchiere->adattaPilastro = 1;
        f.adattaBicchiere();
    };
    const EsitoLavoro e = esegui(bicchiere.substr(0, bicchiere.find("cnr 1")) + "cnr 0\npilastro 60 60\n", adatta);
    ASSERT_TRUE(e.risultatiBicc);
    const RisulBiccDir& a = e.risulBicc.direzioneA;
    EXPECT_EQ(a.latoPilastro, 60);
    EXPECT_EQ(a.latoIntBase, 66);
    EXPECT_EQ(e.risulBicc.lp, 50);
    EXPECT_EQ(a.verAlloggio, 0);
    const std::string verifica = "altezza lp alloggiamento (lp=50.00 < 1.2000*h=72.00 cm)";
    EXPECT_TRUE(e.mostrato(caricaTesto(21800, verifica, "A")));
    for (const EventoUtente& ev : e.eventi)
        EXPECT_EQ(ev.testo.find("dopo "), std::string::npos) << ev.testo;   // no design passes ran
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::NonProgettabileDimensioni);
    EXPECT_EQ(a.nBarreFront, 0);
    EXPECT_EQ(e.barreBicc[0].nOrizz1, 0);   // the job had none and keeps none
    EXPECT_TRUE(e.nelRiepilogo(caricaTesto(21801, verifica, "A"))) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(" lp=50.00 < 1.2000*h=1.2000*60.00=72.00  cm   *** VERIFICA NEGATIVA ***")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Asf=")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Verifica bordo superiore")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
}

TEST_F(Esiti, ASocketDesignThatGivesUpStoresNoRunawayBars)
{
    // 35 cm walls round a 36 x 36 pocket 50 deep, CNR 10025/98. The outer lateral ties
    // carry 2·Al·fyd/(α·c/z' − 1), which is nothing when α·c/z' ≤ 1: c = (36 + 35)/2 −
    // 30/4 = 28.0, z' = 0.9·(35 − 2 − 0.4) = 29.34, α = 1, so 0.954 whatever the bars. The
    // design adds lateral bars up to the most the walls hold, nLim = trunc(50/6 + 1) = 9 of
    // the largest listed diameter, and names the check. The socket bars the job had (2 Ø10
    // each way), which this calculation did not verify, are taken out with the runaway ones:
    // the drawing and the bill show none.
    const auto spesse = [](FormaProva& f) {
        BicchiereElemQuze& b = *f.bicchiere;
        b.Aei = b.Aes = b.Bei = b.Bes = 106;
        b.Aii = b.Ais = b.Bii = b.Bis = 36;
        DatiArmaQuz& a = *f.datiArma;
        for (ArmaturaBicchiere* x : {&a.barreBicc1, &a.barreBicc2}) {
            x->nOrizz1 = x->nOrizz2 = 2;
            x->areaOrizz1 = x->areaOrizz2 = area(2, 10);
        }
        a.datiBicc.diamOrizzSup1 = a.datiBicc.diamOrizzSup2 = 10;
    };
    const EsitoLavoro e = esegui(bicchiere, spesse);
    ASSERT_TRUE(e.risultatiBicc);
    const RisulBiccDir& a = e.risulBicc.direzioneA;
    EXPECT_NEAR(a.cLeva, 28.0, 1e-9);
    EXPECT_EQ(a.fRdLatEsterni, 0);
    EXPECT_EQ(a.nBarreLat, 9);   // the bars that fit stay in the results, for the report
    EXPECT_TRUE(e.mostrato(caricaTesto(20989, "FS1 pareti laterali esterne", "A")));
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::NonProgettabile);
    EXPECT_TRUE(e.mostrato(caricaTesto(20988)));
    EXPECT_EQ(e.barreBicc[0].nOrizz1, 0);
    EXPECT_EQ(e.barreBicc[0].nOrizz3, 0);
    EXPECT_EQ(e.datiBicc.diamOrizzSup1, 0);
    EXPECT_TRUE(e.nelRiepilogo(caricaTesto(20987))) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(positive));
}

}  // namespace

TEST_F(Esiti, UnderPartialContactTheColumnPerimeterTakesTheBetaOfTheBasicPerimeter)
{
    // NTC 2018 (EN 1992-1-1 6.4), Approach 2, base 200 x 200 x 60 on the 30 x 30 column,
    // 12 Ø16 each way verified, N = 40 t with My = 20 t·m: with the weights N is about 48 t
    // at the base, e = 2,000,000 / 48,000 = 41.7 cm > B/6 = 33.3 cm, so only part of the
    // base bears (the neutral axis crosses it).
    // Along the column, EN 1992-1-1 6.4.5(3) with the beta of 6.4.3, eq. 6.39 on the basic
    // perimeter u1 at 2d with the column's MEd / VEd, VEd whole:
    //   d = (dx + dy)/2 = ((600 - 48) + (600 - 64))/2 = 544 mm; VEd = 40,000 x 9.81 =
    //   392,400 N; M = 20,000 x 9.81 x 1000 = 1.962e8 N·mm, M / VEd = 500 mm;
    //   2d = 1088 mm reaches beyond the base on every side (150 + 1088 > 1000), but beta is
    //   that of the whole basic perimeter and its W1 on the same line (no edge is near the
    //   column; the pieces inside the base, 968 mm of it, are no basic perimeter):
    //   u1 = 4 x 300 + 4 pi d = 8036.106 mm, W1 = c1²/2 + c1 c2 + 4 c2 d + 16 d² + 2 pi d c1
    //   = 6,548,191.8 mm² (eq. 6.41), k = 0.6:
    //   beta = 1 + 0.6 x 500 x 8036.106 / 6,548,191.8 = 1.368168;
    //   the base carries N + weights = 470,400 N (weights 78,000 N, 0.0195 MPa) at e =
    //   19,620,000 / 470,400 = 41.7092 cm: a triangle over 3 (100 - 41.7092) = 174.8724 cm
    //   from the +x edge, q = 2 x 470,400 / (1748.724 x 2000) = 0.268956 MPa there, the
    //   column wholly in contact (the line at x = -748.7 mm): the plane under it q x 748.724
    //   / 1748.724 = 0.115172 MPa, less the weights: VEd,red = 392,400 - 300² x 0.095672 =
    //   383,789.5 N (the mean would take 8,829 N off, 383,571);
    //   vEd = beta VEd,red / (u0 d) = 1.368168 x 383,789.5 / (1200 x 544) = 0.804364 MPa
    //   < vRd,max = 2.822 MPa (0.4 x 0.5 x 0.85 x 24.9 / 1.5).
    // The critical perimeter's own beta (2.25 here) is not u0's.
    // The -x overhang, barely pressed, hangs from the column under its factored weight: 3 Ø12
    // top bars along x carry it.
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 40000 0 20000 0 0
progetto 0
barre x 12 16
barre y 12 16
staffoni x 3 12
chiusi 0
)");
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_GT(r.nIntersezioniAsse, 0);
    EXPECT_NEAR(r.dPunz, 544, 1e-9);
    const RisulPunz& u0 = r.punzU0;
    EXPECT_NEAR(u0.u, 1200, 1e-9);
    EXPECT_NEAR(u0.vEdRid, 383789.5, 0.5);
    EXPECT_NEAR(u0.uBeta, 8036.106, 1e-3);
    EXPECT_NEAR(u0.w12[1], 6548191.8, 0.1);
    EXPECT_NEAR(u0.beta, 1.368168, 1e-6);
    EXPECT_NEAR(u0.vEdTens, 0.804364, 1e-6);
    EXPECT_NEAR(r.vRdMaxPunz, 2.822, 1e-3);
    EXPECT_GT(r.punzU.beta - u0.beta, 0.5);   // not the critical perimeter's
    EXPECT_EQ(r.spessoreInsuffPunz, 0);
    EXPECT_NEAR(u0.vEd, 392400, 1e-6);
    // The summary prints the check in SI as computed: N and N/mm², not those values taken
    // for kg and kg/cm² and converted again.
    EXPECT_TRUE(e.nelRiepilogo("vRd max=0.4*ν*fcd=2.8220 N/mm²,")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VEd=392400.0 N; VEd rid= VEd-ΔVEd=383789.5 N.")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("vEd=β*VEd rid/(u0*d)=0.8044 N/mm² < vRd max (β=1.3682 in u0)")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Mx=0.0, My=196200000.0 Nmm.")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Lo spessore della base è insufficiente")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}

// A truncated pyramid 200 x 200 to 50 x 50, heights 30 + 30, NTC 2018: along x the 12 Ø16
// and the 2 closed Ø16's bottom legs (As = 14 x 2.010619 = 28.14867 cm²) lie at 4.8 cm
// across the whole 200 cm base, d = 60 - 4.8 = 55.2 cm. Their ratio is worked over the
// width they spread over, not over the narrow web near the top face the resistance takes:
// rho_l = As / (b d) = 28.14867 / (200 x 55.2) = 0.002549698 (NTC 2018 eq. 4.1.23).
TEST_F(Esiti, AFrustumsBarRatioCountsTheBarsItsWidthHolds)
{
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 3
approccio 1
pilastro 40 40
dimensioni 100 100 100 100 60
tronco 25 25 25 25 30
terreno 30 20 1800 2.5
comb 2 150000 0 0 0 0
progetto 0
barre x 12 16
barre y 12 16
staffoni x 2 16
staffoni y 2 16
chiusi 1
)");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.altezzaUtileTaglio, 55.2, 1e-9);
    EXPECT_LT(x.bwTaglio, 100);
    EXPECT_NEAR(x.rhoL, 0.002549698, 1e-9);
}

// A footing no thicker than its two covers and its two crossed layers of bottom bars has no
// section to design: with cover 4 cm and Ø10 the thinnest bars, 2·4 + 2·1.0 = 10 cm. Htot 2, 6
// and 10 cm are refused before the run with the field and the sum named, and write nothing
// (before: "Troppe barre" or a direction that could not be designed, no verdict, and the
// last results removed); 10.5 cm passes this check.
TEST_F(Esiti, AFootingNoThickerThanItsCoversAndBarsIsRefusedBeforeTheRun)
{
    for (const char* htot : {"2", "6", "10"}) {
        SCOPED_TRACE(htot);
        const EsitoLavoro e = esegui(ntc2018 + "dimensioni 100 100 100 100 " + htot + "\n");
        EXPECT_FALSE(e.risultati);
        EXPECT_TRUE(e.mostrato(caricaTesto(21811, std::string(htot), std::string("10"), std::string("4"), std::string("1"),
                                           std::string("10"))))
            << (e.eventi.empty() ? "" : e.eventi[0].testo);
        int box = 0;
        for (const EventoUtente& u : e.eventi)
            box += u.genere == EventoUtente::Box;
        EXPECT_EQ(box, 1);
        EXPECT_FALSE(fs::exists(e.cartella + "risultati.imp"));
    }
    const EsitoLavoro spesso = esegui(ntc2018 + "dimensioni 100 100 100 100 10.5\n");
    for (const EventoUtente& u : spesso.eventi)
        EXPECT_EQ(u.testo.find("Htot"), std::string::npos) << u.testo;
}

// dati/fuori: a 40 x 40 column with As 10 cm, its -x face 10 cm beyond the base's edge. It
// ran: punching took the whole column ("il bordo più vicino dista -100.0 mm", u0 1,200 mm),
// TUTTE POSITIVE. The column reaches 40 / 2 = 20 cm from its centre: refused before any run,
// the field named with the least value it takes, nothing written.
TEST_F(Esiti, AColumnOffItsBaseIsRefusedBeforeTheRun)
{
    const EsitoLavoro e = esegui(lavoroDiProva("dati", "fuori"));
    EXPECT_FALSE(e.risultati);
    EXPECT_TRUE(e.mostrato(caricaTesto(21870, caricaTesto(21871), std::string("40.0"), std::string("40.0"),
                                       std::string("\nAs (cm) vale 10.0: deve valere almeno 20.0.")) +
                           "\n" + caricaTesto(21874)))
        << (e.eventi.empty() ? "" : e.eventi[0].testo);
    int box = 0;
    for (const EventoUtente& u : e.eventi)
        box += u.genere == EventoUtente::Box;
    EXPECT_EQ(box, 1);
    EXPECT_FALSE(fs::exists(e.cartella + "risultati.imp"));
}

// dati/sottile_12: a 200 x 200 footing 12 cm thick, cover 4 cm, diameters Ø10, Ø12, Ø16 (2 x
// 4 + 2 x 1.6 = 11.2 cm: all fit). Its sections fail in bending whatever the bars: the design
// grew them round after round (direction y at 0.39 whatever its area) until "Troppe barre
// (1184) su un lato. Aumentare i diametri", with no results. A layer across W = 200 - 2 x 4 =
// 192 cm holds at most floor((192 - 1.6) / (1.6 + 2)) = 52 Ø16 at the 2 cm clear spacing,
// 52 x π 1.6² / 4 = 104.55 cm² (Ø12: 59, 66.73 cm²; Ø10: 63, 49.48 cm²): the design stops
// there, says so for each direction, and ends on the bending checks it failed, with their
// figures. 11 cm thick, Ø16 no longer fits (11.2 cm) and the bars are Ø12 at most: 66.73 cm².
TEST_F(Esiti, ADesignThatCannotPassEndsOnItsFailedChecksAndSaysWhy)
{
    struct Caso { const char* htot; const char* massima; double diametro; } casi[] = {
        {"12", "104.55", 16}, {"11", "66.73", 12}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.htot);
        std::string lavoro = lavoroDiProva("dati", "sottile_12");
        lavoro.replace(lavoro.find("100 100 100 100 12"), 18, std::string("100 100 100 100 ") + c.htot);
        const EsitoLavoro e = esegui(lavoro);
        ASSERT_TRUE(e.risultati);
        for (const EventoUtente& u : e.eventi)
            EXPECT_EQ(u.testo.find("Troppe barre"), std::string::npos) << u.testo;
        for (int dir : {1, 2}) {
            const std::string inizio = caricaTesto(21880, dir, 0.0, 0.0);
            const std::string testo = inizio.substr(0, inizio.find("0.00")) + c.massima + " cm²";
            bool detto = false;
            for (const EventoUtente& u : e.eventi)
                detto = detto || u.testo.rfind(testo, 0) == 0;
            EXPECT_TRUE(detto) << testo;
        }
        for (const ArmaturaDirezione& a : e.armatura)
            EXPECT_LE(a.diamDritti, c.diametro);
        for (const RisulDir* r : {&e.risul.risulDirX, &e.risul.risulDirY}) {
            EXPECT_EQ(r->verPressoflessione, 0);
            EXPECT_LT(r->sicMin, 1);
        }
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE NON TUTTE POSITIVE")) << e.riepilogo;
    }
}

// dati/taglio_sezione_maggiore (a random footing): an NCh 430 design whose y section, under
// the x bars, fails in one-way shear, which the section engine says a larger section cures.
// The design stopped there with "Non è stato possibile progettare o verificare la sezione del
// quzeto nella direzione 2" and no results, where its mirror with the axes swapped, the
// section deeper by the x diameter, designed. It lays the most bars that fit across the base
// (which raise the shear the concrete resists, ACI 318 eq. 11-5 and EN 1992-1-1 eq. 6.2.a),
// and ends on the checks they fail, with their figures.
TEST_F(Esiti, ADesignWhoseShearAsksALargerSectionEndsOnItsFailedChecks)
{
    const EsitoLavoro e = esegui(lavoroDiProva("dati", "taglio_sezione_maggiore"));
    ASSERT_TRUE(e.risultati);
    EXPECT_FALSE(e.mostrato(caricaTesto(20098, 2)));
    // The y section at the face, its web the top face's 55 cm, d = 89.6 cm, f'c 21 MPa:
    // Vc = (1/6) sqrt(21) 550 x 896 = 376,382 N (ACI 318M-08 eq. 11-3); Vs = Vu / 0.75 - Vc =
    // 1,437,999.39 / 0.75 - 376,382.22 = 1,540,950 N beyond 4 Vc = 1,505,528.89 N (11.4.7.9):
    // no stirrups make that section do.
    EXPECT_TRUE(e.nelRiepilogo("Vc=(1/6)•(f'c/M)^0.5•M•bw•d=376382.22 N")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Vs=Vu/φ-Vc > (2/3)•(f'c/M)^0.5•M•bw•d=1505528.89 N: sezione non adatta   => *** VERIFICA "
                               "NEGATIVA ***"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VERIFICHE NON TUTTE POSITIVE")) << e.riepilogo;
}

// dati/decompressione_988 (a random footing 0.1 mm wider than a tall one): its sections'
// design, made for the service checks too, asked for bars no side holds ("Troppe barre (114)
// su un lato"), no results: under the D.M. 1996 in an aggressive environment with sensitive
// bars the quasi-permanent combinations may not open the section (limit 0), which no bar
// cures. The sections are designed for the ultimate actions, the bars grow for the checks
// bars cure, and the design ends on those it fails, said for each direction.
TEST_F(Esiti, ADesignDoesNotGrowBarsForTheDecompression)
{
    const EsitoLavoro e = esegui(lavoroDiProva("dati", "decompressione_988"));
    ASSERT_TRUE(e.risultati);
    for (const EventoUtente& u : e.eventi)
        EXPECT_EQ(u.testo.find("Troppe barre"), std::string::npos) << u.testo;
    EXPECT_TRUE(e.mostrato(caricaTesto(20099, 1)));
    EXPECT_TRUE(e.nelRiepilogo("VERIFICHE NON TUTTE POSITIVE")) << e.riepilogo;
}

// A run that stops (here a verification of a designed job whose bottom bars were then taken
// out) removes nothing of the last results and writes none of its own: the work folder is
// byte for byte as it was; and its last box says that it stopped, where, that it wrote
// nothing, and that the results kept are not those of the data now. (Before: "risult.ris",
// "risultAggiunti.ris", "risultati.imp" and the per-combination files removed, no word.)
TEST_F(Esiti, ARunThatStopsKeepsTheLastResultsAndSaysWhy)
{
    Contenuto prima;
    const auto progettatoPoiSenzaBarre = [&prima](FormaProva& f) {
        progettaVerifica(f.calcoli, 1);
        ASSERT_TRUE(RisulQuz::presenti(f.dirDatiLavoro));
        for (ArmaturaDirezione* a : {&f.datiArma->armaturaX, &f.datiArma->armaturaY})
            a->numDritti = a->numStaffoni = 0;
        f.segnaModificato();
        prima = contenuto(f.dirDatiLavoro);
    };
    const EsitoLavoro e = esegui(ntc2018 + "progetto 0\n", progettatoPoiSenzaBarre);
    ASSERT_GT(prima.count("risult.ris") + prima.count("risultAggiunti.ris") + prima.count("risultati.imp"), 2u);
    EXPECT_TRUE(contenuto(e.cartella) == prima);
    EXPECT_TRUE(e.mostrato(caricaTesto(10389)));
    ASSERT_FALSE(e.eventi.empty());
    EXPECT_EQ(e.eventi.back().testo, caricaTesto(21812, caricaTesto(21817), caricaTesto(21816)));
}
