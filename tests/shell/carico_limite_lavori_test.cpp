// The bearing capacity on a sloping ground through the whole run: a footing typed as an
// engineer types it, run by the design driver, judged from the results file, the boxes
// shown and the results summary. NTC 2018, Approach 2 (A1+M1+R3: the angles as typed),
// phi 30°, a ground slope of 10° typed along both sides.
//
// Units of the descriptions: kg, cm, kg·m; angles degrees.
#include "data/dati_vari.h"
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string lavoro = R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)";

struct CaricoLimiteLavori : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(int metodo)
    {
        return eseguiLavoro(lavoro, t / ("lavori" + std::to_string(++lavori) + "/"),
                            [metodo](FormaProva& f) {
                                f.datiVari->metodoCarl = metodo;
                                f.datiVari->inclPendB = f.datiVari->inclPendL = 10;
                            });
    }
};

}  // namespace

// Terzaghi (1943) and Meyerhof (1963) have no slope factors: the run is refused with one
// message naming the method and the input, as for the cases the other methods cannot
// take, and writes no results with the flat-ground value.
TEST_F(CaricoLimiteLavori, TerzaghiEMeyerhofRifiutanoIlPendio)
{
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        const EsitoLavoro e = esegui(metodo);
        const std::string testo = std::string("La formula non è applicabile in quanto il metodo di ") +
                                  (metodo == 0 ? "Terzaghi" : "Meyerhof") +
                                  " non tiene conto dell'inclinazione del piano campagna (10.00°).";
        EXPECT_TRUE(e.mostrato(testo));
        int volte = 0;
        for (const EventoUtente& u : e.eventi)
            volte += u.genere == EventoUtente::Box && u.testo.find("non è applicabile") != std::string::npos;
        EXPECT_EQ(volte, 1);
        EXPECT_FALSE(e.risultati);
        EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    }
}

// Vesic (1975) reduces the c term on a slope by gc = gq - (1 - gq) / (Nc tan phi), gq =
// (1 - tan beta)²: at phi 30° (Nc tan phi = Nq - 1 = 17.40112) and beta 10°, gq =
// 0.678437 and gc = 0.659958, not Hansen's 1 - 10/147 = 0.931973.
TEST_F(CaricoLimiteLavori, VesicRiduceIlTermineCoesivoSulPendio)
{
    const EsitoLavoro e = esegui(4);
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.esitoCarLim, 1);
    EXPECT_NEAR(e.risul.fattoriQ[4], 0.678437, 1e-6);
    EXPECT_NEAR(e.risul.fattoriC[4], 0.659958, 1e-6);
}

// portanza/lungo_x and portanza/a_45: NTC 2018, Approach 1 group A1+M1+R1 (factors 1.0),
// Brinch-Hansen, a 200 x 200 x 60 base on 15 cm of lean concrete (D = 75 cm), phi 30°, c' 0,
// gamma 1,800 kg/m³ (q = 0.135 kg/cm²), N 60 t and a horizontal load of 6 t along x or at
// 45°. V = 60,000 + 1.3 x 200 x 200 x 60 x 25/9.81e-3 = 67,951.07 kg. EN 1997-1 D.4, H the
// resultant, m from its angle theta to L':
//   along x: e = 60 x 6,000 / V = 5.2979 cm, B' = 189.404, L' = 200; theta = 90°, m = mB =
//     (2 + B'/L')/(1 + B'/L') = 1.513605; iq = (1 - 6,000/V)^m = 0.869426, igamma = ()^(m+1)
//     = 0.792657; sq = sgamma = 1 + 0.1 (1 + sin phi)/(1 - sin phi) B'/L' = 1.284106, dq = 1 +
//     2 tan phi (1 - sin phi)² D/B = 1.108253; Nq = 18.4011, Ngamma = 2 (Nq + 1) tan phi =
//     22.4025: qlim = 0.135 Nq sq iq dq + 0.5 x 0.0018 x B' Ngamma sgamma igamma = 6.960620
//     kg/cm², Qlim = qlim B' L' = 263,674.04 kg = 2,586,642 N;
//   at 45°, 4,242.64 kg each way (H = 5,999.999 kg): e = 3.7462 cm each way, B' = L' =
//     192.508; theta = 45°, m = 1.5 (mB = mL); iq = 0.870520, igamma = 0.793654, sq = 1.3:
//     qlim = 7.120202, Qlim = 263,868.79 kg = 2,588,553 N. It read 2,742,543 N: the
//     inclination factors took 4,242.64 kg, the component along B. What is left between the
//     two, 0.07 %, is the effective base B' L' of the moment H h (EN 1997-1 D.1), not the
//     inclination: on the full base (no reduction) 6 t at 45° takes the Qlim of 6 t along x.
TEST_F(CaricoLimiteLavori, TheHorizontalLoadIsItsResultantWhateverItsDirection)
{
    struct Caso { const char* nome; double H, Qlim, theta, m; const char* stampato; } casi[] = {
        {"lungo_x", 6000, 263674.04, 90, 1.513605, "58860.00"},
        {"a_45", 5999.999028, 263868.79, 45, 1.5, "58859.99"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoLavoro e = eseguiLavoro(lavoroDiProva("portanza", c.nome), t / (std::string(c.nome) + "/"));
        ASSERT_TRUE(e.risultati);
        EXPECT_NEAR(e.risul.vCarLim, 67951.07, 0.01);
        EXPECT_NEAR(e.risul.hCarLim, c.H, 1e-6);
        EXPECT_NEAR(e.risul.thetaH, c.theta, 1e-9);
        EXPECT_NEAR(e.risul.esponentiM[2], c.m, 1e-6);
        EXPECT_NEAR(e.risul.caricoLimite, c.Qlim, 0.01);
        // 6,000 kg x 9.81 N/kg, its components printed beside it.
        EXPECT_TRUE(e.nelRiepilogo(std::string("V=666600.00 N; H=sqrt(HB²+HL²)=") + c.stampato + " N;")) << e.riepilogo;
    }
    double Qlim[2] = {};
    const char* carichi[2] = {"comb 2 60000 0 0 6000 0", "comb 2 60000 0 0 4242.640687119285 4242.640687119285"};
    for (int k = 0; k < 2; ++k) {
        std::string lavoro = lavoroDiProva("portanza", "lungo_x") + "ridecc 0\n";
        lavoro.replace(lavoro.find("comb 2 60000 0 0 6000 0"), 23, carichi[k]);
        const EsitoLavoro e = eseguiLavoro(lavoro, t / ("piena" + std::to_string(k) + "/"));
        ASSERT_TRUE(e.risultati);
        Qlim[k] = e.risul.caricoLimite;
    }
    EXPECT_NEAR(Qlim[1], Qlim[0], 1e-9 * Qlim[0]);
}
