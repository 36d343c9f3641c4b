// The shear of an overhang lifted off the soil, through the whole run: three jobs whose y
// overhang hogs, each with its base 0.1 mm wider. A hogging overhang's shear is carried by
// its top bars, d = h - c' - phi'/2; these have none across y, so d is the depth they would
// take below the cover, h - c, whatever the principal axes of the section make of the
// 0.1 mm (the depth fell to the bottom bars' height, 5.10 cm in a 95 cm footing). The NTC
// 2018 job of the fault report carried a 90 x 90 socket standing 25 cm past the base's -x and
// -y edges, which no calculation takes now: its overhang is lifted the same without it.
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
    const char* nome;
    std::string descrizione;   // with "%B" for the base's As
    const char* base;
    const char* piuLarga;
    double d;                  // h - c
    const char* riga;          // the report's line of the y shear's depth
};

std::string conBase(std::string s, const char* As)
{
    s.replace(s.find("%B"), 2, As);
    return s;
}

}  // namespace

TEST(TaglioSollevato, TheDepthOfALiftedOverhangsShearDoesNotJumpOnATenthOfAMillimetre)
{
    const Caso casi[] = {
        {"ACI 318-05, 95 - 3", R"(metodo 1
normativa 105
approccio 0
pilastro 50 30
dimensioni %B 90 304.5 15.5 95
terreno 35.3 23.5 1800 3.28
quota 100
estero 28 40
copriferro 3
comb 2 28000.0 -2721.0 0.0 3217.9 1623.4
comb 2 83081.0 0.0 31540.1 4965.7 -7199.9
comb 3 55871.9 0.0 -3775.3 4704.5 0.0
comb 3 120059.0 0.0 0.0 4087.5 -11979.0
progetto 0
barre x 19 14
staffoni x 2 12
barre y 12 14
chiusi 1
)",
         "90", "90.01", 92, "d=92.00 cm; bw="},
        {"ACI 318-08, 70 - 5", R"(metodo 1
normativa 108
approccio 0
pilastro 30 40
dimensioni %B 174 285 25 70
terreno 26.8 23.4 1900 1.8
quota 0
estero 28 60
copriferro 5
comb 2 95851.9 0.0 0.0 0.0 1021.8
comb 3 115450.2 0.0 -16781.6 0.0 0.0
comb 3 31264.6 -2045.3 0.0 0.0 -665.5
progetto 0
barre x 17 12
staffoni x 2 12
piegati x 8 16 0
barre y 6 20
piegati y 6 16 0
chiusi 0
)",
         "16", "16.01", 65, "d=65.00 cm; bw="},
        {"NTC 2018, 45 - 5", R"(metodo 1
normativa 3
approccio 1
dimensioni %B 330 220 20 45
terreno 34.7 27.7 2000 3.96
quota 100
cls 35
copriferro 5
comb 2 133362.3 0.0 0.0 8514.3 1234.9
sle 1
ambiente 0
sensibile 1
progetto 0
barre x 8 12
barre y 26 20
chiusi 1
)",
         "20", "20.01", 40, "d=40.00 cm; bw="},
    };
    CartellaTemporanea t;
    int lavori = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* As : {c.base, c.piuLarga}) {
            SCOPED_TRACE(As);
            const EsitoLavoro e = eseguiLavoro(conBase(c.descrizione, As), t / ("lavori" + std::to_string(++lavori) + "/"));
            ASSERT_TRUE(e.risultati);
            const RisulDir& y = e.risul.risulDirY;
            EXPECT_LT(y.momentoNegativo, 0);
            EXPECT_NEAR(y.altezzaUtileTaglio, c.d, 1e-9);
            EXPECT_EQ(y.rhoL, 0);
            EXPECT_TRUE(e.nelRiepilogo(c.riga)) << e.riepilogo;
        }
    }
}
