/*
 * Checks how the reinforcement record becomes bytes and returns from them, which damaged or older
 * bodies it takes, and what it copies from two blocks of design results. Typically a test fills
 * one object, takes its body, patches a value at a literal offset and reads the bytes into a
 * second object. That second object is often given odd values first, so that a field read, cleared
 * or left alone can be told apart. The offsets are the file layout itself: moving a field breaks
 * saved jobs as well as these checks.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_arma_quz.h"

#include <gtest/gtest.h>

namespace {
// Placed bars and socket results away from their cleared values.
void barrePosate(DatiArmaQuz& a)
{
    a.diamFerriL = 16;
    a.armaturaX.numDritti = 7;
    a.armaturaX.diamDritti = 14;
    a.armaturaX.tabTaglio1[3] = 33;
    a.armaturaX.numTaglioFlex = 2;
    a.armaturaY.numPunzFlex = 3;
    a.armaturaY.tabPunz3[98] = 5;
    a.numFilePunz = 2;
    a.barreBicc1.nOrizz3 = 4;
    a.barreBicc2.lungOrizz4 = 120;
    a.datiBicc.diamOrizzSup1 = 12;
    a.datiBicc.posOrizzInfB = 9;
}

std::vector<uint8_t> corpoVersione(DatiArmaQuz& a, int32_t versione, size_t fine)
{
    // An older body is made from the current one by changing the version at 188 and cutting the
    // tail, which works because the older layouts tested here are leading parts of the current
    // one. The marker at 180 stays as written.
    auto b = corpoDi(a);
    le::put(b, 188, versione);
    b.resize(fine);
    return b;
}
}

TEST(DatiArmaQuz, BodyIs10407BytesWithMarkerAndVersion)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p);
    barrePosate(a);
    auto b = corpoDi(a);
    // An assertion that ends the test, since the lines below index the bytes directly and would
    // run past a shorter body.
    ASSERT_EQ(b.size(), 10407u);
    EXPECT_EQ(le::f64(&b[180]), 12345.678);
    EXPECT_EQ(le::i32(&b[188]), 132);
    EXPECT_EQ(le::i32(&b[140]), 3);                  // numDiamBarre
    EXPECT_EQ(le::f64(&b[156]), 16);                 // diamFerriL
    // A table entry lies at the table's start plus 8 bytes for each entry before it: the fifth
    // diameter is at 196 + 4 * 8 = 228. In the same way entry 3 of the x shear table is at 311 +
    // 2448 + 3 * 8 = 2783.
    EXPECT_EQ(le::f64(&b[196 + 32]), 18);            // fifth socket diameter
    EXPECT_EQ(le::f64(&b[271 + 16]), 16);            // third punching diameter
    EXPECT_EQ(le::i32(&b[311 + 820]), 7);            // x straight bars
    EXPECT_EQ(le::f64(&b[311 + 2448 + 24]), 33);     // x shear table 1, entry 3
    EXPECT_EQ(le::f64(&b[5175 + 4064 - 8]), 5);      // y punching table 3, last entry
    EXPECT_EQ(le::i32(&b[10039]), 2);
    EXPECT_EQ(le::f64(&b[10043]), 45);
    EXPECT_EQ(le::f64(&b[10051 + 36]), 12);          // datiBicc: value 8 after value 5
    EXPECT_EQ(le::i32(&b[10051 + 52]), 9);           // then values 6 and 7
    EXPECT_EQ(le::i32(&b[10111 + 64]), 4);           // barreBicc1.nOrizz3
    EXPECT_EQ(le::f64(&b[10247 + 112]), 120);        // barreBicc2.lungOrizz4
    EXPECT_EQ(le::i32(&b[10391]), 2);
    EXPECT_EQ(le::i32(&b[10403]), 3);
    // These slots are written as zero even when bars are placed.
    for (size_t i : {152u, 164u, 172u, 10383u, 10387u})
        EXPECT_EQ(le::i32(&b[i]), 0) << i;

    DatiArmaQuz letto(&p);
    ASSERT_EQ(leggiCorpo(letto, b), 1);
    // Writing the read object again compares all the saved fields at once, including those with no
    // check of their own above.
    EXPECT_EQ(corpoDi(letto), b);
}

TEST(DatiArmaQuz, OlderVersionsAreBroughtUpToDate)
{
    ProprietarioProva p;
    DatiArmaQuz scritto(&p);
    barrePosate(scritto);
    struct Caso {
        int32_t versione;
        size_t fine;
        int numDiamPunz;
        double diamPunz1, diamFerriL, numDritti, nOrizz3, flex;
    };
    // Each end is where that version's data stop: 271 is where the punching diameters start, and
    // 10391 is where the flex counts start. The written diamFerriL of 16 is taken from version 130
    // on, while 126 and 129 give 10. Only 132 brings the flex count of 2.
    for (Caso c : {Caso{126, 271, 2, 12, 10, 0, 0, 0}, Caso{129, 10383, 3, 10, 10, 7, 4, 0},
                   Caso{130, 10383, 3, 10, 16, 7, 4, 0}, Caso{131, 10391, 3, 10, 16, 7, 4, 0},
                   Caso{132, 10407, 3, 10, 16, 7, 4, 2}}) {
        DatiArmaQuz letto(&p);
        // No case expects 8 or 5, so finding a 0 later proves that the reader cleared what the
        // body does not hold, rather than leaving the old value.
        letto.armaturaX.numTaglioFlex = 8;
        letto.armaturaX.numDritti = 5;
        // The count of bytes taken must match the end exactly: fewer would leave data unread, more
        // would mean looking for fields that version lacks.
        EXPECT_EQ(byteLetti(letto, corpoVersione(scritto, c.versione, c.fine)),
                  static_cast<long>(c.fine)) << c.versione;
        EXPECT_EQ(letto.numDiamPunz, c.numDiamPunz) << c.versione;
        EXPECT_EQ(letto.diamPunz[0], c.diamPunz1) << c.versione;
        EXPECT_EQ(letto.diamFerriL, c.diamFerriL) << c.versione;
        EXPECT_EQ(letto.armaturaX.numDritti, c.numDritti) << c.versione;
        EXPECT_EQ(letto.barreBicc1.nOrizz3, c.nOrizz3) << c.versione;
        EXPECT_EQ(letto.armaturaX.numTaglioFlex, c.flex) << c.versione;
    }
}

TEST(DatiArmaQuz, Version125ResetsTheOptionAndClearsThePlacedBars)
{
    ProprietarioProva p;
    DatiArmaQuz scritto(&p);
    barrePosate(scritto);
    DatiArmaQuz letto(&p);
    barrePosate(letto);
    // Set to 0 first, so the 1 expected below can come only from the read.
    letto.opzioneAltra = 0;
    ASSERT_EQ(leggiCorpo(letto, corpoVersione(scritto, 125, 271)), 1);
    EXPECT_EQ(letto.opzioneAltra, 1);
    // The body ends before the punching diameters, so the reader supplies them: the third goes
    // from its starting 16 to 0.
    EXPECT_EQ(letto.diamPunz[1], 14);
    EXPECT_EQ(letto.diamPunz[2], 0);
    EXPECT_EQ(letto.armaturaX.diamDritti, 10);
    EXPECT_EQ(letto.armaturaX.tabTaglio1[3], 0);
    EXPECT_EQ(letto.numFilePunz, 1);
    EXPECT_EQ(letto.barreBicc1.nOrizz3, 4);   // socket results stay
}

TEST(DatiArmaQuz, BodyWithoutMarkerStopsAt188)
{
    ProprietarioProva p;
    DatiArmaQuz scritto(&p);
    barrePosate(scritto);
    scritto.copriferro = 5;
    scritto.numDiamBicc = 2;
    auto b = corpoDi(scritto);
    // Only 0.0001 away from the real marker, so the reader's comparison must be tighter than that.
    // Reading then ends at 188, just after the 8 bytes of the marker.
    le::put(b, 180, 12345.6781);
    DatiArmaQuz letto(&p);
    barrePosate(letto);
    EXPECT_EQ(byteLetti(letto, b), 188);
    EXPECT_EQ(letto.copriferro, 5);
    // The 2 that was written does not arrive, and the 7 straight bars placed in the reading object
    // are cleared, not kept.
    EXPECT_EQ(letto.numDiamBicc, 5);
    EXPECT_EQ(letto.armaturaX.numDritti, 0);
    EXPECT_EQ(letto.parBicc[1], 8);
}

TEST(DatiArmaQuz, CountsBeyondTheirTablesAreRefused)
{
    ProprietarioProva p;
    DatiArmaQuz scritto(&p);
    auto buono = corpoDi(scritto);
    struct Caso {
        size_t offset;
        int32_t valore;
        bool accettato;
    };
    // Stirrup-bars, straight bars and bent shear bars index no table: up to the most a design
    // lays (a wide base designs 121 straight bars, a tall one 107 bent bars that the 49 rows
    // of its table cannot hold, and each job must open again).
    for (Caso c : {Caso{140, 7, false}, Caso{140, 6, true}, Caso{148, -1, false},
                   Caso{192, 9, false}, Caso{311 + 4, 1001, false}, Caso{311 + 4, 1000, true},
                   Caso{311 + 820, 121, true}, Caso{5175 + 820, 1001, false},
                   Caso{5175 + 820, -3, false}, Caso{5175 + 1636, 107, true},
                   Caso{5175 + 1636, 1001, false}, Caso{311 + 1636, -1, false},
                   Caso{311 + 1636, 1000, true}, Caso{10039, 51, false}, Caso{10039, 50, true}}) {
        auto b = buono;
        le::put(b, c.offset, c.valore);
        DatiArmaQuz letto(&p);
        // The body carries 4, so a 3 afterwards shows that a refused body left this field
        // untouched, and a 4 that an accepted one was read.
        letto.copriferro = 3;
        EXPECT_EQ(leggiCorpo(letto, b), c.accettato ? 1 : 0) << c.offset << " " << c.valore;
        EXPECT_EQ(letto.copriferro, c.accettato ? 4 : 3);
    }
}

TEST(DatiArmaQuz, MarksAndLengthsOfTheDrawingSitInTheirBlockSlots)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p);
    ArmaturaDirezione& y = a.armaturaY;
    y.posStaffoni = 2, y.lungStaffoni = 301;
    y.posDritti = 4, y.lungDritti = 302;
    y.posPiegTaglio = 7, y.lungPiegTaglio = 303;
    y.posPiegPunz = 9, y.lungPiegPunz = 304;
    auto b = corpoDi(a);
    ASSERT_EQ(b.size(), 10407u);
    // Start of the y block. Each kind of bar has its mark at the head of its group and its length
    // 16 bytes further on: 816 and 832 for the straight bars, whose count sits between them at
    // 820. All the values differ, so two swapped slots would show.
    const uint8_t* blocco = &b[5175];
    EXPECT_EQ(le::i32(blocco + 0), 2);
    EXPECT_EQ(le::f64(blocco + 16), 301);
    EXPECT_EQ(le::i32(blocco + 816), 4);
    EXPECT_EQ(le::f64(blocco + 832), 302);
    EXPECT_EQ(le::i32(blocco + 1632), 7);
    EXPECT_EQ(le::f64(blocco + 1648), 303);
    EXPECT_EQ(le::i32(blocco + 3248), 9);
    EXPECT_EQ(le::f64(blocco + 3264), 304);

    DatiArmaQuz letto(&p);
    ASSERT_EQ(leggiCorpo(letto, b), 1);
    EXPECT_EQ(letto.armaturaY.posPiegPunz, 9);
    EXPECT_EQ(letto.armaturaY.lungPiegTaglio, 303);
}

TEST(DatiArmaQuz, ClearingKeepsTheSocketBarsAndSetsDiametersTo10)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p);
    barrePosate(a);
    a.armaturaY.diamPunzonamento = 20;
    a.inclinazionePunz = 30;
    a.azzeraArmature();
    for (const ArmaturaDirezione* d : {&a.armaturaX, &a.armaturaY}) {
        EXPECT_EQ(d->diamStaffoni, 10);
        EXPECT_EQ(d->diamDritti, 10);
        EXPECT_EQ(d->diamTaglio, 10);
        EXPECT_EQ(d->diamPunzonamento, 10);
        EXPECT_EQ(d->numTaglioFlex + d->numPunzFlex + d->numDritti, 0);
    }
    // Clearing returns to starting values, which are not all zero: the rows go from 2 to 1 and the
    // inclination from 30 to 45.
    EXPECT_EQ(a.armaturaY.tabPunz3[98], 0);
    EXPECT_EQ(a.numFilePunz, 1);
    EXPECT_EQ(a.inclinazionePunz, 45);
    EXPECT_EQ(a.barreBicc1.nOrizz3, 4);
    EXPECT_EQ(a.datiBicc.diamOrizzSup1, 12);
}

TEST(DatiArmaQuz, SameDataIgnoresTheDiameterCounts)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p), b(&p);
    b.numDiamBarre = 5;
    b.numDiamPunz = 1;
    // Entry 5 lies beyond the saved diameters. The shear table entry set next is likewise left out
    // of the comparison.
    b.diamBarre[5] = 40;     // never saved, never compared
    b.armaturaX.tabTaglio1[0] = 3;
    EXPECT_TRUE(a.stessiDati(b));
    // The plus sign turns each lambda into a plain function pointer, giving the list a single
    // type. Every turn starts from a fresh record, so one change alone must make the two differ.
    for (auto cambia : {+[](DatiArmaQuz& r) { r.armaturaY.numPunzFlex = 1; },
                        +[](DatiArmaQuz& r) { r.diamBicc[4] = 20; },
                        +[](DatiArmaQuz& r) { r.armaturaSimmBicc = true; },
                        +[](DatiArmaQuz& r) { r.numFilePunz = 3; },
                        +[](DatiArmaQuz& r) { r.ancorAltro = 11; }}) {
        DatiArmaQuz c(&p);
        cambia(c);
        EXPECT_FALSE(a.stessiDati(c));
    }
}

TEST(DatiArmaQuz, CopiesTheDesignedBarsFromTheFootingResults)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p);
    a.armaturaX.numTaglioFlex = 2;
    a.armaturaX.tabTaglio3[5] = 8;
    std::vector<uint8_t> r(7056, 0);
    // The y results repeat the x layout 2600 bytes further on, with 100 added to each value: the
    // first count is 1 at 312 and 101 at 2912. A copy that mixed the directions would show at
    // once.
    for (int s : {0, 2600}) {
        int k = s ? 100 : 0;
        le::put(r, 312 + s, int32_t{1 + k});
        le::put(r, 316 + s, 12.0 + k);
        le::put(r, 336 + s, int32_t{2 + k});
        le::put(r, 340 + s, 14.0 + k);
        le::put(r, 360 + s, int32_t{3 + k});
        le::put(r, 364 + s, 16.0 + k);
        // Entry 49 is the last before the next table: 380 + 8 * 49 = 772, and table 2 starts at
        // 780.
        le::put(r, 380 + 8 * 49 + s, 21.0 + k);
        le::put(r, 780 + s, 22.0 + k);
        le::put(r, 1188 + s, 18.0 + k);
        le::put(r, 1196 + s, int32_t{4 + k});
        le::put(r, 1204 + 8 + s, 23.0 + k);
        le::put(r, 1604 + 8 * 49 + s, 24.0 + k);
    }
    le::put(r, 5292, 37.5);
    le::put(r, 6188, int32_t{3});
    le::put(r, 6196, 30.0);
    ASSERT_EQ(a.copiaDaRisulQuz(r), 1);
    for (auto [d, k] : {std::pair{&a.armaturaX, 0}, {&a.armaturaY, 100}}) {
        EXPECT_EQ(d->numStaffoni, 1 + k);
        EXPECT_EQ(d->diamStaffoni, 12 + k);
        EXPECT_EQ(d->numDritti, 2 + k);
        EXPECT_EQ(d->diamDritti, 14 + k);
        EXPECT_EQ(d->numTaglio, 3 + k);
        EXPECT_EQ(d->diamTaglio, 16 + k);
        EXPECT_EQ(d->tabTaglio1[49], 21 + k);
        EXPECT_EQ(d->tabTaglio2[0], 22 + k);
        EXPECT_EQ(d->diamPunzonamento, 18 + k);
        EXPECT_EQ(d->numPunzonamento, 4 + k);
        EXPECT_EQ(d->tabPunz1[1], 23 + k);
        EXPECT_EQ(d->tabPunz2[49], 24 + k);
    }
    EXPECT_EQ(a.valoreRisultati, 37.5);
    EXPECT_EQ(a.numFilePunz, 3);
    EXPECT_EQ(a.inclinazionePunz, 30);
    // The results have no part in these two, so the values set before the copy must survive it.
    EXPECT_EQ(a.armaturaX.numTaglioFlex, 2);
    EXPECT_EQ(a.armaturaX.tabTaglio3[5], 8);

    // One byte short of the full 7056 is refused. The rows are first set to 1 because the block
    // holds 3, so even a partial copy would be noticed.
    r.resize(7055);
    a.numFilePunz = 1;
    EXPECT_EQ(a.copiaDaRisulQuz(r), 0);
    EXPECT_EQ(a.numFilePunz, 1);
}

TEST(DatiArmaQuz, CopiesTheSocketBarsFromTheSocketResults)
{
    ProprietarioProva p;
    DatiArmaQuz a(&p);
    std::vector<uint8_t> r(2040, 0);
    // The second socket block lies 968 bytes after the first and its values are 1000 higher:
    // nVertPilastrini is 1 at 604 and 1001 at 1572. The slots do not follow the order of the
    // fields, so each one checked has its own number.
    for (int s : {0, 968}) {
        int k = s ? 1000 : 0;
        le::put(r, 604 + s, int32_t{1 + k});
        le::put(r, 588 + s, int32_t{2 + k});
        le::put(r, 484 + s, 3.0 + k);
        le::put(r, 580 + s, 5.0 + k);
        le::put(r, 536 + s, int32_t{9 + k});
        le::put(r, 560 + s, int32_t{13 + k});
        le::put(r, 500 + s, 16.0 + k);
        le::put(r, 508 + s, 17.0 + k);
        le::put(r, 480 + s, int32_t{23 + k});
    }
    // These values occur once, after both blocks, and land in datiBicc rather than in either set
    // of bars.
    le::put(r, 1972, 30.0);
    le::put(r, 2012, int32_t{31});
    le::put(r, 2004, 34.0);
    le::put(r, 1984, int32_t{36});
    le::put(r, 1964, 38.0);
    ASSERT_EQ(a.copiaDaRisulBicc(r), 1);
    for (auto [b, k] : {std::pair{&a.barreBicc1, 0}, {&a.barreBicc2, 1000}}) {
        EXPECT_EQ(b->nVertPilastrini, 1 + k);
        EXPECT_EQ(b->nVertPareti, 2 + k);
        EXPECT_EQ(b->lungVertPareti, 3 + k);
        EXPECT_EQ(b->diamVertPareti, 5 + k);
        EXPECT_EQ(b->nOrizz2, 9 + k);
        EXPECT_EQ(b->nOrizz4, 13 + k);
        EXPECT_EQ(b->lungOrizz1, 16 + k);
        EXPECT_EQ(b->lungOrizz3, 17 + k);
        EXPECT_EQ(b->posOrizz4, 23 + k);
    }
    EXPECT_EQ(a.datiBicc.diamVertPilastrini, 30);
    EXPECT_EQ(a.datiBicc.nOrizzInf, 31);
    EXPECT_EQ(a.datiBicc.diamOrizzInf, 34);
    EXPECT_EQ(a.datiBicc.posOrizzInfA, 36);
    EXPECT_EQ(a.datiBicc.diamOrizzSup2, 38);
}
