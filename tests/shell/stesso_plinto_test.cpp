// The same footing looked at another way gets the same verdicts and numbers: its
// combinations in another order, its mirror image, two more bars. Each case is a footing
// the random footings found, reduced, run by the verification driver as typed.
//
// Units of the descriptions: kg, cm, kg·m.
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The footing's description with the two lines a and b exchanged.
std::string scambiate(std::string d, const std::string& a, const std::string& b)
{
    const size_t i = d.find(a), j = d.find(b);
    EXPECT_NE(i, std::string::npos);
    EXPECT_NE(j, std::string::npos);
    d.replace(j, b.size(), a);
    d.replace(i, a.size(), b);
    return d;
}

// The footing's description with the line a made b.
std::string sostituita(std::string d, const std::string& a, const std::string& b)
{
    const size_t i = d.find(a);
    EXPECT_NE(i, std::string::npos);
    if (i != std::string::npos)
        d.replace(i, a.size(), b);
    return d;
}

}  // namespace

// A centred ultimate combination whose x section carries no action beside one that bends
// it: the section's factor is that of the combination that bends it, whichever comes
// first. The factor 60 belongs to a run where no combination gives one.
TEST(StessoPlinto, IlFattoreDiSicurezzaNonDipendeDallOrdineDelleCombinazioni)
{
    const std::string d = R"(metodo 1
progetto 0
normativa 2
approccio 0
pilastro 50 35
dimensioni 94.5 25.5 102 48 40
cls 30
terreno 35 31 1700 3.5
tensamm 1 1
ridecc 1
quota 60
comb 2 20223 0 0 0 0
comb 2 21796 4135 2560 0 0
copriferro 4.5
barre x 9 24
barre y 4 16
staffoni x 3 14
staffoni y 3 14
chiusi 1
)";
    CartellaTemporanea t;
    const EsitoLavoro a = eseguiLavoro(d, t / "avanti/");
    const EsitoLavoro b = eseguiLavoro(scambiate(d, "comb 2 20223 0 0 0 0", "comb 2 21796 4135 2560 0 0"), t / "indietro/");
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    EXPECT_GT(a.risul.risulDirX.sicMin, 60);
    EXPECT_DOUBLE_EQ(a.risul.risulDirX.sicMin, b.risul.risulDirX.sicMin);
    EXPECT_DOUBLE_EQ(a.risul.risulDirY.sicMin, b.risul.risulDirY.sicMin);
}

// A footing mirrored in y: its x section is the same rectangle, 200 wide, reaching 175 cm
// on one side of the column's axis and 25 on the other or the other way round, under the
// same face moments: the same safety factor.
TEST(StessoPlinto, LoSpecchioNonMuoveIlFattoreDiSicurezza)
{
    const std::string d = R"(metodo 1
progetto 0
normativa 3
approccio 1
pilastro 35 50
dimensioni 105 105 25 175 70
cls 30
terreno 26 17 1950 2.75
tensamm 0 0
ridecc 1
quota 100
comb 2 60856 -19798 -18390 0 0
copriferro 4.5
barre x 17 12
barre y 21 20
staffoni x 0 16
staffoni y 0 16
chiusi 0
)";
    std::string s = sostituita(d, "dimensioni 105 105 25 175 70", "dimensioni 105 105 175 25 70");
    s = sostituita(s, "comb 2 60856 -19798 -18390 0 0", "comb 2 60856 19798 -18390 0 0");
    CartellaTemporanea t;
    const EsitoLavoro a = eseguiLavoro(d, t / "diritto/");
    const EsitoLavoro b = eseguiLavoro(s, t / "specchio/");
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    EXPECT_NEAR(a.risul.risulDirX.momentoFilo, b.risul.risulDirX.momentoFilo, 1e-6);
    EXPECT_DOUBLE_EQ(a.risul.risulDirX.sicMin, b.risul.risulDirX.sicMin) << a.risul.risulDirX.sicMin;
    EXPECT_DOUBLE_EQ(a.risul.risulDirY.sicMin, b.risul.risulDirY.sicMin);
}

// A truncated pyramid whose top face is off the middle of its base in both directions,
// mirrored in x: each section is the mirror image of the other footing's, its neutral axis
// tilted the other way, and its figures are the same.
TEST(StessoPlinto, LoSpecchioDiUnTroncoNonMuoveLeSezioni)
{
    const std::string d = R"(metodo 1
progetto 0
normativa 0
approccio 0
pilastro 30 40
dimensioni 116 94 65 65 50
tronco 20 35 30 25 30
cls 25
terreno 27 18 1950 2.5
tensamm 0 0
ridecc 0
quota 100
comb 2 36492 6646 -10540 566 -4188
copriferro 6
barre x 7 14
barre y 12 24
staffoni x 0 16
staffoni y 0 16
chiusi 0
)";
    std::string s = sostituita(d, "dimensioni 116 94 65 65 50", "dimensioni 94 116 65 65 50");
    s = sostituita(s, "tronco 20 35 30 25 30", "tronco 35 20 30 25 30");
    s = sostituita(s, "comb 2 36492 6646 -10540 566 -4188", "comb 2 36492 6646 10540 -566 -4188");
    CartellaTemporanea t;
    const EsitoLavoro a = eseguiLavoro(d, t / "diritto/");
    const EsitoLavoro b = eseguiLavoro(s, t / "specchio/");
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    for (auto dir : {&RisulQuz::risulDirX, &RisulQuz::risulDirY}) {
        const RisulDir &x = a.risul.*dir, &y = b.risul.*dir;
        EXPECT_NEAR(x.momentoFilo, y.momentoFilo, 1e-6);
        EXPECT_DOUBLE_EQ(x.sicMin, y.sicMin);
        EXPECT_DOUBLE_EQ(x.tensAcciaio, y.tensAcciaio);
        EXPECT_DOUBLE_EQ(x.vEd, y.vEd);
        EXPECT_DOUBLE_EQ(x.taglioRd1, y.taglioRd1);
    }
}
