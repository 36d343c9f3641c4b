/*
 * Checks that a DatiSismici2 record survives the trip to bytes and back, and what it becomes when
 * the body is older, cut short or refused. Two helpers run the writer and the reader on files in
 * memory, so a test can look at the image by offset, alter it and feed it back. Older bodies are
 * made from a current image by cutting it and replacing the version at offset 0. The defaults
 * tests use a real sism.def in the owner's program directory. Offsets and sizes are literals, so a
 * change of layout must be carried through all of them.
 */
#include "common/fixtures.h"
#include "platform/file_bin.h"
#include "seismic/dati_sismici2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Returns the body alone, without the 4 bytes before it and the 2 after it that sism.def has.
std::vector<uint8_t> corpo(DatiSismici2& d)
{
    FileBin f = FileBin::inMemoria();
    EXPECT_EQ(d.scriviDati(f), 1);
    return f.byte();
}

// The position is taken even when the reading fails, which shows how far a refused body was read.
// The bytes come by value, so the caller's image stays intact.
int leggi(DatiSismici2& d, std::vector<uint8_t> byte, long* consumati = nullptr)
{
    FileBin f = FileBin::daByte(std::move(byte));
    int esito = d.leggiDati(f);
    if (consumati)
        *consumati = f.posizione();
    return esito;
}

// Bytes from da up to but not including a. The caller must keep da <= a <= b.size(), as nothing is
// checked here.
std::vector<uint8_t> parte(const std::vector<uint8_t>& b, size_t da, size_t a)
{
    return {b.begin() + da, b.begin() + a};
}

std::vector<uint8_t> testo14(const char* s)
{
    // The text is padded with zeros to 14 bytes. Its terminator is not copied, so s may have at
    // most 13 characters to remain terminated and must never exceed 14.
    std::vector<uint8_t> t(14, 0);
    std::memcpy(t.data(), s, std::strlen(s));
    return t;
}

void accoda(std::vector<uint8_t>& b, const std::vector<uint8_t>& altro)
{
    b.insert(b.end(), altro.begin(), altro.end());
}

// An old body with the 14-byte texts, cut from a current image where its last group ends.
std::vector<uint8_t> corpoStretto(const std::vector<uint8_t>& b, int32_t versione, size_t fine,
                                  const char* testi[4])
{
    // Each 31-byte text, at 71 and at 397, 428 and 459, shrinks to 14 bytes, so the result is 4 x
    // 17 = 68 bytes shorter. fine is an offset in the current image, not in the narrow one.
    std::vector<uint8_t> v = parte(b, 0, 71);
    accoda(v, testo14(testi[0]));
    accoda(v, parte(b, 102, 397));
    for (int i = 1; i < 4; ++i)
        accoda(v, testo14(testi[i]));
    accoda(v, parte(b, 490, fine));
    le::put(v, 0, versione);
    return v;
}

// A record whose values all differ from the built-ins.
DatiSismici2 recordCambiato(Proprietario* p)
{
    DatiSismici2 d(p);
    d.impostaDefault();
    d.parametroBicchiere = 4;
    d.c71 = "Eurocodice 8 è";
    d.c397[2] = "ultimo testo";
    d.catSottosuolo = 1;
    d.classeUso = 3;
    d.tipoCostruzione = 2;
    d.vitaNominale = 100.0;
    d.rimuoviLimiti = 1;
    d.ag = {0.4, 0.5, 1.4, 1.8};
    d.latitudine = 41.9;
    d.c896[0] = 12;
    d.c932[7][401] = 3.25;
    d.c26758[1][401] = -1.5;
    d.tipoDatiSismici = 2;
    d.inZonaSismica = 0;
    d.kv[3] = 0.07;
    d.fattoreSovraresistenza = 1.35;
    d.coeffCU = 2.0;
    // Agrees with the values above: a nominal life of 100 times a coefficient of 2.0.
    d.periodoRiferimento = 200.0;
    d.livelloSicurezza[3] = 80.0;
    return d;
}

}

