#include "common/fixtures.h"
#include "platform/scrittura_sicura.h"
#include "shell/file_dimensioni_fisse.h"

#include <gtest/gtest.h>

namespace {

// As 1, Ad 2, Bs 3, Bg 4, as 5, ad 6, bs 7, bg 8, Htot 9, Hmin 10: each field a value of its
// own, so that two fields swapped show.
const DimensioniFisse dieci{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The file of those values: float 5.0, the ten little-endian doubles in the order As, Ad, Bs,
// Bg, as, ad, bs, bg, Htot, Hmin, int16 1.
std::vector<uint8_t> fileDieci()
{
    std::vector<uint8_t> b = {0x00, 0x00, 0xa0, 0x40};
    // The two high bytes of 1.0 .. 10.0; the six below are 0.
    const uint8_t alti[10][2] = {{0xf0, 0x3f}, {0x00, 0x40}, {0x08, 0x40}, {0x10, 0x40}, {0x14, 0x40},
                                 {0x18, 0x40}, {0x1c, 0x40}, {0x20, 0x40}, {0x22, 0x40}, {0x24, 0x40}};
    for (const auto& a : alti) {
        b.insert(b.end(), 6, 0);
        b.push_back(a[0]);
        b.push_back(a[1]);
    }
    b.push_back(0x01);
    b.push_back(0x00);
    return b;
}

}  // namespace

TEST(FileDimensioniFisse, NamedValuesRoundTripTheBytesOfTheFile)
{
    CartellaTemporanea t;
    const std::string vin = t / "dati.vin";
    EXPECT_EQ(nomeFileDimensioniFisse(t.percorso()), vin);
    ASSERT_TRUE(scriviDimensioniFisse(t.percorso(), dieci));
    EXPECT_EQ(leggiByteFile(vin), fileDieci());
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(vin)));

    // A file of the layout reads as the named values, and writes back byte for byte.
    CartellaTemporanea altra;
    scriviByteFile(altra / "dati.vin", fileDieci());
    const DimensioniFisse letti = leggiDimensioniFisse(altra.percorso());
    EXPECT_EQ(letti, dieci);
    ASSERT_TRUE(scriviDimensioniFisse(altra.percorso(), letti));
    EXPECT_EQ(leggiByteFile(altra / "dati.vin"), fileDieci());
}

TEST(FileDimensioniFisse, NoWholeFileLeavesEveryDimensionFree)
{
    // Missing; cut in the body; cut before the trailer (removed, as any record's).
    CartellaTemporanea t;
    EXPECT_EQ(leggiDimensioniFisse(t.percorso()), DimensioniFisse{});
    const std::vector<uint8_t> intero = fileDieci();
    for (size_t lunghezza : {size_t{40}, intero.size() - 2}) {
        scriviByteFile(t / "dati.vin", std::vector<uint8_t>(intero.begin(), intero.begin() + lunghezza));
        EXPECT_EQ(leggiDimensioniFisse(t.percorso()), DimensioniFisse{}) << lunghezza;
        EXPECT_FALSE(esisteFile(t / "dati.vin")) << lunghezza;
    }
}
