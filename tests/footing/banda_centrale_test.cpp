// The short direction's central band of a foreign code (ACI 318M-08 15.4.4.2) as the base
// tends to a square: the band tends to the whole width and gammaS = 2 / (beta + 1) to 1, so
// the layout tends to the even one of a square base (15.4.4.1), bar by bar, and its largest
// spacing with it: a base 0.1 mm longer keeps its verdicts.
#include "footing/regole_estere.h"

#include <gtest/gtest.h>

TEST(BandaCentrale, UnaBaseQuasiQuadrataPosaIFerriComeQuellaQuadrata)
{
    // 8 Ø12 along y across a base 150 x 150 on a column 17.5 cm from the right edge; cover
    // 4 cm, the bars' axes 4.6 cm from each edge: (150 - 9.2) / 7 = 20.114 cm apart.
    const Dimensioni quadrata{132.5, 17.5, 75, 75, 0, 0, 0, 0, 50, 50};
    Dimensioni lunga = quadrata;
    lunga.As += 0.01;   // 0.1 mm longer in x: beta = 150.01 / 150
    const DisposizioneBanda q = disposizioneBanda(quadrata, 2, 8, 12, 4);
    const DisposizioneBanda l = disposizioneBanda(lunga, 2, 8, 12, 4);
    ASSERT_FALSE(q.banda);
    ASSERT_TRUE(l.banda);
    EXPECT_NEAR(l.gammaS, 2 / (150.01 / 150 + 1), 1e-12);
    EXPECT_EQ(l.nBanda, 8);   // ceil(0.99997 x 8) = 8
    EXPECT_NEAR(q.passoMassimo, 140.8 / 7, 1e-9);
    EXPECT_NEAR(l.passoMassimo, q.passoMassimo, 0.01);
    const std::vector<double> pq = q.posizioni(), pl = l.posizioni();
    ASSERT_EQ(pq.size(), 8u);
    ASSERT_EQ(pl.size(), 8u);
    for (size_t i = 0; i < pq.size(); ++i)
        EXPECT_NEAR(pl[i], pq[i], 0.01) << i;
}

// A direction that lays more bars than it needs spreads the surplus where the layout stays
// least dense, not into the sides. A base 300 x 290 x 50 on a centred column: the y bars'
// band is 290 cm wide from 5 to 295 cm, its sides 5 - 4.5 = 0.5 cm wide from the cover
// lines (cover 4, Ø10). beta = 300 / 290, gammaS = 2 / (beta + 1) = 0.983051; the need 27
// cm² (largest spacing 45 cm) asks ceil(0.983051 x 27 / 0.785398) = 34 Ø10 in the band and
// ceil(0.016949 x 27 / 0.785398) = 1 beside it, on the first side by width (lround(1 x
// 0.5 / 1) = 1). Of 73 Ø10 the other 38 go to the band, where each lies 290 / 72 = 4.03 cm
// from the next; a side's second bar would lie 2 x 0.5 / 3 = 0.33 cm from the first. Before,
// the 39 bars beyond the band's 34 went to the sides, 20 and 19 of them within 0.5 cm, a
// bar every 0.026 cm.
TEST(BandaCentrale, IFerriOltreIlNecessarioNonSiAddensanoAiLati)
{
    const Dimensioni d{150, 150, 145, 145, 0, 0, 0, 0, 50, 50};
    const DisposizioneBanda b = disposizioneBanda(d, 2, 73, 10, 4, NecessitaBanda{20, 27, 45});
    ASSERT_TRUE(b.banda);
    EXPECT_NEAR(b.gammaS, 2 / (300.0 / 290 + 1), 1e-12);
    EXPECT_EQ(b.nBanda, 72);
    EXPECT_EQ(b.nPrima, 1);
    EXPECT_EQ(b.nDopo, 0);
    EXPECT_TRUE(b.bandaOk());
    EXPECT_TRUE(b.latiOk());
    // The side's bar on its cover line, 4.5 cm, and the band's first at the middle of its
    // first cell, 5 + 290 / 144 cm: the least distance between neighbours.
    EXPECT_NEAR(b.passoMinimo(), 5 + 290.0 / 144 - 4.5, 1e-9);
    EXPECT_NEAR(b.passoMassimo, 290.0 / 72, 1e-9);
}

// Sides with no room: a base 302 x 300 on a centred column has its band from 1 to 301 cm,
// within the cover lines at 4.5 and 297.5 cm (cover 4, Ø10), so no bar can lie beside it.
// Every bar lies in the band, evenly from cover line to cover line, (302 - 9) / 39 = 7.513
// cm apart, and the sides are asked for nothing. Before, the sides' share (1 - gammaS) x
// 27 cm², a bar, lay on the cover line on top of the band's last.
TEST(BandaCentrale, SenzaSpazioAiLatiLaBandaPrendeTuttiIFerri)
{
    const Dimensioni d{151, 151, 150, 150, 0, 0, 0, 0, 50, 50};
    const DisposizioneBanda b = disposizioneBanda(d, 2, 40, 10, 4, NecessitaBanda{20, 27, 45});
    ASSERT_TRUE(b.banda);
    EXPECT_TRUE(b.latiSenzaSpazio());
    EXPECT_EQ(b.nBanda, 40);
    EXPECT_EQ(b.nPrima + b.nDopo, 0);
    EXPECT_TRUE(b.bandaOk());
    EXPECT_TRUE(b.latiOk());
    EXPECT_NEAR(b.passoMinimo(), 293.0 / 39, 1e-9);
    EXPECT_NEAR(b.passoMassimo, 293.0 / 39, 1e-9);
    // The layout an earlier version recorded, 39 in the band and one beside it: its sides are
    // checked on that bar, 0.785398 cm² against (1 - gammaS) x 27 = 0.0897 cm².
    DisposizioneBanda registrata = b;
    --registrata.nBanda;
    registrata.nDopo = 1;
    EXPECT_FALSE(registrata.latiSenzaSpazio());
    EXPECT_NEAR(registrata.areaLatiRichiesta(), (1 - 2 / (302.0 / 300 + 1)) * 27, 1e-12);
    EXPECT_TRUE(registrata.latiOk());
    registrata.areaNecessaria = 300;   // a share of 0.9967 cm², which that bar falls short of
    EXPECT_FALSE(registrata.latiOk());
}