TEST(DatiSismici2, FreshInstallGetsBuiltInsAndWritesTheDefaultsFile)
{
    ProprietarioProva p;
    DatiSismici2 d(&p);
    // A value other than the built-in shows that leggiDefault really resets the record.
    d.classeUso = 3;
    d.leggiDefault();
    EXPECT_EQ(d.classeUso, 1);
    EXPECT_TRUE(d == DatiSismici2(&p));
    EXPECT_EQ(leggiByteFile(p.dirProgramma + "sism.def").size(), 4u + 34387u + 2u);

    d.zc = 0.8;
    d.scriviFile(p.dirProgramma, "sism", ".def");
    // A new record reads the file just written, so the 0.8 can only come from there.
    DatiSismici2 nuovo(&p);
    nuovo.leggiDefault();
    EXPECT_EQ(nuovo.zc, 0.8);
}

TEST(DatiSismici2, BodyPutsEveryGroupAtItsOffset)
{
    ProprietarioProva p;
    DatiSismici2 d(&p);
    d.impostaDefault();
    auto b = corpo(d);
    ASSERT_EQ(b.size(), 34387u);
    EXPECT_EQ(le::i32(&b[0]), 166);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[71])), "Norma Ita");
    EXPECT_EQ(le::i32(&b[191]), 3);
    EXPECT_EQ(le::i32(&b[315]), 1);
    EXPECT_EQ(b[499], 1);
    EXPECT_EQ(le::f64(&b[508]), 50.0);
    // An offset of 24 bytes reaches the fourth double of the group.
    EXPECT_EQ(le::f64(&b[568 + 24]), 975.0);
    EXPECT_EQ(le::f64(&b[696]), 11.791);
    EXPECT_EQ(le::f64(&b[728]), 5.0);
    EXPECT_EQ(le::i32(&b[26660]), 1);
    EXPECT_EQ(le::f64(&b[26742]), 2.5);
    EXPECT_EQ(le::f64(&b[33318]), 1.5);
    EXPECT_EQ(le::i32(&b[33326]), 3);
    EXPECT_EQ(le::i32(&b[33330]), 7);
    EXPECT_EQ(b[33335], 1);
    EXPECT_EQ(le::f64(&b[33352]), 1.0);
    EXPECT_EQ(le::f64(&b[33520]), 1.2);
    EXPECT_EQ(le::f64(&b[33691]), -1.0);
    EXPECT_EQ(le::f64(&b[33715]), 50.0);
    EXPECT_EQ(le::f64(&b[33795 + 24]), 100.0);
}

TEST(DatiSismici2, CurrentBodyRestoresEveryMember)
{
    ProprietarioProva p;
    DatiSismici2 d = recordCambiato(&p);
    auto b = corpo(d);
    EXPECT_EQ(le::i32(&b[896]), 12);
    // c896[0] is written twice, at 896 and at 26664, and the two copies must agree.
    EXPECT_EQ(le::i32(&b[26664]), 12);
    EXPECT_EQ(le::i32(&b[516]), 1);

    DatiSismici2 letto(&p);
    letto.impostaDefault();
    long consumati = 0;
    ASSERT_EQ(leggi(letto, b, &consumati), 1);
    EXPECT_EQ(consumati, 34387);
    EXPECT_TRUE(letto == d);
    EXPECT_EQ(letto.c71, "Eurocodice 8 è");
    EXPECT_EQ(letto.c932[7][401], 3.25);
}

TEST(DatiSismici2, AnyValueImageIsRewrittenByteForByte)
{
    // Every field filled with arbitrary bytes: what the reader takes, the writer gives back.
    std::mt19937 gen(7);
    // The generator has a fixed seed, so each run tests the same bytes.
    std::vector<uint8_t> b(34387);
    for (auto& x : b)
        x = static_cast<uint8_t>(gen());
    le::put(b, 0, int32_t{166});
    // Each text becomes a single T followed by zeros, because bytes after a terminator would not
    // come back from a string.
    for (size_t testo : {71, 397, 428, 459}) {
        std::fill(b.begin() + testo, b.begin() + testo + 31, 0);
        b[testo] = 'T';
    }
    // These ranges are cleared, and 896 is copied to 26664, because the writer does not give back
    // arbitrary bytes there.
    std::fill(b.begin() + 8, b.begin() + 12, 0);
    std::fill(b.begin() + 517, b.begin() + 520, 0);
    std::fill(b.begin() + 33723, b.begin() + 33731, 0);
    std::fill(b.begin() + 33827, b.end(), 0);
    std::copy(b.begin() + 896, b.begin() + 900, b.begin() + 26664);

    ProprietarioProva p;
    DatiSismici2 d(&p);
    ASSERT_EQ(leggi(d, b), 1);
    // Bytes are compared rather than records: random bytes can form a NaN, which is not equal even
    // to itself.
    EXPECT_EQ(corpo(d), b);
}

