// The foreign rules on a footing's bars travel beside the results image and come back as
// the check worked them; results without them, or with a damaged list, have none.
#include "data/dati_arma_quz.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Base 180 x 120 x 100 cm, 10 Ø12 each way at cover 4 cm (the y bars on the x ones), the
// need of the y bars 30 cm², of the x bars not known. ACI 318M-08:
//   x bars, across the 120 cm: b h = 120 x 100 = 12,000 cm², (120 - 2 x 4) / 9 = 12.444 cm
//     apart, no band (15.4.4.2(a): parallel to the long side), dt = 100 - 4 - 0.6 = 95.4;
//   y bars, across the 180 cm: b h = 18,000 cm², the short direction's band, beta = 1.5,
//     gammaS = 2 / 2.5 = 0.8 (eq. 15-1), spacing the band's and sides' largest; dt = 100 -
//     5.2 - 0.6 = 94.2.
TEST(RegoleRegistrate, RegistrateConIRisultati)
{
    const Dimensioni d{90, 90, 60, 60, 0, 0, 0, 0, 100, 100};
    DatiArmaQuz arma(nullptr);
    arma.copriferro = 4;
    for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
        a->numDritti = 10;
        a->diamDritti = 12;
    }
    Materiale m;
    m.fck = 285.52;
    m.fyk = 4282.81;
    m.beta1 = 0.85;
    RisulQuz r;
    registraRegoleEstere(r, d, FormaPlinto::parallelepipedo, arma, m, {-1, 30});
    const auto letti = regoleEstereDi(r);
    ASSERT_TRUE(letti);
    const RegoleEstere& x = (*letti)[0];
    const RegoleEstere& y = (*letti)[1];
    const double As = 10 * std::numbers::pi * 1.44 / 4;
    EXPECT_NEAR(x.minima.area, As, 1e-9);
    EXPECT_DOUBLE_EQ(x.minima.areaLorda, 12000);
    EXPECT_NEAR(x.minima.passo, 112.0 / 9, 1e-9);
    EXPECT_FALSE(x.minima.passoBanda);
    EXPECT_FALSE(x.banda.banda);
    EXPECT_DOUBLE_EQ(y.minima.areaLorda, 18000);
    EXPECT_TRUE(y.banda.banda);
    EXPECT_DOUBLE_EQ(y.banda.gammaS, 0.8);
    EXPECT_DOUBLE_EQ(y.banda.necessita.areaRichiesta, 30);
    EXPECT_TRUE(y.minima.passoBanda);
    EXPECT_EQ(y.minima.passo, y.banda.passoMassimo);
    EXPECT_TRUE(x.deformazione.barre);
    EXPECT_NEAR(x.deformazione.dt, 95.4, 1e-9);
    EXPECT_NEAR(y.deformazione.dt, 94.2, 1e-9);
    // As worked on the bars, field by field.
    const RegoleEstere q = regoleEstere(d, FormaPlinto::parallelepipedo, 2, arma, m, 30);
    EXPECT_EQ(y.banda.nBanda, q.banda.nBanda);
    EXPECT_EQ(y.banda.nPrima + y.banda.nDopo, 10 - q.banda.nBanda);
    EXPECT_EQ(y.banda.inizio, q.banda.inizio);
    EXPECT_EQ(y.deformazione.epsT, q.deformazione.epsT);

    EXPECT_FALSE(regoleEstereDi(RisulQuz{}));
    // A flag neither 0 nor 1, a count of bars not whole or below 0, a list cut short, a
    // version not known.
    const struct {
        size_t i;
        double v;
    } guasti[] = {{6, 2}, {8, 0.5}, {33, 1.5}, {34, -1}, {0, 2}};
    for (const auto& g : guasti) {
        RisulQuz guasto = r;
        guasto.aggiunti["REGOLE_ESTERE"][g.i] = g.v;
        EXPECT_FALSE(regoleEstereDi(guasto)) << g.i;
    }
    RisulQuz corto = r;
    corto.aggiunti["REGOLE_ESTERE"].pop_back();
    EXPECT_FALSE(regoleEstereDi(corto));
}
