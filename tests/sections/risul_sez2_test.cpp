/*
 * Checks the result record of a section: its starting values, its reset and the byte layout of its
 * body. A record goes through scriviDati into an in-memory file whose bytes are compared at fixed
 * offsets, and bytes go back through leggiDati into a fresh record. The body has a fixed part of
 * 2115 bytes plus 8 for each polygon coordinate, vertex value and point value in use, so the three
 * counts decide where later fields lie. They are therefore checked against the array sizes when
 * read.
 */
#include "platform/file_bin.h"
#include "sections/risul_sez2.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// Writes the body alone to memory and returns its bytes. A failed write is reported but does not
// stop the test, since a function that returns a value cannot use the fatal checks.
std::vector<uint8_t> corpo(RisulSez2& r)
{
    FileBin f = FileBin::inMemoria();
    EXPECT_EQ(r.scriviDati(f), 1);
    return f.byte();
}

// Where the counts lie in a body with 3 polygon vertices and 5 vertex values.
constexpr size_t posPoligono = 194, posValVertici = 307, posValPunti = 351;

// Gathers outcomes that start at 1, so that one loop covers them. esitoRiservato starts at 0 and
// is checked apart.
std::vector<int32_t> esiti(const RisulSez2& r)
{
    return {r.esitoPressoflessione, r.esitoTensioni, r.esitoDiametroStaffe, r.esitoTaglio,
            r.esitoTorsione, r.esitoRiservato2, r.esitoArmaLongTors, r.esitoTaglioPiuTorsione,
            r.esitoDuttilita, r.esitoCompressione, r.esitoTrazione, r.esitoCompressioneSismica,
            r.esitoCompressioneCentrata, r.esitoArmaturaTaglio, r.esitoInterasseBarre,
            r.esitoStaffe, r.esitoArmaAppoggio, r.esitoInversioneTaglio, r.esitoCalcoloStaffe,
            r.esitoDominio, r.esitoSleTensioniRara, r.esitoSleTensioniQp,
            r.esitoSleTensioniAcciaio, r.fessure[sleRara].esito,
            r.fessure[sleQuasiPermanente].esito, r.fessure[sleFrequente].esito};
}
}

TEST(RisulSez2, NewRecord)
{
    RisulSez2 r;
    for (int32_t e : esiti(r))
        EXPECT_EQ(e, 1);
    EXPECT_EQ(r.esitoRiservato, 0);
    // Extremes start beyond any expected value, maxima very low and minima very high, so the first
    // real value replaces them.
    EXPECT_EQ(r.deformTrazMax, -1e10);
    EXPECT_EQ(r.taglioMinimo, 1e10);
    EXPECT_EQ(r.taglioMassimo, -1e10);
    EXPECT_EQ(r.taglioMassimoModulo, -1e10);
    EXPECT_EQ(r.nVertPoligono + r.nValVertici + r.nValPunti, 0);
    // A new record holds 0 here while a reset one holds 1e6: the two states are not the same.
    EXPECT_EQ(r.coefficienteSicurezza, 0);
    EXPECT_EQ(r.xPoligono.size(), 50u);
    EXPECT_EQ(r.valVertici.size(), 120u);
    EXPECT_EQ(r.valPunti.size(), 1000u);
}

TEST(RisulSez2, ResetPutsBackOutcomesAndExtremesAndKeepsTheRest)
{
    RisulSez2 r;
    // Values that differ from the reset ones, to tell a field put back from one that was never
    // touched.
    r.esitoTaglio = -3;
    r.fessure[sleQuasiPermanente].esito = 0;
    r.areaTesaMin = 4;
    r.pianoA = 0.5;
    r.nValVertici = 5;
    r.taglio.armTaglioCalc = 7;
    r.azzera();
    for (int32_t e : esiti(r))
        EXPECT_EQ(e, 1);
    EXPECT_EQ(r.coefficienteSicurezza, 1e6);
    EXPECT_EQ(r.rappTaglioMin, 1e6);
    EXPECT_EQ(r.riservatoRappMin, 1e6);
    EXPECT_EQ(r.governanteIntero, -1);
    EXPECT_EQ(r.areaTesaMin, 1e6);
    EXPECT_EQ(r.areaNonTesaMin, 1e6);
    // Maxima restart from -1e6 and minima from 1e6, the opposite ends.
    EXPECT_EQ(r.areaTesaMax, -1e6);
    EXPECT_EQ(r.areaNonTesaMax, -1e6);
    EXPECT_EQ(r.taglio.armTaglioCalc, -1e6);
    EXPECT_EQ(r.valoreControlliFinali, 1e6);
    // The plane and the counts are kept, so a reset alone does not empty the arrays in use.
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
    // The count takes 4 bytes and the x values follow at 198, so x[2] lies at 198 + 16 = 214. The
    // three x values end at 222, where the y values begin.
    EXPECT_EQ(le::i32(&b[posPoligono]), 3);
    EXPECT_EQ(le::f64(&b[posPoligono + 4 + 16]), 1.5);
    EXPECT_EQ(le::f64(&b[posPoligono + 4 + 24]), -2.5);
    EXPECT_EQ(le::i32(&b[posValVertici]), 5);
    EXPECT_EQ(le::f64(&b[posValVertici + 4 + 32]), 0.0035);
    EXPECT_EQ(le::i32(&b[posValPunti]), 7);
    EXPECT_EQ(le::f64(&b[posValPunti + 4 + 48]), -0.01);
}