TEST(DatiSismici2, BodyBefore128IsRefusedAfterItsVersion)
{
    ProprietarioProva p;
    DatiSismici2 d = recordCambiato(&p);
    DatiSismici2 prima = d;
    std::vector<uint8_t> b(100, 0);
    le::put(b, 0, int32_t{127});
    long consumati = 0;
    EXPECT_EQ(leggi(d, b, &consumati), 0);
    // Only the version is consumed. 127 is the last value below the limit.
    EXPECT_EQ(consumati, 4);
    EXPECT_TRUE(d == prima);
}

TEST(DatiSismici2, BodyCutShortIsRefusedAndChangesNothing)
{
    ProprietarioProva p;
    DatiSismici2 scritto = recordCambiato(&p);
    auto b = corpo(scritto);
    // The cuts go from inside the version itself, at 2 bytes, to a body that lacks just its last
    // byte.
    for (size_t lunghezza : {2u, 300u, 26000u, 34386u}) {
        DatiSismici2 d(&p);
        d.impostaDefault();
        EXPECT_EQ(leggi(d, parte(b, 0, lunghezza)), 0) << lunghezza;
        EXPECT_TRUE(d == DatiSismici2(&p)) << lunghezza;
    }
}

// A text field is a char[30] and a spare byte: 29 characters at most, however long the
// text or the bytes in the file.
TEST(DatiSismici2, TextsHoldAtMost29Characters)
{
    ProprietarioProva p;
    DatiSismici2 d(&p);
    d.impostaDefault();
    d.c71 = std::string(40, 'N');
    auto b = corpo(d);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[71])), std::string(29, 'N'));
    EXPECT_EQ(b[71 + 29], 0);
    EXPECT_EQ(b[71 + 30], 0);
    // All 31 bytes are filled, leaving no terminator, so the reader has to stop at 29 characters
    // by itself.
    std::fill(b.begin() + 71, b.begin() + 102, uint8_t{'M'});
    DatiSismici2 letto(&p);
    ASSERT_EQ(leggi(letto, b), 1);
    EXPECT_EQ(letto.c71, std::string(29, 'M'));
    EXPECT_EQ(corpo(letto)[71 + 29], 0);
}

TEST(DatiSismici2, Version149HasNarrowTexts)
{
    ProprietarioProva p;
    DatiSismici2 d = recordCambiato(&p);
    d.c33488 = {7.5, 8.5};
    auto b = corpo(d);
    const char* testi[4] = {"Norma Ita", "uno", "", "tre"};
    // 33504 is where the two doubles of c33488 end. What lies beyond is absent, so
    // fattoreSovraresistenza goes back to 1.2 instead of the 1.35 of the source record.
    std::vector<uint8_t> v149 = corpoStretto(b, 149, 33504, testi);
    ASSERT_EQ(v149.size(), 33504u - 68u);

    DatiSismici2 letto(&p);
    letto.impostaDefault();
    long consumati = 0;
    ASSERT_EQ(leggi(letto, v149, &consumati), 1);
    EXPECT_EQ(consumati, 33504 - 68);
    EXPECT_EQ(letto.c71, "Norma Ita");
    EXPECT_EQ(letto.c397[0], "uno");
    EXPECT_EQ(letto.c397[2], "tre");
    EXPECT_EQ(letto.kv[3], 0.07);
    EXPECT_EQ(letto.c33488[1], 8.5);
    EXPECT_EQ(letto.fattoreSovraresistenza, 1.2);
}

