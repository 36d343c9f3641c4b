#include "section_engine/sezione_analizzata.h"

#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using std::numbers::pi;

// An L of two 10 cm legs, 40 cm long, corner at the origin: A = 400 + 300 = 700 cm²,
// centroid (400 x 5 + 300 x 25) / 700 = 95/7 on both axes. About it, by the parallel
// axes: Ixy = 400 (5 - 95/7)(20 - 95/7) + 300 (25 - 95/7)(5 - 95/7) = -2520000/49, and
// Ix = Iy = 10 x 40³/12 + 400 (45/7)² + 30 x 10³/12 + 300 (60/7)², so the principal
// axes lie at 45°.
TEST(SezioneAnalizzata, CostantiEAssiPrincipaliDiUnaL)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 40}, {10, 40}, {10, 10}, {40, 10}, {40, 0}});
    const SezioneAnalizzata a = analizzaSezione(s.forma, 120);
    EXPECT_EQ(a.nVertici, 7);
    EXPECT_EQ(a.nLati, 6);
    EXPECT_NEAR(a.areaPoligono, 700, 1e-9);
    EXPECT_EQ(a.area, a.areaPoligono);
    EXPECT_NEAR(a.xg, 95.0 / 7, 1e-12);
    EXPECT_NEAR(a.yg, 95.0 / 7, 1e-12);
    const double i = 10 * 64000 / 12.0 + 400 * 2025 / 49.0 + 30 * 1000 / 12.0 + 300 * 3600 / 49.0;
    EXPECT_NEAR(a.ix, i, 1e-6);
    EXPECT_NEAR(a.iy, i, 1e-6);
    EXPECT_NEAR(a.ixy, -2520000 / 49.0, 1e-6);
    EXPECT_NEAR(a.alfa, pi / 4, 1e-12);
    EXPECT_FALSE(a.circolare());
}

// A circle and a ring carry their exact areas, pi r² and pi (r² - (r - s)²), not their
// polygons'; a ring without an outline still has room for one point.
TEST(SezioneAnalizzata, AreeEsatteDelleFormeTonde)
{
    SezioneProva s;
    s.cerchio(20);
    const SezioneAnalizzata c = analizzaSezione(s.forma, 120);
    EXPECT_TRUE(c.circolare());
    EXPECT_DOUBLE_EQ(c.area, 400 * pi);
    EXPECT_LT(c.areaPoligono, c.area);
    EXPECT_GT(c.areaPoligono, 0.99 * c.area);
    EXPECT_NEAR(c.xg, 0, 1e-9);
    EXPECT_NEAR(c.yg, 0, 1e-9);
    EXPECT_EQ(c.alfa, 0);

    FormaSez anello;
    anello.tipoSezione = sezCircolareCava;
    anello.nVertici = 0;
    anello.base = 20;
    anello.spessoreSup = 5;
    const SezioneAnalizzata r = analizzaSezione(anello, 120);
    EXPECT_DOUBLE_EQ(r.area, (400 - 225) * pi);
    EXPECT_EQ(r.areaPoligono, 0);
    EXPECT_EQ(r.contorno.size(), 1u);
}
