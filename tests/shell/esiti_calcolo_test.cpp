// Verdicts through the whole run: jobs typed as an engineer types them, run by the design
// driver with the program's calculators, judged from the results files and the results
// summary "Ris.rtf". A check that was not made never reads as passed, and the job's bars
// change only when what replaces them has passed.
//
// Units: kg, cm; moments kg·cm; stresses kg/cm². The built-in material: allowable steel
// stress 2599.4 kg/cm², n = 15; the column 30 x 30.
#include "data/dati_arma_quz.h"
#include "footing/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"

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

TEST_F(Esiti, AFailureAfterTheDesignLeavesTheTypedBars)
{
    // Typed bars 3 Ø12 each way. The design passes succeed; the verification pass that
    // follows cannot write its bearing-capacity file (a full folder stands in its place), so it
    // stops with 20097: the designed bars never passed and must not replace the typed ones.
    const auto blocca = [](FormaProva& f) {
        fs::create_directories(nomeFileRisulComb(f.dirDatiLavoro, "risultCarLimNCmb", 1, 1) + "/occupato");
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

TEST_F(Esiti, AnEmptyFrequentTableIsNotCheckedAndFailsNothing)
{
    // Service checks with a rare and a quasi-permanent combination and no frequent one:
    // no frequent crack line, no verdict on it.
    const EsitoLavoro e = esegui(ntc2018 + "sle 1\ncomb 5 45000 1500 800 0 0\ncomb 7 35000 1000 500 0 0\n");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.risulDirX.combServizio[5], 0);
    EXPECT_NE(e.risul.risulDirX.combServizio[4], 0);
    EXPECT_FALSE(e.nelRiepilogo("Comb. freq.")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Comb. q. per.")) << e.riepilogo;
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
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
    EXPECT_FALSE(e.nelRiepilogo(positive));
}

TEST_F(Esiti, AnAllowableStressSocketEndingWithAnOverstressedFrontalBeamFailsItsDesign)
{
    // D.M. 1996 by allowable stresses, socket by CNR 10025/84: the frontal beam's stresses
    // drive no bars, so the design used to end "designed" with the beam overstressed.
    const EsitoLavoro e = esegui(R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
cnr 0
comb 2 60000 12000 0 0 3000
)");
    ASSERT_TRUE(e.risultatiBicc);
    const RisulBiccDir& a = e.risulBicc.direzioneA;
    // Smooth walls, lp = 50: F'Sd = 1.5·(1.2e6/50 + 11·3000/12) = 40,125 kg on the frontal
    // beam, q = F'Sd/bps = 40125/40 over L = bps + tps = 40 + 10: Ms = q·L²/12.
    EXPECT_NEAR(a.fSdSup, 40125, 1e-6);
    EXPECT_NEAR(a.mSolTrave, 40125.0 / 40 * 50 * 50 / 12, 1e-6);
    EXPECT_LT(a.csTensAcc, 1) << a.tensAccTrave;
    EXPECT_TRUE(e.mostrato(caricaTesto(20989, "σf trave frontale", "A")));
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::NonProgettabile);
    EXPECT_TRUE(e.mostrato(caricaTesto(20988)));
    EXPECT_EQ(e.barreBicc[0].nOrizz1, 0);   // the job had none and keeps none
    EXPECT_TRUE(e.nelRiepilogo(caricaTesto(20987))) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(nonPositive));
}

TEST_F(Esiti, ASocketDesignThatGivesUpStoresNoRunawayBars)
{
    // 35 cm walls round a 36 x 36 pocket 50 deep, CNR 10025/98. The outer lateral ties
    // carry 2·Al·fyd/(α·c/z' − 1), which is nothing when α·c/z' ≤ 1: c = (36 + 35)/2 −
    // 30/4 = 28.0, z' = 0.9·(35 − 2 − 0.4) = 29.34, α = 1, so 0.954 whatever the bars. The
    // design adds lateral bars until its passes run out (20972). The job keeps its own
    // socket bars (2 Ø10 typed each way), and the drawing and the bill with them.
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
    EXPECT_GT(a.nBarreLat, 400);   // the runaway layout stays in the results, for the report
    bool rinuncia = false;
    for (const EventoUtente& ev : e.eventi)
        rinuncia = rinuncia || ev.testo.rfind("Bicchiere non progettabile: dopo ", 0) == 0;
    EXPECT_TRUE(rinuncia);
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::NonProgettabile);
    EXPECT_TRUE(e.mostrato(caricaTesto(20988)));
    EXPECT_EQ(e.barreBicc[0].nOrizz1, 2);
    EXPECT_EQ(e.barreBicc[0].nOrizz3, 0);
    EXPECT_EQ(e.datiBicc.diamOrizzSup1, 10);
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
    //   2d = 1088 mm reaches beyond the base on every side (150 + 1088 > 1000): of u1 only
    //   the four arcs round the column's corners stay inside, each from 38.6248° to
    //   51.3752° (cos = sin = 850 / 1088 at the edges), 1088 x 0.222536 = 242.12 mm:
    //   u1 = 968.47 mm, W1 = 4 x 1088 (150 x 0.222536 + 1088 (sin 51.3752° - sin 38.6248°))
    //   = 888,813 mm² about the axis through the centre, k = 0.6:
    //   beta = 1 + 0.6 x 500 x 968.47 / 888,813 = 1.326888 (the program samples the arcs and
    //   lays the cut every 5 mm: W1 878,365, beta within 1e-5);
    //   p = VEd / 2000² = 0.0981 MPa; VEd,red = 392,400 - 300² p = 383,571 N;
    //   vEd = beta VEd,red / (u0 d) = 1.326888 x 383,571 / (1200 x 544) = 0.779650 MPa
    //   < vRd,max = 2.822 MPa (0.4 x 0.5 x 0.85 x 24.9 / 1.5).
    // The critical perimeter's own beta (2.25 here) is not u0's.
    const EsitoLavoro e = esegui(R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 40000 0 20000 0 0
progetto 0
barre x 12 16
barre y 12 16
)");
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_GT(r.nIntersezioniAsse, 0);
    EXPECT_NEAR(r.dPunz, 544, 1e-9);
    const RisulPunz& u0 = r.punzU0;
    EXPECT_NEAR(u0.u, 1200, 1e-9);
    EXPECT_NEAR(u0.vEdRid, 383571, 0.5);
    EXPECT_NEAR(u0.uBeta, 968.47, 968.47 * 0.015);
    EXPECT_NEAR(u0.beta, 1.326888, 1e-4);
    EXPECT_NEAR(u0.vEdTens, 0.779650, 1e-4);
    EXPECT_NEAR(r.vRdMaxPunz, 2.822, 1e-3);
    EXPECT_GT(r.punzU.beta - u0.beta, 0.5);   // not the critical perimeter's
    EXPECT_EQ(r.spessoreInsuffPunz, 0);
    EXPECT_NEAR(u0.vEd, 392400, 1e-6);
    // The summary prints the check in SI as computed: N and N/mm², not those values taken
    // for kg and kg/cm² and converted again.
    EXPECT_TRUE(e.nelRiepilogo("vRd max=0.4*ν*fcd=2.8220 N/mm²,")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VEd=392400.0 N; VEd rid= VEd-ΔVEd=383571.0 N.")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("vEd=β*VEd rid/(u0*d)=0.7796 N/mm² < vRd max (β=1.3269 in u0)")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Mx=0.0, My=196200000.0 Nmm.")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Lo spessore della base è insufficiente")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo(positive)) << e.riepilogo;
}
