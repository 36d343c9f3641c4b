#include "section_engine/calc_ta.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

std::unique_ptr<CalcTa> crea(SezioneProva& s)
{
    return std::make_unique<CalcTa>(&s.risul, &s.nFerri, s.pFerri.data(), s.aree.data(),
                                    &s.mat, &s.soll, &s.forma, s.opz);
}

// 30 x 50 with 4 bars of 16 mm 4 cm from each long face, n = 15, M = 10 t m. The cracked
// section by hand: b x² / 2 + n A's (x - 4) = n As (46 - x) gives x = 13.563 cm;
// I = b x³ / 3 + n A's (x - 4)² + n As (46 - x)² = 159 982 cm⁴; sigma_c = M x / I =
// 84.78 kg/cm², sigma_s = n M (46 - x) / I = 3041 kg/cm².
TEST(CalcTa, RettangoloFessuratoInFlessione)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 2600;
    s.mat.coeffOmogeneizzazione = 15;
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
    s.combinazione(0, 1000000, 0);
    auto c = crea(s);
    ASSERT_EQ(c->verifica(), 1);
    const RisulSez2& r = s.risul;
    double as = 4 * 16 * 16 * std::numbers::pi * 0.0025;
    double x = (-2 * 15 * as + std::sqrt(4 * 225 * as * as + 4 * 15 * 15 * as * 50)) / 30;
    EXPECT_NEAR(x, 13.563, 1e-3);
    double i = 30 * x * x * x / 3 + 15 * as * (x - 4) * (x - 4) + 15 * as * (46 - x) * (46 - x);
    // The neutral axis lies x below the compressed face, whichever face that is.
    double yAsse = -r.pianoC / r.pianoB;
    EXPECT_NEAR(25 - std::fabs(yAsse), x, 0.01);
    EXPECT_NEAR(r.pianoA, 0, 1e-9);
    double sMax = *std::max_element(r.valVertici.begin(), r.valVertici.end());
    double sAcc = *std::min_element(r.valPunti.begin(), r.valPunti.end());
    EXPECT_NEAR(sMax, 1e6 * x / i, 0.01);
    EXPECT_NEAR(sAcc, -15e6 * (46 - x) / i, 0.1);
    // The steel governs: 3041 / 2600 beats 84.8 / 97.5.
    EXPECT_EQ(r.combGovernante, 1);
    EXPECT_EQ(r.esitoPressoflessione, -2);
    EXPECT_NEAR(r.areaTesaMin, as, 1e-9);
    EXPECT_NEAR(r.altezzaUtileGovernante, 46, 1e-6);
}

TEST(CalcTa, SforzoNormaleNegatoECompressioneMedia)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 0;   // replaced by 1000
    s.combinazione(-150000, 0, 0);   // compression, positive once in the engine
    auto c = crea(s);
    EXPECT_EQ(s.soll.N[0], 150000);
    EXPECT_EQ(c->materialeLavoro().tensAmmAcc, 1000);
    EXPECT_EQ(s.mat.tensAmmAcc, 0);   // the caller's material stays as it was
    ASSERT_EQ(c->verifica(), 1);
    EXPECT_NEAR(s.risul.estremoTa, 100, 1e-9);   // 150 t over 1500 cm²
    EXPECT_EQ(s.risul.esitoCompressioneCentrata, 0);       // above 0.7 x 97.5
    EXPECT_NEAR(s.risul.valVertici[0], 100, 1e-6);
}

TEST(CalcTa, BaseSenzaTrazioni)
{
    // A 200 x 200 base under N = 40 t at 50 cm from the centre: beyond the core (33 cm),
    // the pressure triangle is 3 (100 - 50) = 150 cm long with a peak of
    // 2 N / (150 x 200) = 2.667 kg/cm².
    SezioneProva s;
    s.rettangolo(200, 200);
    s.opz.tipoElemento = TipoElemento::baseTerreno;
    s.nFerri = 0;
    s.combinazione(-40000, 40000 * 50, 0);
    auto c = crea(s);
    ASSERT_EQ(c->verifica(), 1);
    double sMax = *std::max_element(s.risul.valVertici.begin(), s.risul.valVertici.end());
    EXPECT_NEAR(sMax, 2 * 40000.0 / (150 * 200), 1e-4);
    ASSERT_EQ(s.risul.nVertPoligono, 2);
    EXPECT_NEAR(std::fabs(s.risul.yPoligono[0]), 50, 1e-3);   // 150 cm from the pressed edge
}

} // namespace
