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