TEST(DatiSismici2, OlderBodiesGetTheValuesTheyImply)
{
    ProprietarioProva p;
    DatiSismici2 d = recordCambiato(&p);
    d.classeUso = 2;
    d.vitaNominale = 60.0;
    d.c348 = 0.25;
    auto b = corpo(d);

    std::vector<uint8_t> v160 = parte(b, 0, 33707);
    le::put(v160, 0, int32_t{160});
    DatiSismici2 letto(&p);
    letto.impostaDefault();
    ASSERT_EQ(leggi(letto, v160), 1);
    // The body ends before the coefficient, which is then derived from class 2 as 1.5. The
    // reference period follows as 60 x 1.5 = 90.
    EXPECT_EQ(letto.coeffCU, 1.5);
    EXPECT_EQ(letto.periodoRiferimento, 90.0);
    EXPECT_EQ(letto.agReticolo, d.ag);
    EXPECT_EQ(letto.livelloSicurezza, (std::array<double, 4>{100, 100, 100, 100}));
    EXPECT_EQ(letto.rimuoviLimiti, 0);
    EXPECT_EQ(letto.vrMin, 0.0);

    const char* testi[4] = {"", "", "", ""};
    std::vector<uint8_t> v135 = corpoStretto(b, 135, 528, testi);
    // Values that are neither in the old body nor built in, so anything left over from the
    // previous reading would show.
    letto.vitaNominale = 77.0;
    letto.tipoDatiSismici = 2;
    ASSERT_EQ(leggi(letto, v135), 1);
    EXPECT_EQ(letto.classeUso, 2);
    EXPECT_EQ(letto.tipoCostruzione, 2);
    EXPECT_EQ(letto.vitaNominale, 50.0);
    EXPECT_EQ(letto.tipoDatiSismici, 7);
    EXPECT_EQ(letto.latitudine, 45.362);
    EXPECT_EQ(letto.c896[0], 0);
    EXPECT_EQ(letto.c319[0], 5.0);
    EXPECT_EQ(letto.c33206[2], 0.25);
    EXPECT_EQ(letto.c33206[13], 1.0);
    EXPECT_EQ(letto.c33536[0], 2.5);
    EXPECT_EQ(letto.c33584[2], 1.5);
    EXPECT_EQ(letto.periodoRiferimento, 1.5 * 50.0);

    // This body ends four bytes earlier than the last, before the class of use, which falls back
    // to 1 and brings the coefficient to 1.0.
    std::vector<uint8_t> v134 = corpoStretto(b, 134, 524, testi);
    ASSERT_EQ(leggi(letto, v134), 1);
    EXPECT_EQ(letto.classeUso, 1);
    EXPECT_EQ(letto.coeffCU, 1.0);
}

TEST(DatiSismici2, ComparisonIgnoresGravityButSeesEveryTableRow)
{
    ProprietarioProva p;
    DatiSismici2 a(&p), b(&p);
    a.impostaDefault();
    b.impostaDefault();
    b.accGravita = 981.0f;
    b.ricalcolaSpettri = 1;
    EXPECT_TRUE(a == b);
    // The comparison has no tolerance: a difference of 1e-9 in one table cell is enough.
    b.c26758[1][400] = 1e-9;
    EXPECT_FALSE(a == b);
    // Makes the records equal again, so that the text is the only difference in the last check.
    b = a;
    b.c71 = "Norma It";
    EXPECT_FALSE(a == b);
}

// Refused means nothing of it is kept: the built-ins are used and written back.
TEST(DatiSismici2, DefaultsFileWithoutItsTrailerGivesBuiltIns)
{
    ProprietarioProva p;
    DatiSismici2 scritto(&p);
    scritto.zc = 0.8;
    scritto.scriviFile(p.dirProgramma, "sism", ".def");
    auto file = leggiByteFile(p.dirProgramma + "sism.def");
    // Drops the two bytes after the body, which is itself still complete.
    file.resize(file.size() - 2);
    scriviByteFile(p.dirProgramma + "sism.def", file);
    DatiSismici2 d(&p);
    d.leggiDefault();
    EXPECT_TRUE(d == DatiSismici2(&p));
    DatiSismici2 riletto(&p);
    // 0.5 is neither the refused value nor kept on success, and reading must succeed because
    // leggiDefault has rewritten the file.
    riletto.zc = 0.5;
    ASSERT_EQ(riletto.leggiFile(p.dirProgramma, "sism", ".def"), 1);
    EXPECT_NE(riletto.zc, 0.8);
}

TEST(DatiSismici2, UnreadableDefaultsFileGivesBuiltIns)
{
    ProprietarioProva p;
    std::vector<uint8_t> file(4 + 100 + 2, 0);
    // The version follows the 4 leading bytes. 120 is below 128, so the body is refused although
    // the trailer space is there.
    le::put(file, 4, int32_t{120});
    scriviByteFile(p.dirProgramma + "sism.def", file);
    DatiSismici2 d = recordCambiato(&p);
    d.leggiDefault();
    EXPECT_TRUE(d == DatiSismici2(&p));
}