// A body of arbitrary values reads in and writes out the same, but for the first of the
// two copies of rappTaglioMin and riservatoRappMin, which the second one overrides.
TEST(RisulSez2, EveryFieldReadsBack)
{
    // A fixed seed gives the same bytes at each run, so a failure can be repeated.
    std::mt19937 caso(11);
    std::vector<uint8_t> immagine(2115 + 8 * 18);
    for (auto& b : immagine)
        b = static_cast<uint8_t>(caso());
    // The counts are set after the random fill, as random ones would nearly always be refused. 3 +
    // 3 + 5 + 7 = 18 doubles match the length of the image.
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
    // Bytes are compared, not values: random bits can form a NaN, which is unequal even to itself.
    for (size_t i = 0; i < immagine.size(); ++i)
        diversi += scritto[i] != immagine[i];
    // Two doubles of 8 bytes, the two overridden first copies.
    EXPECT_LE(diversi, 16u);

    // In the second round both copies already agree, so here not a single byte may differ.
    RisulSez2 ancora;
    FileBin g = FileBin::daByte(scritto);
    ASSERT_EQ(ancora.leggiDati(g), 1);
    EXPECT_EQ(corpo(ancora), scritto);
}

// Offsets in a body whose three counts are 0, summed from the body's field list: 18
// int32 outcomes (72), staffe flag and the low byte of esitoCalcoloStaffe (74), two support
// areas (90), area, centroid, plane and angle (146), six integrals (194), then the counts and
// what follows. Each field gets its own value, so a field written in another's place shows.
TEST(RisulSez2, FieldsLieAtTheirOffsetsInTheBody)
{
    RisulSez2 r;
    // Each entry points into the record, so the same table first sets the fields and then says
    // where to look for them.
    struct Reale { const char* nome; double* campo; size_t pos; };
    struct Intero { const char* nome; int32_t* campo; size_t pos; };
    struct Byte { const char* nome; uint8_t* campo; size_t pos; };
    auto& taglio = r.taglio;
    auto& tors = r.torsione;
    auto& freq = r.fessure[sleFrequente];
    auto& rara = r.fessure[sleRara];
    auto& qp = r.fessure[sleQuasiPermanente];
    const Reale reali[] = {
        {"ixyReagente", &r.ixyReagente, 186},             // 146 + 5 x 8
        {"taglioSdGov", &taglio.taglioSdGov, 503},        // 463 + 5 x 8 (after the shear forces)
        {"tauMax", &taglio.tauMax, 539},                  // 531 + 8
        {"rappTaglioMin", &r.rappTaglioMin, 795},         // the second copy, 675 + 120
        {"armTaglioRich", &taglio.armTaglioRich, 723},    // 691 + 4 x 8
        {"cotThetaTaglio", &taglio.cotThetaTaglio, 1691}, // 1635 + 7 x 8
        {"torsioneSd", &tors.torsioneSd, 863},
        {"nTors", &tors.nTors, 1971},
        {"taglioSdTT", &r.taglioSdTT, 1087},              // 1063 + 3 x 8
        {"torsioneSdTT", &r.torsioneSdTT, 1103},
        {"apertura QP", &qp.apertura, 1239},
        {"tensMin frequenti", &freq.tensMin, 1247},
        {"tensMin rare", &rara.tensMin, 1255},
        {"srm frequenti", &freq.srm, 1271},
        {"zeta frequenti", &freq.zeta, 1351},
        {"areaEff rare", &rara.areaEff, 1375},            // 1359 + 2 x 8
        {"zeta rare", &rara.zeta, 1439},
        {"tensAcc QP", &qp.tensAcc, 1503},                // 1447 + 7 x 8
        {"zeta QP", &qp.zeta, 1527},
        {"valoreControlliFinali", &r.valoreControlliFinali, 1572},
        {"riservatiGovernante[2]", &r.riservatiGovernante[2], 1749},
        {"nLimiteCompressione", &r.nLimiteCompressione, 2026},
        {"eccMinima1", &r.eccMinima1, 2043},
        {"mx rare", &rara.mx, 2067},
        {"my frequenti", &freq.my, 2107},
    };
    const Intero interi[] = {
        {"esitoArmaLongTors", &r.esitoArmaLongTors, 32},
        {"esitoTrazione", &r.esitoTrazione, 52},
        {"combTaglio2", &r.combTaglio2, 563},
        {"riservatoTaIntero", &tors.riservatoTaIntero, 919},
        {"esito rare", &rara.esito, 1199},
        {"comb frequenti", &freq.comb, 1219},
        {"k2 frequenti", &freq.k2, 1335},
        {"beta2 rare", &rara.beta2, 1435},
        {"k3 QP", &qp.k3, 1515},
        {"latoArma2", &r.latoArma2, 1548},
        {"latoArma1", &r.latoArma1, 1552},
    };
    const Byte byte[] = {
        {"regolaAppoggio", &r.regolaAppoggio, 72},
        {"verRhoMax", &r.verRhoMax, 1584},
        {"verRiservate[2]", &r.verRiservate[2], 1589},
        {"verTerzaRegolaSezione", &r.verTerzaRegolaSezione, 1634},
        {"senzaStaffe", &tors.senzaStaffe, 1805},
        {"deformTrazPresente", &r.deformTrazPresente, 1979},
        {"verDeformTraz", &r.verDeformTraz, 1980},
    };
    // Doubles run 1.25, 2.25 and so on, integers from 41 and bytes from 201, so no two fields of
    // one table share a value.
    double v = 0.25;
    for (const Reale& c : reali)
        *c.campo = v += 1;
    int32_t n = 40;
    for (const Intero& c : interi)
        *c.campo = n += 1;
    uint8_t k = 200;
    for (const Byte& c : byte)
        *c.campo = ++k;
    r.esitoCalcoloStaffe = -3;
    r.esitoInversioneTaglio = -5;

    auto b = corpo(r);
    ASSERT_EQ(b.size(), 2115u);
    for (const Reale& c : reali) {
        // Names the field in the failure message, which would otherwise show only two numbers.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(le::f64(&b[c.pos]), *c.campo);
    }
    for (const Intero& c : interi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(le::i32(&b[c.pos]), *c.campo);
    }
    for (const Byte& c : byte) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(b[c.pos], *c.campo);
    }
    EXPECT_EQ(b[73], 0xFD);     // -3 as its low byte
    EXPECT_EQ(b[1748], 0xFB);   // -5
    // rappTaglioMin is written twice, here at 675 and again at 795, with one value.
    EXPECT_EQ(le::f64(&b[675]), r.rappTaglioMin);   // the first copy
}

