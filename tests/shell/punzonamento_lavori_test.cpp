// Punching through the whole run: footings typed as an engineer types them, run by the
// design driver, judged from the results file and the results summary. NTC 2018,
// Approach 2, the built-in C25/30 (fck = 0.83 x 30 = 24.9 MPa, fcd = 0.85 fck / 1.5 =
// 14.11 MPa), cover 4 cm, the 30 x 30 column; vRd,max = 0.4 nu fcd with nu = min(0.5,
// 0.6 (1 - 24.9/250)) = 0.5 gives 2.822 MPa (EN 1992-1-1 6.4.5(3)).
//
// Units of the descriptions: kg, cm, kg·m.
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;
const std::string positive = "VERIFICHE TUTTE POSITIVE";

struct Punzonamento : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione,
                       const std::function<void(FormaProva&)>& prima = {})
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"), prima);
    }
};

std::string formatta2(const char* f, double a, double b)
{
    char s[200];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}

}  // namespace

// EN 1992-1-1 6.4.5(3): along the column vEd = beta VEd / (u0 d) <= vRd,max with the beta
// of 6.4.3, eq. 6.39 on the basic control perimeter u1 at 2d with the column's MEd / VEd.
// A 400 x 400 x 65 base, 12 Ø16 each way: d = (dx + dy)/2 = 650 - 40 - 16 = 594 mm; the
// perimeter at 2d = 1188 mm lies inside the base (150 + 1188 < 2000), so
//   u1 = 4 x 300 + 2 pi 2d = 8664.42 mm,
//   W1 = c1²/2 + c1 c2 + 4 c2 d + 16 d² + 2 pi d c1 = 7,612,839.6 mm² (eq. 6.41),
//   beta = 1 + k (MEd / VEd) u1 / W1 with k = 0.6 (Table 6.1, c1/c2 = 1),
//   u0 = 1200 mm, VEd,red = VEd (1 - 300² / 4000²) (the soil under the column, 6.4.4(2)).
// N = 156 t, My = 60 t·m: VEd = 1,530,360 N, MEd = 588.6e6 N·mm, beta = 1.262646,
//   vEd = 1.262646 x 1,521,751.7 / (1200 x 594) = 2.69561 MPa < 2.822 (u0's own outline,
//   W0 = 135,000 mm², gave beta 3.06 and 6.5 MPa: "too thin").
// N = 40 t, My = 60 t·m: with the weights the resultant leaves the kern (e = 60 / 66 m >
//   B/6), partial contact; beta still takes VEd whole: MEd / VEd = 1500 mm, beta =
//   2.024320, vEd = 2.024320 x 390,192.75 / 712,800 = 1.10813 MPa.
// (Both need punching bars at the critical perimeter, which this verification has not:
// that check fails; the one along the column passes.)
TEST_F(Punzonamento, LungoIlPilastroIlBetaDelPerimetroDiBase)
{
    struct Caso {
        double n, beta, vEd;
    };
    for (Caso k : {Caso{156000, 1.262646, 2.69561}, Caso{40000, 2.024320, 1.10813}}) {
        SCOPED_TRACE(k.n);
        const EsitoLavoro e = esegui("metodo 1\nnormativa 3\napproccio 1\n"
                                     "dimensioni 200 200 200 200 65\nterreno 30 20 1800 2.5\n"
                                     "comb 2 " + std::to_string(k.n) + " 0 60000 0 0\n"
                                     "progetto 0\nbarre x 12 16\nbarre y 12 16\n");
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        EXPECT_NEAR(r.dPunz, 594, 1e-9);
        const RisulPunz& u0 = r.punzU0;
        EXPECT_NEAR(u0.u, 1200, 1e-9);
        EXPECT_NEAR(u0.uBeta, 1200 + 4 * pi * 594, 1e-6);
        EXPECT_NEAR(u0.w12[1], 7612839.6, 0.1);
        EXPECT_NEAR(u0.k12[1], 0.6, 1e-12);
        EXPECT_NEAR(u0.beta, k.beta, 1e-6);
        EXPECT_NEAR(u0.vEdTens, k.vEd, 1e-5);
        EXPECT_EQ(r.spessoreInsuffPunz, 0);
        EXPECT_TRUE(e.nelRiepilogo(formatta2("vEd=β*VEd rid/(u0*d)=%.4f N/mm² < vRd max (β=%.4f in u0)  =>VERIFICA "
                                             "POSITIVA", k.vEd, k.beta)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta2("β=%.4f: quello del perimetro di base u1=%.0f mm", k.beta, 1200 + 4 * pi * 594)))
            << e.riepilogo;
    }
}
