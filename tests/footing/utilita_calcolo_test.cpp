/*
 * Checks the tolerance comparison, machine epsilon and absolute value on fixed inputs.
 */
#include "footing/utilita_calcolo.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(UtilitaCalcolo, QuasiUguali)
{
    // The mean counts by magnitude: for -1000 and -1000.5 the limit is 1000.25 x 0.001, about 1,
    // above the 0.5 difference.
    struct { double a, b, tol; int atteso; } casi[] = {
        {1000, 1000.5, 0.001, 1},   // relative: 0.5 < 1000.25 x 0.001
        {1000, 1002, 0.001, 0},
        {0.5, 0.5005, 0.001, 1},    // absolute below a mean magnitude of 1
        {0.5, 0.502, 0.001, 0},
        {-1000, -1000.5, 0.001, 1},
        {3, 3, 0, 0},               // strict comparison
    };
    for (auto c : casi)
        EXPECT_EQ(quasiUguali(c.a, c.b, c.tol), c.atteso) << c.a << " " << c.b;
}

TEST(UtilitaCalcolo, EpsilonAndAbsolute)
{
    // A power of two is exact in a double, so strict equality holds.
    EXPECT_EQ(epsilonMacchina(), std::ldexp(1.0, -52));
    EXPECT_EQ(valoreAssoluto(-2.5), 2.5);
    EXPECT_EQ(valoreAssoluto(2.5), 2.5);
}
