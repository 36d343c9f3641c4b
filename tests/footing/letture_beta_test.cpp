// The readings of beta the report prints, worked from a stored perimeter and the footing's
// geometry values alone.
#include "footing/letture_beta.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_punz.h"

#include <gtest/gtest.h>

// A corner column 40 x 40 cm off both its edges (w1 = w2 = 0.5), its own moment Mx = 50e6
// N·mm across the edge perpendicular to c1, outwards, VEd,red = 500,000 N, u = 2000 mm, u* =
// 1600 mm (u/u* = 1.25), W1 = 1e6 mm², k1 = 0.5 kept. Eq. 6.39's term is k M u / (V W) =
// k x 0.2: corner reading max(1.25; 1 + 0.5 x 0.2) = 1.25; edge reading on the edge across
// c1, k of c1/2c2 = 200/400 (Table 6.1: 0.45), max(1.25; 1.09) = 1.25; on the edge across
// c2 the moment runs along it, u/u* + 0.09 = 1.34; inner reading, k of 400/400 (0.6), 1.12.
// Each weighs 0.25.
TEST(LettureBeta, AngoloStaccatoOgniLetturaConISuoiTermini)
{
    RisulPunz p;
    p.posizione = pilastroAngolo;
    p.mEd = {50e6, 0};
    p.k12 = {0.5, -1};
    p.w12 = {1e6, -1};
    p.beta = 1.25;
    GeometriaBeta g{2000, 1600, 500000, 200, 0, {0.5, 0.5}, 400, 400, false};
    const LettureBeta l = lettureBeta(p, g);
    ASSERT_EQ(l.forma, FormaBeta::angoloStaccato);
    const double attesi[4] = {1.25, 1.25, 1.34, 1.12}, k[4] = {0, 0.45, 0.45, 0.6};
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(l.letture[x].peso, 0.25);
        EXPECT_NEAR(l.letture[x].valore, attesi[x], 1e-12);
        EXPECT_FALSE(l.letture[x].ricavata);
        if (x > 0) {
            EXPECT_NEAR(l.letture[x].termini.k[0], k[x], 1e-12);
        }
    }
    EXPECT_NEAR(l.termine[0], 0.1, 1e-12);
    EXPECT_FALSE(l.eq639Oltre);  // 1.1 below u/u*
}

// An edge column 0.5 off its edge whose inner reading needs W2, which the record does not
// keep (the check took no term along c2): the inner reading is what the stored beta leaves
// it, (1.3 - 0.5 x 1.25) / 0.5 = 1.35, next to the edge reading u/u* = 1.25 (Mx inwards).
TEST(LettureBeta, BordoStaccatoSenzaWLetturaRicavataDalBeta)
{
    RisulPunz p;
    p.posizione = pilastroBordo;
    p.mEd = {-30e6, 10e6};
    p.k12 = {-1, -1};
    p.w12 = {1e6, -1};
    p.beta = 1.3;
    GeometriaBeta g{2000, 1600, 500000, 200, 0, {0.5, 0}, 400, 400, false};
    const LettureBeta l = lettureBeta(p, g);
    ASSERT_EQ(l.forma, FormaBeta::bordoStaccato);
    EXPECT_NEAR(l.letture[0].valore, 1.25, 1e-12);
    EXPECT_TRUE(l.letture[3].ricavata);
    EXPECT_NEAR(l.letture[3].valore, 1.35, 1e-12);
}
