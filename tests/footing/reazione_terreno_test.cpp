// The soil's reaction under part of a base from a combination's pressure plane, the base
// lifting in part, worked by hand (kg, cm, kg/cm² in; N, mm, MPa out).
#include "footing/reazione_terreno.h"
#include "footing/verifica_punzonamento.h"

#include <gtest/gtest.h>

#include <cmath>

// A 300 x 300 base centred on the column, N = 100,000 kg, the weights 18,000 kg, under water
// that presses 0.8 kg/cm² on the base (U = 72,000 kg). The grains carry N + weights - U =
// 46,000 kg at an eccentricity along x of more than 50 cm: a triangle over the 225 cm from
// the +x edge, qg = 2 x 46,000 / (225 x 300) = 1.362963 kg/cm² there, nought along x = -75;
// their plane at x = -150 is -qg/3 = -0.454321. The corners hold it with the water's: 0.345679
// along x = -150, 2.162963 along x = +150, all above nought, yet the grains lift off the -x
// strip. The grains' integral over the part in contact (225 x 300 cm, centroid x = +37.5 cm,
// where their plane is qg/2) is 46,000 kg, the water's over the base 72,000: 118,000 kg = N +
// weights, as the soil stresses take them; less the weights, N = 981,000 N, the mean's.
TEST(ReazioneTerreno, LaBaseSiSollevaInParteSottoLAcqua)
{
    Dimensioni D;
    D.As = D.Ad = D.Bs = D.Bg = 150;
    const double qg = 2 * 46000.0 / (225 * 300), w = 0.8;
    PianoTerreno piano;
    piano.vertici[0] = piano.vertici[1] = -qg / 3 + w;
    piano.vertici[2] = piano.vertici[3] = qg + w;
    piano.pesi = 18000;
    piano.acqua = w;
    const ReazioneTerreno r = reazioneTerreno(D, 0, 100000, &piano);
    ASSERT_TRUE(r.piano);
    EXPECT_TRUE(r.parziale);
    const Punti contatto = r.inContatto(baseNelPilastro(D, 0));
    ParteInContatto c;
    double a2 = 0, sx = 0;
    for (int i = 0; i + 1 < contatto.n(); ++i) {
        const double k = contatto.x[i] * contatto.y[i + 1] - contatto.x[i + 1] * contatto.y[i];
        a2 += k;
        sx += (contatto.x[i] + contatto.x[i + 1]) * k;
    }
    c.area = std::fabs(a2) / 2;
    c.x = sx / (3 * a2);
    EXPECT_NEAR(c.area, 2250.0 * 3000, 1e-3);
    EXPECT_NEAR(c.x, 375, 1e-9);
    EXPECT_NEAR(r.graniDentro(c), 46000 * 9.81, 1e-6);
    const double Ab = 9e6;
    EXPECT_NEAR(r.graniDentro(c) + r.acqua * Ab, 118000 * 9.81, 1e-6);
    EXPECT_NEAR(r.graniDentro(c) + Ab * (r.acqua - r.pesi), 100000 * 9.81, 1e-6);
    EXPECT_NEAR(r.dentroParziale(Ab, c), 100000 * 9.81, 1e-6);
    // Where the grains lift the water's pressure alone; where they press, the plane's.
    EXPECT_NEAR(r.pressione(-1000, 0), w * 0.0981, 1e-12);
    EXPECT_NEAR(r.pressione(1500, 0), (qg + w) * 0.0981, 1e-12);
    // Grains pressing at every corner: the whole base in contact.
    piano.vertici[0] = piano.vertici[1] = w + 0.01;
    EXPECT_FALSE(reazioneTerreno(D, 0, 100000, &piano).parziale);
}
