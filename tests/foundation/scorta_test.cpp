#include "foundation/scorta.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// With a ceiling above the bound, a run that holds more than the bound at once finds all
// its room again in the next run; after two runs that hold less, the room beyond the bound
// goes back to the system. A kept buffer is known by its room: a new one has the room asked.
TEST(Scorta, TieneIlPiccoDelleUltimeDuePasseEntroIlTetto)
{
    // Each run takes its buffers at once, fills them and hands them all back: their room.
    auto passata = [](Scorta<uint8_t>& s, std::vector<size_t> n) {
        std::vector<std::vector<uint8_t>> presi;
        std::vector<size_t> stanza;
        for (size_t k : n) {
            presi.push_back(s.prendi(k));
            stanza.push_back(presi.back().capacity());
            presi.back().resize(std::max(k, stanza.back()));
        }
        for (std::vector<uint8_t>& v : presi)
            s.rendi(std::move(v));
        return stanza;
    };
    using Stanze = std::vector<size_t>;
    Scorta<uint8_t> s(3000, Scorta<uint8_t>::Contenuto::vuoto, 10000);
    EXPECT_EQ(passata(s, {2000, 2000}), (Stanze{2000, 2000}));
    // 4,000 bytes in use at once: both kept, though beyond the bound of 3,000.
    EXPECT_EQ(passata(s, {1, 1}), (Stanze{2000, 2000}));
    // Two runs that hold 2,000: the bound is 3,000 again, and one of the two goes.
    EXPECT_EQ(passata(s, {1}), (Stanze{2000}));
    EXPECT_EQ(passata(s, {1}), (Stanze{2000}));
    EXPECT_EQ(passata(s, {1, 1}), (Stanze{2000, 1}));
    // Never beyond the ceiling.
    Scorta<uint8_t> basso(3000, Scorta<uint8_t>::Contenuto::vuoto, 3500);
    passata(basso, {2000, 2000});
    EXPECT_EQ(passata(basso, {1, 1}), (Stanze{2000, 1}));

    // Without a ceiling the bound holds: the second buffer of a run of 4,000 goes.
    Scorta<uint8_t> fisso(3000);
    passata(fisso, {2000, 2000});
    EXPECT_EQ(passata(fisso, {1, 1}), (Stanze{2000, 1}));
}

// A long job's room does not stay with the smaller jobs after it: its buffers, far larger
// than their requests, are not handed to them (so they stop counting as in use), and after
// two runs of small requests no more than those runs held is kept.
TEST(Scorta, LaStanzaDiUnLavoroLungoNonRestaAiLavoriPiccoli)
{
    constexpr size_t mega = size_t{1} << 20, piccolo = 100000;
    Scorta<uint8_t> s(mega, Scorta<uint8_t>::Contenuto::vuoto, 64 * mega);
    auto passata = [&s](size_t n, int quanti) {
        std::vector<std::vector<uint8_t>> presi;
        size_t stanza = 0;
        for (int k = 0; k < quanti; ++k) {
            presi.push_back(s.prendi(n));
            presi.back().resize(n);
            stanza = std::max(stanza, presi.back().capacity());
        }
        for (std::vector<uint8_t>& v : presi)
            s.rendi(std::move(v));
        return stanza;
    };
    passata(4 * mega, 4);
    EXPECT_EQ(s.tenuti(), 16 * mega);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        // Each small request gets room of its own size, not a 4 MB buffer.
        EXPECT_EQ(passata(piccolo, 4), piccolo);
    }
    // Within the bound of 1 MB: the four small buffers, none of the long job's.
    EXPECT_EQ(s.tenuti(), 4 * piccolo);
    // Small requests still reuse buffers of their size.
    EXPECT_EQ(passata(piccolo - 10, 4), piccolo);
}

}  // namespace
