// Reference jobs run end to end through the design driver with the program's own footing
// calculator; their results files are read back and compared field by field.
//
// Units: kg, cm; moments kg·cm. The built-in material weighs 25 kN/m³ = 2548.42 kg/m³;
// fck 253.8 and fyd 3988.8 kg/cm², allowable steel stress 2599.4 kg/cm². The column is
// 30 x 30. Hand checks use, for a 200 x 200 base, A = 40000 cm², W = 200·200²/6 =
// 1.3333e6 cm³, and for an overhang of length L = 85 from the face at c = 15 with a net
// pressure p0 + g·x (x from the column axis):
//   M = B·[p0·L²/2 + g·(L³/3 + c·L²/2)] = 200·[3612.5·p0 + 258895.8·g].
// The footing's own weight is taken off the soil pressure unfactored (the favourable
// factor 1.0 of A1 and of the 1996 code).
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

struct Riferimento {
    const char* nome;
    const char* lavoro;
    int testoFinale;                     // a box the run shows
    std::array<double, 4> vertici;       // soil stresses at the corners (kg/cm²)
    double momento[2];                   // face moment, directions x and y
    double areaInf[2];                   // bottom bar area (cm²)
    int dritti[2];                       // straight bottom bars, all Ø10
    double sicurezza[2];                 // limit states: smallest safety factor
};

