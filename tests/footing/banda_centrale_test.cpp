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

// The bars a short direction lays beyond its need go where they keep each side no denser
// than the band: by need the sides are half as dense as the band ((1 - gammaS) / 2 of it
// over (L - B) / 2 against gammaS of it over B, 15.4.4.2), so bars crammed on the sides could
// not be built. Base L = 300 in x, column at its centre, the y bars (direction 2) across the
// 300 cm, the band B wide about the column; Ø12, 1.1310 cm² each, cover 4 cm, their axes
// 4.6 cm from each edge.
TEST(BandaCentrale, LeBarreOltreIlNecessarioVannoDoveNessunLatoEPiuFittoDellaBanda)
{
    const struct {
        const char* caso;
        double B;          // the short side (cm)
        int n;             // Ø12 laid
        double necessaria; // As,need (cm²; negative: the bars laid stand for it)
        int nBanda, nPrima, nDopo;
        double passoMinimo;   // the least distance between neighbouring bars (cm)
    } casi[] = {
        // B = 290: gammaS = 2 / (300 / 290 + 1) = 0.98305; band ceil(0.98305 x 20 / 1.1310) =
        // ceil(17.38) = 18, sides ceil(0.01695 x 20 / 1.1310) = 1, on the side before (each
        // 0.4 cm wide, lround(0.5) = 1), at its cover line 4.6; the other 5 in the band, 23
        // at the middles of its 290 / 23 = 12.609 cm cells, the first at 5 + 6.304: 6.704 cm
        // from the side's bar (a bar the sides need, nearer than the band's spacing but never
        // than half of it). Before: 18, 3, 3, 0.16 cm apart (2 x 0.4 / 5).
        {"290 x 300, 24 bars on 20 cm²", 290, 24, 20, 23, 1, 0, 0.4 + 290.0 / 23 / 2},
        // The bars standing for the need: ceil(0.98305 x 100) = 99 in the band; the one left,
        // alone on its 0.4 cm side (2 x 0.4 = 0.8 cm), would be denser than the band's
        // 290 / 99: in the band too, 100 at 2.9 cm.
        {"290 x 300, 100 bars standing for the need", 290, 100, -1, 100, 0, 0, 2.9},
        // B = 150, beta = 2: gammaS = 2 / 3; band ceil(4 / 1.1310) = 4 (37.5 cm apart), sides
        // ceil(2 / 1.1310) = 2, one on each 70.4 cm side (2 x 70.4 = 140.8 cm); the other 10
        // one at a time on a side that stays no denser than the band, else in the band: the
        // 2nd on each side (2 x 70.4 / 3 = 46.93 >= 37.5), band 5 and 6 (a 3rd, 28.16, is
        // denser than 30 and than 37.5), the 3rd on each side (28.16 >= 25), band 7 and 8 (a
        // 4th, 20.11, < 21.43), the 4th on each side (20.11 >= 18.75). Band 8 at 150 / 8 =
        // 18.75, sides 4 at 20.11. Before: 4, 6, 6, the sides 2 x 70.4 / 11 = 12.8 apart.
        {"1:2, 16 bars on 6 cm²", 150, 16, 6, 8, 4, 4, 150.0 / 8},
        // The bars standing for the need: ceil(2 / 3 x 16) = 11 in the band (13.64 apart), the
        // other 5 by the sides' widths, lround(2.5) = 3 and 2 (28.16 and 46.93 apart): no
        // denser than the band, laid as they were.
        {"1:2, 16 bars standing for the need", 150, 16, -1, 11, 3, 2, 150.0 / 11},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const Dimensioni d{150, 150, c.B / 2, c.B / 2, 0, 0, 0, 0, 50, 50};
        const DisposizioneBanda b = disposizioneBanda(d, 2, c.n, 12, 4, {c.necessaria, 0, 0});
        ASSERT_TRUE(b.banda);
        EXPECT_EQ(b.nBanda, c.nBanda);
        EXPECT_EQ(b.nPrima, c.nPrima);
        EXPECT_EQ(b.nDopo, c.nDopo);
        EXPECT_NEAR(b.passoMinimo(), c.passoMinimo, 1e-9);
        EXPECT_TRUE(b.bandaOk());
        EXPECT_TRUE(b.latiOk());
    }
}
