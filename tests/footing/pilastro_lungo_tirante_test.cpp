// The column's real section under a tall footing's struts, worked by hand: a turned
// rectangle's widths along each tie, the stresses plane sections give it with no tension, a
// hollow section's widths. Lengths cm, forces kg, stresses kg/cm².
#include "footing/pilastro_lungo_tirante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A 40 x 60 rectangle about its centre, 40 along x, as the section archive holds it (closed).
const std::vector<double> x40 = {-20, 20, 20, -20, -20}, y60 = {-30, -30, 30, 30, -30};

}  // namespace

// Turned 30°: along y its corners stand at 0.5 x + 0.866025 y = ±15.980762 and ±35.980762:
// the width 40 / cos 30° = 46.188022 between the inner two, falling to 0 at the outer two;
// along x at ±2.320508 and ±32.320508, the width 60 / cos 30° = 69.282032 between. The area
// is 2400 either way. Not turned, along x a rectangle 40 long and 60 wide.
TEST(PilastroLungoTirante, LarghezzeDelRettangoloRuotato)
{
    struct Caso {
        int dir;
        double gradi, interno, esterno, largo;
    };
    for (const Caso& c : {Caso{2, 30, 15.980762, 35.980762, 46.188022}, Caso{1, 30, 2.320508, 32.320508, 69.282032},
                          Caso{1, 0, 20, 20, 60}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << ", " << c.gradi << "°");
        const PilastroLungoTirante p = pilastroLungoTirante(x40, y60, c.gradi, c.dir);
        EXPECT_NEAR(p.meno, c.esterno, 1e-6);
        EXPECT_NEAR(p.piu, c.esterno, 1e-6);
        EXPECT_NEAR(p.area, 2400, 1e-9);
        EXPECT_NEAR(p.larghezza(0), c.largo, 1e-6);
        EXPECT_NEAR(p.larghezza(-c.interno), c.largo, 1e-6);
        const double oltre = (c.interno + c.esterno) / 2;
        EXPECT_NEAR(p.larghezza(oltre), c.esterno > c.interno ? c.largo / 2 : c.largo, 1e-6);
        EXPECT_NEAR(p.areaTra(0, c.esterno), 1200, 1e-9);
    }
    // The same outline not closed, or given the other way round: the same widths.
    const PilastroLungoTirante aperto = pilastroLungoTirante({-20, 20, 20, -20}, {-30, -30, 30, 30}, 30, 2);
    const PilastroLungoTirante inverso = pilastroLungoTirante({-20, -20, 20, 20}, {-30, 30, 30, -30}, 30, 2);
    for (double t : {-30.0, -10.0, 0.0, 20.0, 35.0}) {
        EXPECT_NEAR(aperto.larghezza(t), pilastroLungoTirante(x40, y60, 30, 2).larghezza(t), 1e-9) << t;
        EXPECT_NEAR(inverso.larghezza(t), aperto.larghezza(t), 1e-9) << t;
    }
    // No outline, none to bear on.
    EXPECT_EQ(pilastroLungoTirante({0, 1}, {0, 1}, 0, 1).area, 0);
    EXPECT_FALSE(pressioniSenzaTrazione(PilastroLungoTirante{}, 1000, 0));
}

// The turned rectangle along y under N 40,000 at e = 28: the part that presses lies within the
// corner's triangle, its width g (h - t), g = 46.188022 / 20, h = 35.980762. With sigma = k (t
// - tn) over the length L = h - tn the load is k g (h - t)(t - tn): its resultant at the middle
// of L, h - L/2 = e, so L = 2 (h - e) = 15.961524, tn = 20.019238; N = k g L³ / 6, the peak k L
// = 6 N / (g L²) = 407.908875. Half of N stands beyond e = 28. Within the core (e = 0) the
// stress is N / A = 16.666667 all over. e at 35.981, beyond the corner: nothing presses.
TEST(PilastroLungoTirante, SezioniPianeSenzaTrazione)
{
    const PilastroLungoTirante p = pilastroLungoTirante(x40, y60, 30, 2);
    const auto s = pressioniSenzaTrazione(p, 40000, 28);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x0, 20.019238, 1e-6);
    EXPECT_NEAR(s->x1, 35.980762, 1e-6);
    EXPECT_NEAR(s->sigma(s->x1), 407.908875, 1e-5);
    EXPECT_EQ(s->sigma(s->x0 - 0.01), 0);
    EXPECT_NEAR(s->forza(-100, 100), 40000, 1e-6);
    EXPECT_NEAR(s->momento(-100, 100), 40000 * 28.0, 1e-4);
    EXPECT_NEAR(s->taglioDaFine(20000), 28, 1e-9);
    // Towards -: the mirror image.
    const auto m = pressioniSenzaTrazione(p, 40000, -28);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->x1, -20.019238, 1e-6);
    EXPECT_NEAR(m->sigma(m->x0), 407.908875, 1e-5);

    const auto c = pressioniSenzaTrazione(p, 40000, 0);
    ASSERT_TRUE(c);
    for (double t : {-35.0, 0.0, 30.0})
        EXPECT_NEAR(c->sigma(t), 40000 / 2400.0, 1e-9) << t;
    EXPECT_FALSE(pressioniSenzaTrazione(p, 40000, 35.981));
    EXPECT_FALSE(pressioniSenzaTrazione(p, 40000, -36));
    EXPECT_FALSE(pressioniSenzaTrazione(p, 0, 0));
}

// A hollow square 60 x 60 with walls 10 thick, as the section archive lays it: the outer ring,
// a bridge to the inner one, the inner one the other way round, back over the bridge. Along x
// 60 wide within 10 of either face, 20 (two walls) between: area 2000, N / A everywhere at e = 0.
TEST(PilastroLungoTirante, SezioneCava)
{
    const std::vector<double> x = {-30, 30, 30, -30, -30, -20, -20, 20, 20, -20, -30};
    const std::vector<double> y = {-30, -30, 30, 30, -30, -20, 20, 20, -20, -20, -30};
    const PilastroLungoTirante p = pilastroLungoTirante(x, y, 0, 1);
    EXPECT_NEAR(p.area, 2000, 1e-9);
    EXPECT_NEAR(p.larghezza(-25), 60, 1e-9);
    EXPECT_NEAR(p.larghezza(0), 20, 1e-9);
    EXPECT_NEAR(p.larghezza(25), 60, 1e-9);
    const auto s = pressioniSenzaTrazione(p, 50000, 0);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->sigma(0), 25, 1e-9);
    EXPECT_NEAR(s->forza(0, 30), 25000, 1e-6);
}