const Riferimento riferimenti[] = {
    // NTC 2018, Approach 2. Soil: W = 200·200·60·2548.42e-6 = 6116.2 kg, ×1.3 = 7951.0;
    // σ = (60000 + 7951.0)/40000 ± 200000/W ± 100000/W = 1.69878 ± 0.15 ± 0.075, max
    // 1.92378. Face moment x: p0 = 1.69878 − 0.152905, g = 0.075/100:
    // 200·(3612.5·1.545875 + 258895.8·0.00075) = 1.15572e6. Bars: 5 Ø10 + 2 closed
    // stirrup-bars Ø10 = 7·0.7854 = 5.498 cm²; MRd ≈ 5.498·4587·(55.5 − 0.4·1.10) =
    // 1.389e6 = 1.20·MEd (the engine's parabola-rectangle: 1.203).
    {"NTC 2018", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 20051, {1.77377676, 1.47377676, 1.62377676, 1.92377676}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.16406142}},
    // NTC 2008 on an eccentric 200 x 200 base, 70 high, with shears. Soil: W =
    // 200·200·70·2548.42e-6 = 7135.6 kg, ×1.3; the mean of the corners is
    // (80000 + 9276.3)/40000 = 2.2319. The bars: 7 Ø10 = 5.498 cm² as above.
    {"NTC 2008", R"(metodo 1
normativa 2
dimensioni 90 110 80 120 70
terreno 28 20 1900 2.5
comb 2 80000 3000 -1500 1000 500
comb 2 50000 1000 2500 0 0
)", 20051, {1.89065622, 3.89315622, 2.57315622, 0.570656218}, {1446309.15, 1546558.78},
     {5.49778714, 5.49778714}, {5, 5}, {1.13317597, 1.05972227}},
    // NTC 2005 takes the A1 factors of the later codes: the numbers of the NTC 2018 job.
    {"NTC 2005", R"(metodo 1
normativa 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 20051, {1.77377676, 1.47377676, 1.62377676, 1.92377676}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.16406142}},
    // D.M. 1996, limit states: weight ×1.5, σ = (60000 + 9174.4)/40000 ± 0.15 ± 0.075,
    // max 1.95436. Face moment x: 200·(3612.5·(1.72936 − 0.152905) + 194.17) = 1.17782e6.
    {"DM 1996 SL", R"(metodo 1
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 20051, {1.8043578, 1.5043578, 1.6543578, 1.9543578}, {1177818.31, 1216649.61},
     {5.49778714, 5.49778714}, {5, 5}, {1.18060244, 1.14292164}},
    // D.M. 1996, allowable stresses: weight unfactored, σ = 51116.2/40000 ± 150000/W ±
    // 80000/W = 1.27791 ± 0.1125 ± 0.06, max 1.45041. Face moment x:
    // 200·(3612.5·1.125 + 258895.8·0.0006) = 843880. Bars: As = M/(0.9·d·σs) =
    // 843878/(0.9·55.5·2599.4) = 6.50 cm² ≤ 7 Ø10 + 2 Ø10 = 7.069 cm².
    {"DM 1996 TA", R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 45000 1500 800 0 0
)", 20051, {1.3304052, 1.1054052, 1.2254052, 1.4504052}, {843877.543, 871059.457},
     {7.06858347, 7.06858347}, {7, 7}, {0, 0}},
    // Truncated pyramid 200 x 200 to 50 x 50, 30 + 30 high. Concrete: 200·200·30 +
    // 30/3·(40000 + 2500 + 10000) = 1.725e6 cm³ = 4396.0 kg; soil over the slopes:
    // (40000·60 − 1.725e6)·1800e-6 = 1215.0 kg; σ = (60000 + 1.3·5611.0)/40000 ± 0.15 ±
    // 0.075, max 1.90736. Bars: 6 Ø10 + 2 Ø10 = 6.283 cm². The face moment is the
    // calculator's own (the weight over the slopes varies along the overhang).
    {"tronco di piramide", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
tronco 25 25 25 25 30
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 20051, {1.7573583, 1.4573583, 1.6073583, 1.9073583}, {1155259.37, 1194090.67},
     {6.28318531, 6.28318531}, {6, 6}, {1.26803065, 1.22679485}},
    // Partial contact: N = 40000 + 7951.0, e = 1.8e6/47951 = 37.54 > 200/6, u = 100 − e =
    // 62.46; σmax = 2N/(3·u·B) = 2.55896, the stress plane reaches 0 at 3u = 187.4 cm
    // (−0.1723 extrapolated to the far corners). Face moment y: p = 2.55896·(s + 102.38)/
    // 187.38 over s = 0..85, less 0.152905: 200·(0.0136565·(85³/3 + 102.38·85²/2) −
    // 0.152905·3612.5) = 1.45880e6. Bars y: 6 Ø10 + 2 Ø10 = 6.283 cm².
    {"contatto parziale", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 4
comb 2 40000 18000 0 0 0
)", 20051, {2.55895713, -0.172269321, -0.172269321, 2.55895713}, {755632.879, 1458764.2},
     {5.49778714, 6.28318531}, {5, 6}, {1.84022587, 1.08597487}},
    // Seismic: the seismic combination governs the soil, weight unfactored: N = 51116.2,
    // moments at the base Mx − Ty·60 = 540000 and My + Tx·60 = 420000, σ = 1.27791 ±
    // 0.405 ± 0.315, max 1.99791. Bending is governed by the static combination: the
    // numbers of the NTC 2018 job.
    {"sismico", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sismico 1
comb 2 60000 2000 1000 0 0
comb 4 45000 6000 3000 2000 1000
)", 20051, {1.3679052, 0.557905199, 1.1879052, 1.9979052}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.16406142}},
    // Socket of the default size: walls 50/6·(5600 + 4200 + 4·4875) − 50/6·(1575 + 2000 +
    // 4·1781.25) = 155000 cm³ = 395.0 kg on the column, ×1.3; σ = (60000 + 7951.0 +
    // 513.5)/40000 ± 0.15 ± 0.075, max 1.93661. Face moment x: 200·(3612.5·(1.71161 −
    // 0.152905) + 194.17) = 1.16500e6. The socket is designed and its results written.
    {"bicchiere", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
comb 2 60000 2000 1000 0 0
)", 20051, {1.78661431, 1.48661431, 1.63661431, 1.93661431}, {1164998.64, 1203829.94},
     {5.49778714, 5.49778714}, {5, 5}, {1.19359382, 1.15509269}},
};

void vicino(double atteso, double valore, const char* campo)
{
    EXPECT_NEAR(valore, atteso, 1e-6 * std::max(1.0, std::abs(atteso))) << campo;
}

