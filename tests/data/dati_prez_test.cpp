/*
 * Checks that DatiPrez starts with zero prices when prez.def is missing, creating that file on
 * construction, and that its 88-byte body carries seven prices between zeroed spare blocks.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_prez.h"

#include <gtest/gtest.h>

TEST(DatiPrez, FreshInstallGetsZeroPricesAndCreatesTheDefaults)
{
    ProprietarioProva p;
    DatiPrez prez(&p);
    EXPECT_TRUE(esisteFile(p.dirProgramma + "prez.def"));
    for (double v : {prez.prezzoCls, prez.prezzoMagrone, prez.prezzoAcciaio,
                     prez.prezzoCasseratura, prez.prezzoScavo, prez.prezzoAcciaioBicchiere,
                     prez.prezzoClsBicchiere})
        EXPECT_EQ(v, 0);
}

TEST(DatiPrez, BodyIs88BytesWithTheSpareBlocksZero)
{
    ProprietarioProva p;
    DatiPrez prez(&p);
    prez.prezzoCls = 1, prez.prezzoMagrone = 2, prez.prezzoAcciaio = 3;
    prez.prezzoCasseratura = 4, prez.prezzoScavo = 5;
    prez.prezzoAcciaioBicchiere = 6, prez.prezzoClsBicchiere = 7;
    auto b = corpoDi(prez);
    ASSERT_EQ(b.size(), 88u);
    // The first five prices lie side by side, so the value follows from the offset: at 16 it is 1
    // + 16 / 8 = 3, prezzoAcciaio. The other two come after a 16-byte gap, at 56 and 64.
    for (size_t o = 0; o < 40; o += 8)
        EXPECT_EQ(le::f64(&b[o]), 1 + o / 8);
    EXPECT_EQ(le::f64(&b[56]), 6);
    EXPECT_EQ(le::f64(&b[64]), 7);
    for (size_t i = 40; i < 56; ++i)
        EXPECT_EQ(b[i], 0) << i;
    for (size_t i = 72; i < 88; ++i)
        EXPECT_EQ(b[i], 0) << i;

    DatiPrez letto(&p);
    EXPECT_EQ(leggiCorpo(letto, b), 1);
    EXPECT_TRUE(letto.ugualePrezzi(prez));
    // Changing just the last stored price must be enough to break equality.
    letto.prezzoClsBicchiere = 7.5;
    EXPECT_FALSE(letto.ugualePrezzi(prez));
}
