#include "platform/file_bin.h"
#include "sections/risul_sez2.h"

#include <gtest/gtest.h>

#include <random>

namespace {
std::vector<uint8_t> corpo(RisulSez2& r)
{
    FileBin f = FileBin::inMemoria();
    EXPECT_EQ(r.scriviDati(f), 1);
    return f.byte();
}

// Where the counts lie in a body with 3 polygon vertices and 5 vertex values.
constexpr size_t posPoligono = 194, posValVertici = 307, posValPunti = 351;

std::vector<int32_t> esiti(const RisulSez2& r)
{
    return {r.esitoPressoflessione, r.esitoTensioni, r.esitoDiametroStaffe, r.esitoTaglio,
            r.esitoTorsione, r.esitoRiservato2, r.esitoVerifica07, r.esitoTaglioPiuTorsione,
            r.esitoDuttilita, r.esitoCompressione, r.esitoVerifica11, r.esitoCompressioneSismica,
            r.esitoVerifica13, r.esitoArmaturaTaglio, r.esitoInterasseBarre, r.esitoStaffe,
            r.esitoVerifica17, r.esitoInversioneTaglio, r.esitoCalcoloStaffe, r.esitoDominio,
            r.esitoSleTensioniRara, r.esitoSleTensioniQp, r.esitoSleTensioniAcciaio,
            r.esitoFessureRara, r.esitoFessureQp, r.esitoFessureFrequente};
}
}

TEST(RisulSez2, NewRecord)
{
    RisulSez2 r;
    for (int32_t e : esiti(r))
        EXPECT_EQ(e, 1);
    EXPECT_EQ(r.esitoRiservato, 0);
    EXPECT_EQ(r.generale04, -1e10);
    EXPECT_EQ(r.taglioMinimo, 1e10);
    EXPECT_EQ(r.taglioMassimo, -1e10);
    EXPECT_EQ(r.taglioMassimoModulo, -1e10);
    EXPECT_EQ(r.nVertPoligono + r.nValVertici + r.nValPunti, 0);
    EXPECT_EQ(r.coefficienteSicurezza, 0);
    EXPECT_EQ(r.xPoligono.size(), 50u);
    EXPECT_EQ(r.valVertici.size(), 120u);
    EXPECT_EQ(r.valPunti.size(), 1000u);
}

TEST(RisulSez2, ResetPutsBackOutcomesAndExtremesAndKeepsTheRest)
{
    RisulSez2 r;
    r.esitoTaglio = -3;
    r.esitoFessureQp = 0;
    r.areaTesaMin = 4;
    r.pianoA = 0.5;
    r.nValVertici = 5;
    r.taglio29 = 7;
    r.azzera();
    for (int32_t e : esiti(r))
        EXPECT_EQ(e, 1);
    EXPECT_EQ(r.coefficienteSicurezza, 1e6);
    EXPECT_EQ(r.governante14, 1e6);
    EXPECT_EQ(r.governante15, 1e6);
    EXPECT_EQ(r.governanteIntero, -1);
    EXPECT_EQ(r.areaTesaMin, 1e6);
    EXPECT_EQ(r.areaNonTesaMin, 1e6);
    EXPECT_EQ(r.areaTesaMax, -1e6);
    EXPECT_EQ(r.areaNonTesaMax, -1e6);
    EXPECT_EQ(r.taglio29, -1e6);
    EXPECT_EQ(r.impostazioni05, 1e6);
    EXPECT_EQ(r.pianoA, 0.5);
    EXPECT_EQ(r.nValVertici, 5);
}

