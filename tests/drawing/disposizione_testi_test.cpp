// The placement rule of the drawings' texts: rectangles that cover one another or a
// dimension line, and where the texts in the way go.
#include "drawing/disposizione_testi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
RettangoloTesto rettangolo(double cx, double cy, double l, double h, double gradi = 0)
{
    const double a = gradi * std::numbers::pi / 180;
    return {cx, cy, std::cos(a), std::sin(a), l / 2, h / 2};
}

TestoDaPosare testo(RettangoloTesto r, std::vector<DirezioneTesto> direzioni = {}, int figura = -1)
{
    TestoDaPosare t;
    t.rettangolo = r;
    t.direzioni = std::move(direzioni);
    t.passo = 1;
    t.passiMassimi = 50;
    t.figura = figura;
    return t;
}
}  // namespace

TEST(RettangoliDeiTesti, SovrappostiSoloQuandoSiCopronoDavvero)
{
    struct Caso {
        const char* cosa;
        RettangoloTesto a, b;
        bool sovrapposti;
    };
    const Caso casi[] = {
        {"one inside the other", rettangolo(0, 0, 10, 2), rettangolo(1, 0, 2, 1), true},
        {"side by side, touching", rettangolo(0, 0, 10, 2), rettangolo(10, 0, 10, 2), false},
        {"stacked with a gap", rettangolo(0, 0, 10, 2), rettangolo(0, 2.1, 10, 2), false},
        {"stacked a tenth into each other", rettangolo(0, 0, 10, 2), rettangolo(0, 1.9, 10, 2), true},
        // A vertical text beside a horizontal one, half a unit apart.
        {"vertical beside horizontal", rettangolo(0, 0, 10, 2), rettangolo(6.5, 4, 10, 2, 90), false},
        {"vertical across horizontal", rettangolo(0, 0, 10, 2), rettangolo(3, 0, 10, 2, 90), true},
        // At 45 degrees their axis-aligned boxes overlap; across their baselines the centres
        // lie 2.5 * sqrt(2) = 3.54 apart, more than the two half heights 1 + 1.
        {"slanted apart", rettangolo(0, 0, 10, 2, 45), rettangolo(-2.5, 2.5, 10, 2, 45), false},
        {"slanted over", rettangolo(0, 0, 10, 2, 45), rettangolo(-1, 1, 10, 2, 45), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        EXPECT_EQ(sovrapposti(c.a, c.b), c.sovrapposti);
        EXPECT_EQ(sovrapposti(c.b, c.a), c.sovrapposti);
    }
}

TEST(RettangoliDeiTesti, UnaLineaLiAttraversaSePassaDentro)
{
    const RettangoloTesto r = rettangolo(0, 0, 10, 2);
    EXPECT_TRUE(attraversa(r, -20, 0, 20, 0));      // right through
    EXPECT_TRUE(attraversa(r, 0, -5, 0, 5));        // across
    EXPECT_TRUE(attraversa(r, 1, 0.2, 2, 0.3));     // wholly inside
    EXPECT_FALSE(attraversa(r, -20, 1, 20, 1));     // along its top edge
    EXPECT_FALSE(attraversa(r, -20, 1.5, 20, 1.5)); // above
    EXPECT_FALSE(attraversa(r, 6, -5, 6, 5));       // beside it
    EXPECT_FALSE(attraversa(r, -8, 3, -3, 0.5 + 3)); // short of its corner
    EXPECT_TRUE(attraversa(rettangolo(0, 0, 10, 2, 90), -5, 3, 5, 3));
}

TEST(DisposizioneTesti, UnTestoLiberoRestaEQuelloDopoCedeIlPosto)
{
    // "pos. 2" and "pos. 5" one over the other: the later one moves, along its way only, to
    // the nearest step clear of the first.
    const std::vector<TestoDaPosare> testi = {
        testo(rettangolo(0, 0, 10, 2), {{-1, 0}}),
        testo(rettangolo(0, 1.5, 10, 2), {{0, 1}}),
        testo(rettangolo(40, 0, 10, 2), {{1, 0}}),  // clear: stays
    };
    const std::vector<SpostamentoTesto> sp = disponiTesti(testi, {});
    EXPECT_EQ(sp[0].dx, 0);
    EXPECT_EQ(sp[0].dy, 0);
    EXPECT_EQ(sp[1].dx, 0);
    EXPECT_DOUBLE_EQ(sp[1].dy, 1);  // one step: its bottom at 1.5, clear of the other's top at 1
    EXPECT_TRUE(sp[1].libero);
    EXPECT_EQ(sp[2].dx, 0);
    EXPECT_EQ(sp[2].dy, 0);
}

TEST(DisposizioneTesti, LeLineeDiUnAltraQuotaSpingonoLeProprieNo)
{
    // A dimension's text over its own line is where it belongs; over another's it slides
    // along its own direction to the first clear step, the nearer of the two ways first.
    const std::vector<LineaOstacolo> linee = {{-20, 0, 20, 0, 0}, {3, -10, 3, 10, 1}};
    const std::vector<TestoDaPosare> testi = {
        testo(rettangolo(0, 0, 4, 2), {{1, 0}, {-1, 0}}, 0),
    };
    const std::vector<SpostamentoTesto> sp = disponiTesti(testi, linee);
    // Its right edge at 2 is clear of x = 3 already: nothing moves.
    EXPECT_EQ(sp[0].dx, 0);

    const std::vector<TestoDaPosare> sopra = {testo(rettangolo(3, 0, 4, 2), {{1, 0}, {-1, 0}}, 0)};
    const std::vector<SpostamentoTesto> s2 = disponiTesti(sopra, linee);
    // From 1..5 it must reach 3..7 (dx = 2) or -1..3 (dx = -2): right is tried first.
    EXPECT_DOUBLE_EQ(s2[0].dx, 2);
    EXPECT_EQ(s2[0].dy, 0);
}

TEST(DisposizioneTesti, SenzaPostoLiberoVaDoveCopreMeno)
{
    // Hemmed in by two fixed texts and one step of reach: no clear place, and it stays
    // where it covers one text rather than two.
    std::vector<TestoDaPosare> testi = {
        testo(rettangolo(0, 0, 10, 2)),
        testo(rettangolo(0, 3, 10, 2)),
        testo(rettangolo(0, 1.5, 10, 2), {{0, 1}, {0, -1}}),
    };
    testi[2].passiMassimi = 1;
    const std::vector<SpostamentoTesto> sp = disponiTesti(testi, {});
    EXPECT_FALSE(sp[2].libero);
    EXPECT_DOUBLE_EQ(std::fabs(sp[2].dy), 1);
    EXPECT_EQ(sp[0].dy, 0);
    EXPECT_EQ(sp[1].dy, 0);
}
