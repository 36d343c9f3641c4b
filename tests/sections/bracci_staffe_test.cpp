#include "sections/bracci_staffe.h"
#include "sections/forma_sez.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
constexpr double retto = std::numbers::pi / 2;

// Legs of a section for a direction, with only the leg counts and tie counts given.
int legs(const FormaSez& f, double angolo, double s, int nb1, int nb2, int t1 = 0, int t2 = 0)
{
    return calcNumBracciStaffe(angolo, f, s, nb1, nb2, 0, 0, 0, 3, 0, 0, t1, 0, t2, 0, 0, 0);
}
}

TEST(BracciStaffe, RectangleCountsTheLegsOfTheDirection)
{
    FormaSez r;   // 30 x 60
    EXPECT_EQ(legs(r, 0, 20, 2, 3), 4);
    EXPECT_EQ(legs(r, retto, 20, 2, 3), 6);
    EXPECT_EQ(legs(r, retto, 20, 2, 0), 2);
    EXPECT_EQ(legs(r, 0, 20, 0, 0), 0);
    EXPECT_EQ(legs(r, 0, 31, 2, 3), 0);          // base below the minimum: no legs, no ties
    EXPECT_EQ(legs(r, 0, 31, 2, 3, 5, 5), 0);
    r.angoloRotazione = 90;                      // turned: the directions swap
    EXPECT_EQ(legs(r, 0, 20, 2, 3), 6);
    EXPECT_EQ(legs(r, 0, 20, 2, 3, 1, 4), 10);
}

TEST(BracciStaffe, TiesByCountBySpacingAndByLargestSpacing)
{
    FormaSez r;   // base 30, cover 3: 24 cm between covers across the first direction
    auto conta = [&r](int modo, int t, double p, uint8_t imposto, double pMax) {
        return calcNumBracciStaffe(0, r, 10, 1, 1, 0, 0, modo, 3, imposto, pMax, t, p, 0, 0, 0, 0);
    };
    EXPECT_EQ(conta(0, 2, 0, 0, 0), 4);
    EXPECT_EQ(conta(1, 2, 10, 0, 0), 4);          // trunc(24 / 10) = 2
    EXPECT_EQ(conta(1, 0, 10, 1, 5), 6);          // at most 5 apart: trunc(24 / 5) = 4
    EXPECT_EQ(conta(0, 7, 0, 1, 5), 9);           // more ties than the spacing asks stay
    EXPECT_EQ(conta(0, 1, 0, 1, 0), 3);           // a largest spacing of 0 imposes nothing
}

TEST(BracciStaffe, OtherShapes)
{
    FormaSez cerchio;
    cerchio.tipoSezione = sezCircolare;
    cerchio.base = 20;
    EXPECT_EQ(calcNumBracciStaffe(0.3, cerchio, 100, 4, 4, 0, 0, 0, 3, 1, 5, 9, 0, 9, 0, 0, 0), 2);

    FormaSez l;
    l.tipoSezione = sezL;   // upright 30 x 60, bottom leg 45 wide and 10 thick
    auto legsL = [&l](double angolo, double s, int nb3, int nb4, int t3) {
        return calcNumBracciStaffe(angolo, l, s, 1, 0, nb3, nb4, 0, 3, 0, 0, 0, 0, 0, 0, t3, 0);
    };
    EXPECT_EQ(legsL(retto, 5, 2, 0, 1), 5);
    EXPECT_EQ(legsL(retto, 5, 0, 1, 0), 2);
    EXPECT_EQ(legsL(retto, 12, 2, 0, 1), 0);     // the 10 cm leg is too thin

    FormaSez trapezio;
    trapezio.tipoSezione = sezTrapezoidale;      // 55 over 45, 60 high
    EXPECT_EQ(legs(trapezio, 0, 50, 3, 3), 0);
    EXPECT_EQ(legs(trapezio, 0, 40, 3, 3, 5, 5), 2);
}
