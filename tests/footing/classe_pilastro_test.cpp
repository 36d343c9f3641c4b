// The readings of u0 the report prints for a column off its near edges are the lengths the
// check measured and weighed, each at the place the edges it took back give it.
#include "footing/classe_pilastro.h"
#include "footing/memoria_perimetri.h"

#include <gtest/gtest.h>

namespace {

// A base 2000 x 1600 mm clockwise from its top-left corner: edge 0 the top (along x, across
// c1 of a corner column at the top-right corner), 1 the right, 2 the bottom, 3 the left.
FormaPunzonamento forma(int32_t posizione, std::vector<uint8_t> bordi)
{
    FormaPunzonamento f;
    f.posizione = posizione;
    for (auto [x, y] : {std::pair{-1000.0, 800.0}, {1000.0, 800.0}, {1000.0, -800.0}, {-1000.0, -800.0}})
        f.base.aggiungi(x, y);
    f.base.chiudi();
    f.bordiToccati = std::move(bordi);
    return f;
}

// The rectangle's closed forms, which a reading the check did not weigh keeps.
ClasseLetta rettangolo()
{
    ClasseLetta c;
    c.u0Angolo = 1, c.u0Bordo1 = 2, c.u0Bordo2 = 3, c.u0Intero = 4, c.u0Bordo = 5, c.u0Staccato = 6;
    c.pesiU0 = {0.1, 0.2, 0.3, 0.4};
    return c;
}

}  // namespace

TEST(ClassePilastro, LeLettureDiU0SonoQuelleDellaVerifica)
{
    // A corner column off the top edge by w1 = 0.4 and the right one by w2 = 0.3: both back
    // (0.6 x 0.7), the top one only (0.6 x 0.3), the right one only (0.4 x 0.7), none (0.4 x
    // 0.3).
    ClasseLetta c = rettangolo();
    lettureMisurateU0(c, forma(pilastroAngolo, {1, 1, 0, 0}),
                      {{3, 0, 0.12, 1000}, {3, 1, 0.18, 700}, {3, 2, 0.28, 600}, {3, 3, 0.42, 500}}, 640);
    EXPECT_EQ(c.u0Angolo, 500);
    EXPECT_EQ(c.u0Bordo1, 700);
    EXPECT_EQ(c.u0Bordo2, 600);
    EXPECT_EQ(c.u0Intero, 1000);
    EXPECT_EQ(c.pesiU0, (std::array<double, 4>{0.42, 0.18, 0.28, 0.12}));
    EXPECT_EQ(c.u0Staccato, 640);

    // Off the top edge only, on the right one: the strip to it is never counted; the
    // readings the check did not weigh keep their places with no weight.
    c = rettangolo();
    lettureMisurateU0(c, forma(pilastroAngolo, {1, 1, 0, 0}), {{1, 0, 0.4, 750}, {1, 1, 0.6, 500}}, 600);
    EXPECT_EQ(c.u0Angolo, 500);
    EXPECT_EQ(c.u0Bordo2, 750);
    EXPECT_EQ(c.u0Bordo1, 2);
    EXPECT_EQ(c.u0Intero, 4);
    EXPECT_EQ(c.pesiU0, (std::array<double, 4>{0.6, 0, 0.4, 0}));

    // An edge column off the top edge by w = 0.25: the strip left out (0.75), the whole
    // outline (0.25).
    c = rettangolo();
    lettureMisurateU0(c, forma(pilastroBordo, {1, 0, 0, 0}), {{1, 0, 0.25, 1200}, {1, 1, 0.75, 900}}, 975);
    EXPECT_EQ(c.u0Bordo1, 900);
    EXPECT_EQ(c.u0Intero, 1200);
    EXPECT_EQ(c.u0Bordo, 975);

    // Lengths of an edge the class does not weigh (the bottom one), or u0 of one length: the
    // rectangle's readings stay.
    for (const std::vector<TermineU0>& t : {std::vector<TermineU0>{{4, 0, 0.5, 800}, {4, 4, 0.5, 700}}, std::vector<TermineU0>{}}) {
        c = rettangolo();
        lettureMisurateU0(c, forma(pilastroBordo, {1, 0, 0, 0}), t, 750);
        EXPECT_EQ(c.u0Bordo1, 2);
        EXPECT_EQ(c.u0Bordo, 5);
    }
}
