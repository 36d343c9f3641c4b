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
