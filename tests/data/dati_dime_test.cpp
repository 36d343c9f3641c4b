/*
 * Checks that DatiDime keeps its dimensions through a 128-byte body and derives concrete volume
 * and sketch window from them. corpoDi turns a record into bytes, leggiCorpo loads bytes into
 * another record, and the le helpers read or patch values at fixed offsets. The shape comes from
 * the linked DatiForm, so a test changes forma.tipoForma to switch the volume formula used by
 * dime.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"

#include <gtest/gtest.h>

namespace {
// Members are built in declaration order: p must come first because forma and dime take addresses
// inside it, and dime also takes the address of forma.
struct Lavoro {
    ProprietarioProva p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto};
};
}

TEST(DatiDime, BodyIs128BytesWithFieldsInPlaceAndSparesZero)
{
    Lavoro l;
    l.dime.As = 71;
    l.dime.Hmin = 22;
    l.dime.sp = 12;
    l.dime.st = 9;
    auto b = corpoDi(l.dime);
    ASSERT_EQ(b.size(), 128u);
    EXPECT_EQ(le::f64(&b[0]), 71);
    EXPECT_EQ(le::f64(&b[72]), 22);
    EXPECT_EQ(le::i32(&b[80]), 12345);
    EXPECT_EQ(le::i32(&b[84]), 140);
    EXPECT_EQ(le::f64(&b[96]), 12);
    EXPECT_EQ(le::f64(&b[104]), 9);
    for (size_t i : {88u, 89u, 90u, 91u, 92u, 93u, 94u, 95u})
        EXPECT_EQ(b[i], 0) << i;
    for (size_t i = 112; i < 128; ++i)
        EXPECT_EQ(b[i], 0) << i;
}

TEST(DatiDime, ReadsBackAndKeepsLeanConcreteOfABodyWithoutMarker)
{
    Lavoro l;
    l.dime.Bg = 55;
    l.dime.sp = 12;
    l.dime.st = 9;
    auto b = corpoDi(l.dime);

    Lavoro altro;
    EXPECT_EQ(leggiCorpo(altro.dime, b), 1);
    EXPECT_EQ(altro.dime.Bg, 55);
    EXPECT_EQ(altro.dime.sp, 12);
    EXPECT_EQ(altro.dime.st, 9);

    // With the marker at 80 cleared, the 12 and 9 still stored at 96 and 104 are ignored: vecchio
    // keeps its own 3 and 4, while As is still taken from offset 0.
    le::put(b, 80, int32_t{0});
    le::put(b, 0, 33.0);
    Lavoro vecchio;
    vecchio.dime.sp = 3;
    vecchio.dime.st = 4;
    EXPECT_EQ(leggiCorpo(vecchio.dime, b), 1);
    EXPECT_EQ(vecchio.dime.As, 33);
    EXPECT_EQ(vecchio.dime.sp, 3);
    EXPECT_EQ(vecchio.dime.st, 4);
}

TEST(DatiDime, VolumeOfTheDefaults)
{
    Lavoro l;
    EXPECT_DOUBLE_EQ(l.dime.calcVolume(), 140.0 * 140 * 40);
    l.forma.tipoForma = FormaPlinto::troncoPiramide;
    // 20·140·140 + 20·(40·40 + 40·100/2 + 40·100/2 + 100·100/3)
    EXPECT_NEAR(l.dime.calcVolume(), 570666.67, 0.01);
}

TEST(DatiDime, VolumeOfAnOffCentreTruncatedPyramid)
{
    Lavoro l;
    l.forma.tipoForma = FormaPlinto::troncoPiramide;
    // The paired distances still add up to 140 for the base and 40 for the top, so the volume is
    // 588000 + 268000 = 856000 despite the shifted column.
    l.dime.As = 50, l.dime.Ad = 90, l.dime.Bs = 60, l.dime.Bg = 80;
    l.dime.as = 10, l.dime.ad = 30, l.dime.bs = 20, l.dime.bg = 20;
    l.dime.Htot = 60, l.dime.Hmin = 30;
    // Slab 140·140·30; frustum of height 30 from 140 x 140 to 40 x 40 (prismoid formula:
    // h/6·(A1 + 4Am + A2) with the mid section 90 x 90).
    double atteso = 140.0 * 140 * 30 + 30.0 / 6 * (140 * 140 + 4 * 90 * 90 + 40 * 40);
    EXPECT_NEAR(l.dime.calcVolume(), atteso, 1e-6);
}

TEST(DatiDime, SketchWindowOfTheDefaults)
{
    Lavoro l;
    double m = l.dime.margineSchizzo();
    EXPECT_EQ(m, 7);
    FinestraSchizzo w = l.dime.finestraSchizzo(0, 0, 0, m);
    EXPECT_DOUBLE_EQ(w.sinistra, -85);
    EXPECT_DOUBLE_EQ(w.destra, 93);
    EXPECT_DOUBLE_EQ(w.basso, -106);
    EXPECT_DOUBLE_EQ(w.alto, 189);
    EXPECT_DOUBLE_EQ(l.dime.finestraSchizzo(0, 0, 50, m).alto, 239);
}

TEST(DatiDime, FitsTheMainContextToTheSketch)
{
    // A client area of the window's own proportions shows exactly the window.
    TelaRegistro tela({0, 0, 356, 590});
    // The window wanted is 178 x 295 (85 + 93 by 189 + 106), exactly half the 356 x 590 area on
    // both axes, so neither side has to be widened. finestraMondo runs left, top, right, bottom.
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    ProprietarioProva p;
    p.fdc = &fdc;
    DatiForm forma(&p, nullptr, nullptr);
    DatiDime dime(&p, &forma, nullptr, nullptr);
    dime.adattaFinestra(0);
    EXPECT_NEAR(fdc.finestraMondo[0], -85, 1e-9);
    EXPECT_NEAR(fdc.finestraMondo[1], 189, 1e-9);
    EXPECT_NEAR(fdc.finestraMondo[2], 93, 1e-9);
    EXPECT_NEAR(fdc.finestraMondo[3], -106, 1e-9);
}
