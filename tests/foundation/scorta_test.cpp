#include "foundation/scorta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<uint8_t> pieno(size_t n)
{
    return std::vector<uint8_t>(n, 0xAB);
}

// The room handed back is given again, empty: nothing of the run before reaches the next.
TEST(Scorta, RidaLoSpazioVuotoIlPiuPiccoloCheBastaEntroIlLimite)
{
    Scorta<uint8_t> s(3000);
    std::vector<uint8_t> grande = pieno(2000), piccolo = pieno(500);
    const uint8_t* datiGrande = grande.data();
    const uint8_t* datiPiccolo = piccolo.data();
    s.rendi(std::move(grande));
    s.rendi(std::move(piccolo));

    std::vector<uint8_t> a = s.prendi(400);
    EXPECT_EQ(a.data(), datiPiccolo);
    EXPECT_TRUE(a.empty());
    std::vector<uint8_t> b = s.prendi(400);
    EXPECT_EQ(b.data(), datiGrande);
    EXPECT_TRUE(b.empty());
    EXPECT_GE(s.prendi(100).capacity(), 100u);   // none kept: a new one

    // Beyond the bound the room goes back to the system.
    s.rendi(std::move(b));
    std::vector<uint8_t> oltre = pieno(1500);
    s.rendi(std::move(oltre));
    EXPECT_EQ(s.prendi(1).data(), datiGrande);
    EXPECT_EQ(s.prendi(1).capacity(), 1u);
}

// A store for a writer that writes every byte it keeps gives a buffer back as it was left:
// growing it again within its old size zeroes nothing.
TEST(Scorta, ComeLasciatoRidaDimensioneEByte)
{
    Scorta<uint8_t> s(3000, Scorta<uint8_t>::Contenuto::comeLasciato);
    std::vector<uint8_t> b = pieno(700);
    const uint8_t* dati = b.data();
    s.rendi(std::move(b));
    const std::vector<uint8_t> a = s.prendi(600);
    EXPECT_EQ(a.data(), dati);
    EXPECT_EQ(a, pieno(700));
}

}  // namespace