TEST(LavoriRiferimento, RisultatiCampoPerCampo)
{
    for (const Riferimento& r : riferimenti) {
        SCOPED_TRACE(r.nome);
        // Each job's folder stays under the test's working folder for inspection.
        const std::string cartella = "lavori_riferimento/" + std::string(r.nome) + "/";
        std::filesystem::remove_all(cartella);
        const EsitoLavoro e = eseguiLavoro(r.lavoro, cartella);
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(std::any_of(e.eventi.begin(), e.eventi.end(), [&](const EventoUtente& u) {
            return u.genere == EventoUtente::Box && u.testo == caricaTesto(r.testoFinale);
        }));
        EXPECT_EQ(e.risul.progetto, 1);
        for (size_t i = 0; i < 4; ++i)
            vicino(r.vertici[i], e.risul.tensVertici[i], "tensione al vertice");
        const RisulDir* dir[2] = {&e.risul.risulDirX, &e.risul.risulDirY};
        for (int d = 0; d < 2; ++d) {
            vicino(r.momento[d], dir[d]->momentoFilo, "momento al filo");
            vicino(r.areaInf[d], dir[d]->areaInf, "area inferiore");
            vicino(r.sicurezza[d], dir[d]->sicMin, "sicurezza");
            EXPECT_EQ(dir[d]->numDritti, r.dritti[d]);
            EXPECT_EQ(dir[d]->diamDritti, 10);
        }
    }
}

std::string testoFile(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The socket of the reference job above, designed by the program's socket designer: its
// results file is written whether or not every socket check passes.
TEST(LavoriRiferimento, BicchiereProgettatoScriveIlSuoFile)
{
    const std::string cartella = "lavori_riferimento/bicchiere progettato/";
    std::filesystem::remove_all(cartella);
    const EsitoLavoro e = eseguiLavoro(R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
comb 2 60000 2000 1000 0 0
)", cartella);
    ASSERT_TRUE(e.risultati);
    ASSERT_TRUE(e.risultatiBicc);
    EXPECT_EQ(std::filesystem::file_size(RisulBicc::nomeFile(e.cartella)), 2040u);
    EXPECT_EQ(e.risulBicc.marcatore, 1234);
    // The walls as two frusta, h/3·(A1 + A2 + √(A1·A2)): 80 x 70 to 70 x 60 outside, 45 x 35
    // to 50 x 40 inside, 50 high: 244162.4 − 89163.7 = 154998.6 cm³.
    const double volume = 50.0 / 3 * (5600 + 4200 + std::sqrt(5600.0 * 4200)) -
                          50.0 / 3 * (1575 + 2000 + std::sqrt(1575.0 * 2000));
    vicino(volume, e.risulBicc.volumeCls, "volume del bicchiere");
    vicino(50, e.risulBicc.lp, "tratto di pilastro nel bicchiere");  // Hi 50 − 0 below the column
    EXPECT_GT(e.risulBicc.diamPrimo, 0);
    // The report carries the socket's checks.
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("Verifiche del bicchiere"), std::string::npos);
}

// A design from the driver leaves every document of the job and, with the option set, the
// construction drawing's DXF named after the job.
TEST(LavoriRiferimento, ProgettoScriveRelazioneRiepilogoDistintaEDxf)
{
    const std::string cartella = "lavori_riferimento/documenti/";
    std::filesystem::remove_all(cartella);
    const EsitoLavoro e = eseguiLavoro(std::string(riferimenti[0].lavoro) + "dxf 1\n", cartella);
    ASSERT_TRUE(e.risultati);
    for (const char* nome : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Lavoro.dxf"})
        EXPECT_TRUE(esisteFile(e.cartella + nome)) << nome;
    // The largest corner stress of the NTC 2018 job, 1.92378 kg/cm² = 0.1887 N/mm².
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("0.1887"), std::string::npos);
    // The bill has the drawing's lengths: no refusal, and the straight bars are listed.
    EXPECT_FALSE(std::any_of(e.eventi.begin(), e.eventi.end(),
                             [](const EventoUtente& u) { return u.testo == caricaTesto(10381); }));
    EXPECT_NE(testoFile(e.cartella + "Distinta.rtf").find("Inferiori dir. A-A"), std::string::npos);

    // Without the option no DXF is written.
    const EsitoLavoro senza = eseguiLavoro(riferimenti[0].lavoro, "lavori_riferimento/senza dxf/");
    EXPECT_FALSE(esisteFile(senza.cartella + "Lavoro.dxf"));
}

}  // namespace
