/*
 * Checks DatiSoll, a table of load combinations with a fixed capacity and a count of rows in use.
 * Its body is a 4-byte count followed by whole columns, N, Mx, My, then Tx and Ty with the shear
 * flag and Mt with the torsion flag. The constructor takes the shear flag, the torsion flag and
 * the capacity, in that order.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_soll.h"

#include <gtest/gtest.h>

namespace {
// Fills all six columns whatever the flags say, so a test can tell that a disabled column is left
// out. n must not exceed the table's capacity.
void riempi(DatiSoll& t, int n)
{
    t.numComb = n;
    for (int i = 0; i < n; ++i) {
        t.N[i] = 1000 + i;
        t.Mx[i] = -(200 + i);   // the user typed +200: stored with the opposite sign
        t.My[i] = 300 + i;
        t.Tx[i] = 40 + i;
        t.Ty[i] = 50 + i;
        t.Mt[i] = 60 + i;
    }
}
}

TEST(DatiSoll, BodySizeFollowsTheFlags)
{
    ProprietarioProva p;
    DatiSoll vuota(&p, 1, 0, 5000);
    auto b = corpoDi(vuota);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(le::i32(&b[0]), 0);

    DatiSoll t(&p, 1, 0, 5000);
    riempi(t, 3);
    b = corpoDi(t);
    // 4 + 5 columns · 3 rows · 8 bytes = 124. Columns start 24 bytes apart, so Ty begins at 100
    // and its third value, 52, sits at 116.
    ASSERT_EQ(b.size(), 124u);
    EXPECT_EQ(le::f64(&b[4]), 1000);
    EXPECT_EQ(le::f64(&b[28]), -200);
    EXPECT_EQ(le::f64(&b[52]), 300);
    EXPECT_EQ(le::f64(&b[76]), 40);
    EXPECT_EQ(le::f64(&b[100 + 16]), 52);

    DatiSoll letta(&p, 1, 0, 5000);
    ASSERT_EQ(leggiCorpo(letta, b), 1);
    EXPECT_EQ(letta.numComb, 3);
    EXPECT_EQ(letta.confronta(t), 1);
}

TEST(DatiSoll, TorsionWithoutShearFollowsMy)
{
    ProprietarioProva p;
    DatiSoll t(&p, 0, 1, 10);
    riempi(t, 2);
    auto b = corpoDi(t);
    ASSERT_EQ(b.size(), 4u + 4 * 16);
    EXPECT_EQ(le::f64(&b[4 + 48]), 60);
    EXPECT_EQ(le::f64(&b[4 + 56]), 61);
}

TEST(DatiSoll, ClearingCoversTheWholeCapacity)
{
    ProprietarioProva p;
    DatiSoll t(&p, 1, 0, 5000);
    riempi(t, 2);
    // Row 4999 is the last of the capacity and far beyond the two rows in use.
    t.N[4999] = 7;
    t.aux1[4999] = 8;
    t.Ty[4999] = 9;
    t.azzera();
    EXPECT_EQ(t.numComb, 0);
    EXPECT_EQ(t.N[4999], 0);
    EXPECT_EQ(t.aux1[4999], 0);
    EXPECT_EQ(t.Ty[4999], 0);
}

TEST(DatiSoll, ComparisonLooksOnlyAtTheCombinationsInUse)
{
    ProprietarioProva p;
    DatiSoll a(&p, 1, 0, 5000), b(&p, 1, 0, 5000);
    riempi(a, 3);
    riempi(b, 3);
    // None of these four changes counts: aux1 and aux2 are not compared, and N[3] lies past the
    // three rows in use.
    b.aux1[0] = 1;
    b.aux2[2] = 1;
    b.N[3] = 99;
    b.Mt[0] = 5;   // this table carries no torsion
    EXPECT_EQ(a.confronta(b), 1);
    b.numComb = 2;
    EXPECT_EQ(a.confronta(b), 0);
    b.numComb = 3;
    b.Ty[2] = 0;
    EXPECT_EQ(a.confronta(b), 0);
}

TEST(DatiSoll, CopyTakesTheSourceFlags)
{
    ProprietarioProva p;
    DatiSoll tabella(&p, 1, 0, 5000);
    riempi(tabella, 4);
    tabella.aux2[3] = 11;
    // Built with torsion on, to show that the flag is replaced by the source's 0.
    DatiSoll copia(&p, 1, 1, 5000);
    copia.copia(tabella);
    EXPECT_EQ(copia.conTorsione, 0);
    EXPECT_EQ(copia.numComb, 4);
    EXPECT_EQ(copia.aux2[3], 11);
    EXPECT_EQ(copia.confronta(tabella), 1);
    EXPECT_EQ(copia.maxComb, 5000);
}

TEST(DatiSoll, CountOutsideTheCapacityIsRefusedAndChangesNothing)
{
    ProprietarioProva p;
    DatiSoll t(&p, 1, 0, 5000);
    riempi(t, 2);
    for (int32_t n : {-1, 5001, INT32_MIN}) {
        std::vector<uint8_t> b;
        le::put(b, 0, n);
        // Zeros follow the count, so a read that carried on after a bad count would wipe N[1],
        // which must stay 1001.
        b.resize(4 + 40 * 8, 0);
        EXPECT_EQ(leggiCorpo(t, b), 0) << n;
        EXPECT_EQ(t.numComb, 2);
        EXPECT_EQ(t.N[1], 1001);
    }
    // A full table is still read.
    std::vector<uint8_t> piena;
    le::put(piena, 0, int32_t{5000});
    piena.resize(4 + 5000 * 40, 0);
    le::put(piena, 4 + 8 * 4999, 3.5);
    EXPECT_EQ(leggiCorpo(t, piena), 1);
    EXPECT_EQ(t.numComb, 5000);
    EXPECT_EQ(t.N[4999], 3.5);
}