TEST(RisulSez2, BodySizeAndCounts)
{
    RisulSez2 r;
    EXPECT_EQ(corpo(r).size(), 2115u);
    r.nVertPoligono = 3;
    r.nValVertici = 5;
    r.nValPunti = 7;
    r.xPoligono[2] = 1.5;
    r.yPoligono[0] = -2.5;
    r.valVertici[4] = 0.0035;
    r.valPunti[6] = -0.01;
    auto b = corpo(r);
    ASSERT_EQ(b.size(), 2115u + 8 * (3 + 3 + 5 + 7));
    EXPECT_EQ(le::i32(&b[posPoligono]), 3);
    EXPECT_EQ(le::f64(&b[posPoligono + 4 + 16]), 1.5);
    EXPECT_EQ(le::f64(&b[posPoligono + 4 + 24]), -2.5);
    EXPECT_EQ(le::i32(&b[posValVertici]), 5);
    EXPECT_EQ(le::f64(&b[posValVertici + 4 + 32]), 0.0035);
    EXPECT_EQ(le::i32(&b[posValPunti]), 7);
    EXPECT_EQ(le::f64(&b[posValPunti + 4 + 48]), -0.01);
}

// A body of arbitrary values reads in and writes out the same, but for the first of the
// two copies of governante14 and governante15, which the second one overrides.
TEST(RisulSez2, EveryFieldReadsBack)
{
    std::mt19937 caso(11);
    std::vector<uint8_t> immagine(2115 + 8 * 18);
    for (auto& b : immagine)
        b = static_cast<uint8_t>(caso());
    le::put(immagine, posPoligono, int32_t{3});
    le::put(immagine, posValVertici, int32_t{5});
    le::put(immagine, posValPunti, int32_t{7});
    RisulSez2 r;
    FileBin f = FileBin::daByte(immagine);
    ASSERT_EQ(r.leggiDati(f), 1);
    EXPECT_TRUE(f.fineFile());
    EXPECT_EQ(r.valPunti[6], le::f64(&immagine[posValPunti + 4 + 48]));
    auto scritto = corpo(r);
    ASSERT_EQ(scritto.size(), immagine.size());
    size_t diversi = 0;
    for (size_t i = 0; i < immagine.size(); ++i)
        diversi += scritto[i] != immagine[i];
    EXPECT_LE(diversi, 16u);

    RisulSez2 ancora;
    FileBin g = FileBin::daByte(scritto);
    ASSERT_EQ(ancora.leggiDati(g), 1);
    EXPECT_EQ(corpo(ancora), scritto);
}

TEST(RisulSez2, OutcomesCarriedAsOneByteKeepTheirSign)
{
    RisulSez2 r;
    r.esitoCalcoloStaffe = -3;
    r.esitoInversioneTaglio = 0;
    RisulSez2 l;
    FileBin f = FileBin::daByte(corpo(r));
    ASSERT_EQ(l.leggiDati(f), 1);
    EXPECT_EQ(l.esitoCalcoloStaffe, -3);
    EXPECT_EQ(l.esitoInversioneTaglio, 0);
}

TEST(RisulSez2, CountsBeyondTheArraysAreRefused)
{
    struct Caso { size_t posizione; int32_t conto; };
    for (Caso c : {Caso{posPoligono, 51}, {posPoligono, -1}, {posValVertici, 121},
                   {posValPunti, 1001}, {posValPunti, 2000000000}}) {
        RisulSez2 r;
        r.nVertPoligono = 3;
        r.nValVertici = 5;
        r.nValPunti = 7;
        auto b = corpo(r);
        le::put(b, c.posizione, c.conto);
        b.resize(b.size() + 20000, 0);
        RisulSez2 l;
        FileBin f = FileBin::daByte(b);
        EXPECT_EQ(l.leggiDati(f), 0) << c.conto;
        EXPECT_LE(l.nVertPoligono, 50);
        EXPECT_GE(l.nVertPoligono, 0);
        EXPECT_LE(l.nValVertici, 120);
        EXPECT_LE(l.nValPunti, 1000);
    }
    RisulSez2 r;
    auto b = corpo(r);
    b.pop_back();
    RisulSez2 l;
    FileBin f = FileBin::daByte(b);
    EXPECT_EQ(l.leggiDati(f), 0);
}