TEST(RisulSez2, OutcomesCarriedAsOneByteKeepTheirSign)
{
    RisulSez2 r;
    r.esitoCalcoloStaffe = -3;
    r.esitoInversioneTaglio = 0;
    RisulSez2 l;
    FileBin f = FileBin::daByte(corpo(r));
    ASSERT_EQ(l.leggiDati(f), 1);
    // The byte 0xFD must be read as signed; taken as unsigned it would come back as 253.
    EXPECT_EQ(l.esitoCalcoloStaffe, -3);
    EXPECT_EQ(l.esitoInversioneTaglio, 0);
}

TEST(RisulSez2, CountsBeyondTheArraysAreRefused)
{
    struct Caso { size_t posizione; int32_t conto; };
    // One past each limit (50, 120 and 1000), a negative count, and one whose 2000000000 doubles
    // would need 16 GB, so the limit has to be checked before anything is sized by it.
    for (Caso c : {Caso{posPoligono, 51}, {posPoligono, -1}, {posValVertici, 121},
                   {posValPunti, 1001}, {posValPunti, 2000000000}}) {
        RisulSez2 r;
        r.nVertPoligono = 3;
        r.nValVertici = 5;
        r.nValPunti = 7;
        auto b = corpo(r);
        le::put(b, c.posizione, c.conto);
        // With 20000 more bytes even 1001 points (8008 bytes) could be read, so the refusal has to
        // come from the limit and not from the end of the data.
        b.resize(b.size() + 20000, 0);
        RisulSez2 l;
        FileBin f = FileBin::daByte(b);
        EXPECT_EQ(l.leggiDati(f), 0) << c.conto;
        // After a refusal the counts must still fit the arrays, or a later loop over them would
        // run past the end.
        EXPECT_LE(l.nVertPoligono, 50);
        EXPECT_GE(l.nVertPoligono, 0);
        EXPECT_LE(l.nValVertici, 120);
        EXPECT_LE(l.nValPunti, 1000);
    }
    RisulSez2 r;
    auto b = corpo(r);
    // One byte short of the 2115: the last field is incomplete and the read has to fail.
    b.pop_back();
    RisulSez2 l;
    FileBin f = FileBin::daByte(b);
    EXPECT_EQ(l.leggiDati(f), 0);
}
