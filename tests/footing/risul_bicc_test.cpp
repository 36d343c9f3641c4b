/*
 * Checks where the results image keeps its fields and which files are accepted as results: values
 * set in memory must appear at fixed byte offsets, and a written file must be refused once cut
 * short or without its marker.
 */
#include "common/fixtures.h"
#include "footing/risul_bicc.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

TEST(RisulBicc, ImageLayout)
{
    RisulBicc r;
    r.marcatore = 1234;
    r.lp = 47.5;
    r.diamPilastrini = 12.0;
    r.nStaffeOrizz = 3;
    r.volumeCls = 154998.6;
    r.direzioneA.cmbFSdSup = 2;
    r.direzioneA.nBarreFront = 4;
    r.direzioneB.nBarrePilastrini = 5;
    r.direzioneB.alfa = 100.0;
    auto b = r.immagine();
    ASSERT_EQ(b.size(), 2040u);
    EXPECT_EQ(le::i32(&b[1940]), 1234);
    EXPECT_EQ(le::f64(&b[1948]), 47.5);
    EXPECT_EQ(le::f64(&b[1972]), 12.0);
    EXPECT_EQ(le::i32(&b[2012]), 3);
    EXPECT_EQ(le::f64(&b[2028]), 154998.6);
    // Direction A's block starts at byte 4 and B's at 972, 968 bytes on; another 968 lead to the
    // marker at 1940.
    EXPECT_EQ(le::i32(&b[4 + 440]), 2);
    EXPECT_EQ(le::i32(&b[532]), 4);
    EXPECT_EQ(le::i32(&b[972 + 600]), 5);
    EXPECT_EQ(le::f64(&b[972 + 960]), 100.0);

    // The reset clears the combination number but must keep the bar count.
    r.azzera();
    EXPECT_EQ(r.direzioneA.cmbFSdSup, 0);
    EXPECT_EQ(r.direzioneA.nBarreFront, 4);
}

TEST(RisulBicc, FileCountsOnlyWithTheMarker)
{
    ProprietarioProva p;
    const std::string percorso = RisulBicc::nomeFile(p.dirDatiLavoro);
    RisulBicc r;
    EXPECT_FALSE(r.leggiFile(percorso));

    RisulBicc scritto;
    scritto.marcatore = RisulBicc::marcatoreRisultati;
    scritto.direzioneB.csPuntoni = 2.5;
    ASSERT_TRUE(scritto.scriviFile(percorso));
    ASSERT_TRUE(r.leggiFile(percorso));
    EXPECT_EQ(r.direzioneB.csPuntoni, 2.5);

    auto b = leggiByteFile(percorso);
    // The marker fills bytes 1940 to 1943, so this cut leaves half of it.
    b.resize(1942);
    scriviByteFile(percorso, b);
    RisulBicc corto;
    EXPECT_FALSE(corto.leggiFile(percorso));
    // Cut after the marker: the diameters and the embedded length are missing.
    b.resize(2000);
    scriviByteFile(percorso, b);
    EXPECT_FALSE(corto.leggiFile(percorso));

    // Full length, but the marker was never set.
    RisulBicc senza;
    ASSERT_TRUE(senza.scriviFile(percorso));
    EXPECT_FALSE(r.leggiFile(percorso));
}
