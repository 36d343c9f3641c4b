/*
 * Checks array helpers on small literal arrays: extremes, two sorts and a nearest-point search.
 * Every test builds its own data, so they can run in any order.
 */
#include "foundation/punto2d.h"
#include "foundation/vettori.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Vettori, ExtremesReturnTheFirstOfEqualValues)
{
    const double a[] = {3, 7, 7};
    const double b[] = {5, 2, 2, 9};
    const double uno[] = {-4};
    EXPECT_EQ(massimoVettore(a, 3), 7);
    EXPECT_EQ(minimoVettore(b, 4), 2);
    EXPECT_EQ(massimoVettore(uno, 1), -4);
    EXPECT_EQ(minimoVettore(uno, 1), -4);
    EXPECT_EQ(massimoVettore(b, 4), 9);
    EXPECT_EQ(minimoVettore(a, 3), 3);
}

TEST(Vettori, ExtremesOfNoValuesAreZeroAndReadNothing)
{
    // A null array shows that nothing is read.
    EXPECT_EQ(massimoVettore(nullptr, 0), 0.0);
    EXPECT_EQ(minimoVettore(nullptr, 0), 0.0);
    // A negative count is taken as empty, like zero.
    EXPECT_EQ(massimoVettore(nullptr, -3), 0.0);
}

TEST(Vettori, SortsKeepEqualValuesInOrder)
{
    double v[] = {3, 1, 2, 1, -5};
    ordinaValori(v, 5);
    EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{-5, 1, 1, 2, 3}));

    double w[] = {3, 1, 2, 1};
    int indici[] = {0, 1, 2, 3};
    // The indices move with their values: the two 1s come from places 1 and 3 and keep that order,
    // giving 1, 3, 2, 0.
    ordinaIndici(w, indici, 4);
    EXPECT_EQ(std::vector<double>(w, w + 4), (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(indici, indici + 4), (std::vector<int>{1, 3, 2, 0}));
}

TEST(Vettori, CercaPuntoVicino)
{
    Punto2D a{0, 0}, b{3, 4}, c{-3, 4}, d{10, 10};
    const Punto2D* punti[] = {&a, &b, &c, &d};
    // The result is a position counted from 1, and 0 when no point lies within the last argument.
    EXPECT_EQ(cercaPuntoVicino(0, 4, punti, 4, 5), 3);   // b and c equally near: the later
    EXPECT_EQ(cercaPuntoVicino(0, 1, punti, 4, 5), 1);
    // The point (10, 10) is about 1.41 away, inside 1.5.
    EXPECT_EQ(cercaPuntoVicino(9, 9, punti, 4, 1.5), 4);
    EXPECT_EQ(cercaPuntoVicino(50, 50, punti, 4, 20), 0);
    EXPECT_EQ(cercaPuntoVicino(0, 0, punti, 0, 20), 0);
}
